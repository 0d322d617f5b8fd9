/*
 * Holds the state of one search under two locks: one for the analysis and its running tasks, the
 * other for the parameters and results. Tasks run between EnterTask and LeaveTask, and Open and
 * Close record whether the platform's analysis is open. When the search is abandoned, the duty to
 * close an open analysis goes to a single caller, either Abandon or the last LeaveTask.
 */
#include "RecordData/IvsSearch.h"

#include <boost/thread/lock_guard.hpp>

#include <utility>

namespace Kelvane
{

CIvsSearch::CIvsSearch(IvsRecordQueryParam struParam) : m_struIvsQueryParam(std::move(struParam))
{
}

IvsRecordQueryParam CIvsSearch::GetParam() const
{
    const boost::lock_guard<boost::mutex> lock(m_mtxIvsResults);
    return m_struIvsQueryParam;
}

bool CIvsSearch::EnterTask()
{
    const boost::lock_guard<boost::mutex> lock(m_mtxAnalysis);
    if (m_bAbandoned)
    {
        return false;
    }
    ++m_iTasksRunning;
    return true;
}

bool CIvsSearch::LeaveTask()
{
    const boost::lock_guard<boost::mutex> lock(m_mtxAnalysis);
    --m_iTasksRunning;
    // The exchange comes last, so it clears the flag only when the other two conditions hold. If
    // two tasks run at the teardown, the first to leave gets false and the second gets true,
    // provided the analysis is still open.
    return m_bAbandoned && m_iTasksRunning == 0 && std::exchange(m_bAnalysisOpen, false);
}

void CIvsSearch::Open(const std::string& strTaskId)
{
    const boost::lock_guard<boost::mutex> lockAnalysis(m_mtxAnalysis);
    // Both locks are held, so GetParamForStop cannot see the new task id without the open flag, or
    // the reverse.
    const boost::lock_guard<boost::mutex> lockParam(m_mtxIvsResults);
    m_struIvsQueryParam.strTaskId = strTaskId;
    m_bAnalysisOpen = true;
}

IvsRecordQueryParam CIvsSearch::GetParamForStop(bool& bClosesAnalysis) const
{
    const boost::lock_guard<boost::mutex> lockAnalysis(m_mtxAnalysis);
    const boost::lock_guard<boost::mutex> lockParam(m_mtxIvsResults);
    bClosesAnalysis = m_bAnalysisOpen;
    return m_struIvsQueryParam;
}

void CIvsSearch::Close()
{
    const boost::lock_guard<boost::mutex> lock(m_mtxAnalysis);
    // A later Abandon or LeaveTask then returns false, and the analysis is not closed twice.
    m_bAnalysisOpen = false;
}

bool CIvsSearch::Abandon()
{
    const boost::lock_guard<boost::mutex> lock(m_mtxAnalysis);
    m_bAbandoned = true;
    return m_iTasksRunning == 0 && std::exchange(m_bAnalysisOpen, false);
}

void CIvsSearch::Collect(const std::vector<IvsFrameInfo>& vecFrames)
{
    const boost::lock_guard<boost::mutex> lock(m_mtxIvsResults);
    for (const IvsFrameInfo& struFrame : vecFrames)
    {
        // Each list of masks is tested by itself, so one frame's text may enter several results or
        // none. Results add up over the calls.
        const auto collect = [&](const std::vector<uint32_t>& lstRowMasks, std::vector<std::string>& vecResults)
        {
            if (TouchesRegion(struFrame, lstRowMasks, m_struIvsQueryParam))
            {
                vecResults.push_back(struFrame.strFrameText);
            }
        };
        collect(struFrame.lstRowMasks1, m_vecIvsResults1);
        collect(struFrame.lstRowMasks2, m_vecIvsResults2);
        collect(struFrame.lstRowMasks3, m_vecIvsResults3);
    }
}

void CIvsSearch::CopyResults(std::vector<std::string>& vecResults1, std::vector<std::string>& vecResults2,
                             std::vector<std::string>& vecResults3) const
{
    // One lock spans the three copies, so they all reflect the same calls of Collect.
    const boost::lock_guard<boost::mutex> lock(m_mtxIvsResults);
    vecResults1 = m_vecIvsResults1;
    vecResults2 = m_vecIvsResults2;
    vecResults3 = m_vecIvsResults3;
}

} // namespace Kelvane
