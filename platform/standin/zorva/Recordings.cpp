#include <StandIn/Recordings.h>

#include <algorithm>
#include <mutex>

namespace StandIn
{

void CRecordings::Add(Recording struRecording)
{
    const std::unique_lock lock(m_mutex);
    std::vector<Recording>& vecChannel = m_mapChannels[struRecording.strChannelId];
    const auto it = std::upper_bound(vecChannel.begin(), vecChannel.end(), struRecording.tBeginTime,
                                     [](int64_t tBegin, const Recording& other) { return tBegin < other.tBeginTime; });
    vecChannel.insert(it, std::move(struRecording));
}

bool CRecordings::Remove(const std::string& strChannelId, const std::string& strFileName)
{
    const std::unique_lock lock(m_mutex);
    std::vector<Recording>& vecChannel = m_mapChannels[strChannelId];
    const auto it = std::remove_if(vecChannel.begin(), vecChannel.end(),
                                   [&](const Recording& recording) { return recording.strFileName == strFileName; });
    const bool bFound = it != vecChannel.end();
    vecChannel.erase(it, vecChannel.end());
    return bFound;
}

bool CRecordings::HasFile(const std::string& strChannelId, const std::string& strFileName) const
{
    bool bFound = false;
    Visit(strChannelId, INT64_MIN, INT64_MAX,
          [&](const Recording& struRecording) { bFound |= struRecording.strFileName == strFileName; });
    return bFound;
}

void CRecordings::Visit(const std::string& strChannelId, int64_t tBeginTime, int64_t tEndTime,
                        const Visitor& visitor) const
{
    const std::shared_lock lock(m_mutex);
    const auto itChannel = m_mapChannels.find(strChannelId);
    if (itChannel == m_mapChannels.end())
    {
        return;
    }
    for (const Recording& struRecording : itChannel->second)
    {
        if (struRecording.tBeginTime <= tEndTime && struRecording.tEndTime >= tBeginTime)
        {
            visitor(struRecording);
        }
    }
}

void CRecordings::VisitAll(const Visitor& visitor) const
{
    const std::shared_lock lock(m_mutex);
    for (const auto& [strChannelId, vecChannel] : m_mapChannels)
    {
        std::for_each(vecChannel.begin(), vecChannel.end(), visitor);
    }
}

std::vector<Recording> CRecordings::Find(const std::string& strChannelId, int32_t iRecordSource, int64_t tBeginTime,
                                         int64_t tEndTime) const
{
    std::vector<Recording> vecFound;
    Visit(strChannelId, tBeginTime, tEndTime,
          [&](const Recording& struRecording)
          {
              if (struRecording.iRecordSource == iRecordSource)
              {
                  vecFound.push_back(struRecording);
              }
          });
    return vecFound;
}

} // namespace StandIn
