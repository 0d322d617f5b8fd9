#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace StandIn
{

struct AnalysedFrame
{
    std::string strText;
    std::vector<uint32_t> vecRowMasks1 = {};
    std::vector<uint32_t> vecRowMasks2 = {};
    std::vector<uint32_t> vecRowMasks3 = {};
    int32_t iRows = 18;
    int32_t iColumns = 22;
};

/// The analysed frames and the tasks that read them, a service of `CPlatform`. Any thread may use it.
class CSmartAnalyzer
{
public:
    void AddFrame(const std::string& strChannelId, AnalysedFrame struFrame);
    /// The tasks that were started and not yet stopped.
    size_t OpenTaskCount() const;

    /// Gives the task's id: "task1", "task2" and so on.
    std::string Start(const std::string& strChannelId);
    /// Nothing when no such task is open.
    std::optional<std::vector<AnalysedFrame>> NextBatch(const std::string& strTaskId);
    void Stop(const std::string& strTaskId);

private:
    struct Task
    {
        std::string strChannelId;
        size_t nNextFrame = 0;
    };

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    std::map<std::string, std::vector<AnalysedFrame>> m_mapFrames;
    std::map<std::string, Task> m_mapTasks;
    uint64_t m_nStarted = 0;
};

} // namespace StandIn
