#include "Download/DownloadTable.h"

#include "Download/FileWalk.h"

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

std::optional<NextDownload> AdvanceIndex(const DownloadTask& struTask, const std::vector<RecordFileInfo>& vecFiles,
                                         int32_t& iFileIndex)
{
    std::optional<PlaybackFileParam> struFile = NextDownloadFile(vecFiles, iFileIndex, struTask.tEndTime);
    if (!struFile)
    {
        return std::nullopt;
    }
    iFileIndex = struFile->iFileIndex;
    return NextDownload{struTask.strChannelId, std::move(*struFile)};
}

} // namespace

bool CDownloadTable::BeginStart(uint32_t iStart, KeptDownload struDownload)
{
    if (m_bClosed)
    {
        return false;
    }
    m_mapStarts[iStart].struDownload = std::move(struDownload);
    return true;
}

bool CDownloadTable::EndStart(uint32_t iStart, int32_t iSequence)
{
    Start struStart = std::move(m_mapStarts.extract(iStart).mapped());
    if (iSequence <= 0 || struStart.setEndedSequences.count(iSequence) != 0)
    {
        return true;
    }
    if (m_bClosed)
    {
        return false;
    }
    KeptDownload& struDownload = struStart.struDownload;
    struDownload.struTask.iSequence = iSequence;
    m_setStopping.erase(iSequence);
    m_mapTaskStarts[iSequence] = iStart;
    m_mapTaskRecordFiles[iSequence] = std::move(struDownload.vecRecordFiles);
    m_mapTaskFileIndex[iSequence] = struDownload.iFileIndex;
    m_mapDownloadTasks[iSequence] = std::move(struDownload.struTask);
    return true;
}

bool CDownloadTable::Heard(uint32_t iStart, int32_t iSequence)
{
    if (const auto it = m_mapStarts.find(iStart); it != m_mapStarts.end())
    {
        it->second.setHeardSequences.insert(iSequence);
        return it->second.setEndedSequences.count(iSequence) == 0;
    }
    // Whatever number the report gives, a start's download is kept under one.
    for (const auto& [iKept, iKeptStart] : m_mapTaskStarts)
    {
        if (iKeptStart == iStart)
        {
            return m_setStopping.count(iKept) == 0;
        }
    }
    return false;
}

std::optional<NextDownload> CDownloadTable::Advance(uint32_t iStart, int32_t iSequence)
{
    if (const auto it = m_mapStarts.find(iStart); it != m_mapStarts.end())
    {
        KeptDownload& struDownload = it->second.struDownload;
        return AdvanceIndex(struDownload.struTask, struDownload.vecRecordFiles, struDownload.iFileIndex);
    }
    if (IsKept(iStart, iSequence))
    {
        return AdvanceIndex(m_mapDownloadTasks.at(iSequence), m_mapTaskRecordFiles.at(iSequence),
                            m_mapTaskFileIndex.at(iSequence));
    }
    return std::nullopt;
}

void CDownloadTable::Finish(uint32_t iStart, int32_t iSequence)
{
    Stop(iSequence, {iStart});
}

std::vector<uint32_t> CDownloadTable::Reach(int32_t iSequence)
{
    std::vector<uint32_t> vecReached;
    if (const auto it = m_mapTaskStarts.find(iSequence);
        it != m_mapTaskStarts.end() && m_setStopping.insert(iSequence).second)
    {
        vecReached.push_back(it->second);
    }
    // An observer can learn a sequence from a notification while the start is still under way on another thread.
    // Such a start then neither files its download nor stops it.
    for (auto& [iStart, struStart] : m_mapStarts)
    {
        if (struStart.setHeardSequences.count(iSequence) != 0 && struStart.setEndedSequences.insert(iSequence).second)
        {
            vecReached.push_back(iStart);
        }
    }
    return vecReached;
}

bool CDownloadTable::Holds(int32_t iSequence) const
{
    if (m_mapTaskStarts.count(iSequence) != 0 && m_setStopping.count(iSequence) == 0)
    {
        return true;
    }
    return std::any_of(m_mapStarts.begin(), m_mapStarts.end(),
                       [&](const auto& entry)
                       {
                           const Start& struStart = entry.second;
                           return struStart.setHeardSequences.count(iSequence) != 0 &&
                                  struStart.setEndedSequences.count(iSequence) == 0;
                       });
}

void CDownloadTable::Stop(int32_t iSequence, const std::vector<uint32_t>& vecReached)
{
    for (const uint32_t iStart : vecReached)
    {
        if (const auto it = m_mapStarts.find(iStart); it != m_mapStarts.end())
        {
            it->second.setEndedSequences.insert(iSequence);
        }
        else if (IsKept(iStart, iSequence))
        {
            Forget(iSequence);
        }
    }
}

DownloadTaskMap CDownloadTable::Close()
{
    m_bClosed = true;
    return m_mapDownloadTasks;
}

bool CDownloadTable::IsKept(uint32_t iStart, int32_t iSequence) const
{
    const auto it = m_mapTaskStarts.find(iSequence);
    return it != m_mapTaskStarts.end() && it->second == iStart;
}

void CDownloadTable::Forget(int32_t iSequence)
{
    m_mapDownloadTasks.erase(iSequence);
    m_mapTaskStarts.erase(iSequence);
    m_mapTaskRecordFiles.erase(iSequence);
    m_mapTaskFileIndex.erase(iSequence);
    m_setStopping.erase(iSequence);
}

} // namespace Kelvane
