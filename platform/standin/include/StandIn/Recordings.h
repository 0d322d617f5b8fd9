#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

namespace StandIn
{

/// A record file as the platform keeps it. Its times are UTC seconds, both included.
struct Recording
{
    std::string strChannelId;
    int32_t iRecordSource = 0;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::string strFileName = {};
    int32_t iFileKey = 0;
    int32_t iStreamType = 1;
    int32_t iRecordType = 1;
    std::string strText1 = {};
    std::string strText2 = {};
};

/// The platform's store of recordings, a service of `CPlatform`. Any thread may use it.
class CRecordings
{
public:
    using Visitor = std::function<void(const Recording&)>;

    void Add(Recording struRecording);
    /// Removes the channel's recordings of that file name, and says whether there were any.
    bool Remove(const std::string& strChannelId, const std::string& strFileName);
    bool HasFile(const std::string& strChannelId, const std::string& strFileName) const;

    /// Visits the channel's recordings that share a second with the range, by begin. The store is locked meanwhile.
    void Visit(const std::string& strChannelId, int64_t tBeginTime, int64_t tEndTime, const Visitor& visitor) const;
    /// Visits every recording, by channel and begin.
    void VisitAll(const Visitor& visitor) const;
    /// Copies of the channel's recordings in one source that share a second with the range, by begin.
    std::vector<Recording> Find(const std::string& strChannelId, int32_t iRecordSource, int64_t tBeginTime,
                                int64_t tEndTime) const;

private:
    mutable std::shared_mutex m_mutex;
    // Guarded by m_mutex.
    std::map<std::string, std::vector<Recording>> m_mapChannels;
};

} // namespace StandIn
