#pragma once

#include "RecordData/IvsFrames.h"

#include <Kelvane/RecordQuery.h>

#include <boost/thread/mutex.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// One intelligent search, which its tasks share. Each start makes a new one, so the tasks that are left over from a
/// stopped search cannot touch a later one. Any thread may use it.
class CIvsSearch
{
public:
    /// One that is not running.
    explicit CIvsSearch(IvsRecordQueryParam struParam = {});

    bool IsRunning() const { return m_bIvsSearching; }
    void SetRunning(bool bRunning) { m_bIvsSearching = bRunning; }

    IvsRecordQueryParam GetParam() const;

    // The platform's analysis is open from a start that succeeded until a stop is sent or a frame query fails. A
    // teardown must not leave it open, and it may come while a task of the search runs: whichever of the two is last
    // closes it, and a task that comes after the teardown does nothing.

    /// Called as a task of the search begins. False once the search is abandoned: the task then does nothing.
    bool EnterTask();
    /// Called as that task ends. True when the caller must now close the analysis.
    bool LeaveTask();
    /// The start succeeded: the platform's task id goes into the parameters, and its analysis is open.
    void Open(const std::string& strTaskId);
    /// The parameters for a stop, and whether they name the open analysis. A stop that read them before the start
    /// gave its task id closes nothing that the start opened.
    IvsRecordQueryParam GetParamForStop(bool& bClosesAnalysis) const;
    /// A stop that closes it was sent, or a frame query failed.
    void Close();
    /// Called by the teardown. True when the caller must now close the analysis.
    bool Abandon();

    /// Keeps the texts of the frames that touch the region.
    void Collect(const std::vector<IvsFrameInfo>& vecFrames);
    void CopyResults(std::vector<std::string>& vecResults1, std::vector<std::string>& vecResults2,
                     std::vector<std::string>& vecResults3) const;

private:
    std::atomic<bool> m_bIvsSearching{false};

    // Taken before m_mtxIvsResults when both are held.
    mutable boost::mutex m_mtxAnalysis;
    // Guarded by m_mtxAnalysis.
    bool m_bAnalysisOpen = false;
    bool m_bAbandoned = false;
    int32_t m_iTasksRunning = 0;

    mutable boost::mutex m_mtxIvsResults;
    // Guarded by m_mtxIvsResults.
    IvsRecordQueryParam m_struIvsQueryParam;
    std::vector<std::string> m_vecIvsResults1;
    std::vector<std::string> m_vecIvsResults2;
    std::vector<std::string> m_vecIvsResults3;
};

} // namespace Kelvane
