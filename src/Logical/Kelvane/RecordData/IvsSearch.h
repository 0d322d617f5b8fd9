#pragma once

#include "RecordData/IvsFrames.h"

#include <Kelvane/RecordQuery.h>

#include <boost/thread/mutex.hpp>

#include <atomic>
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
    void SetTaskId(const std::string& strTaskId);

    /// Keeps the texts of the frames that touch the region.
    void Collect(const std::vector<IvsFrameInfo>& vecFrames);
    void CopyResults(std::vector<std::string>& vecResults1, std::vector<std::string>& vecResults2,
                     std::vector<std::string>& vecResults3) const;

private:
    std::atomic<bool> m_bIvsSearching{false};

    mutable boost::mutex m_mtxIvsResults;
    // Guarded by m_mtxIvsResults.
    IvsRecordQueryParam m_struIvsQueryParam;
    std::vector<std::string> m_vecIvsResults1;
    std::vector<std::string> m_vecIvsResults2;
    std::vector<std::string> m_vecIvsResults3;
};

} // namespace Kelvane
