#include "Picture/PathClaim.h"

#include <boost/filesystem/operations.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

boost::mutex g_mutexClaims;
// Guarded by g_mutexClaims.
CPathClaim::Claims g_mapClaims;

bool EntryExists(const std::string& strPath)
{
    boost::system::error_code error;
    return boost::filesystem::exists(boost::filesystem::symlink_status(NativePath(strPath), error));
}

} // namespace

bool CPathClaim::Take(const std::string& strPath)
{
    Release();

    PathKey key = KeyOfPath(strPath);
    PathKey::Native strFileName = key.vecNames.empty() ? PathKey::Native() : key.vecNames.back();
    {
        const boost::lock_guard<boost::mutex> lock(g_mutexClaims);
        const auto [itBegin, itEnd] = g_mapClaims.equal_range(strFileName);
        if (std::any_of(itBegin, itEnd,
                        [&](const Claims::value_type& claim) { return MayBeOneEntry(key, claim.second); }))
        {
            return false;
        }
        m_itClaim = g_mapClaims.emplace(std::move(strFileName), std::move(key));
    }

    // The disk comes second: a picture is written before its claim ends, so one of the two tests sees it.
    if (EntryExists(strPath))
    {
        Release();
        return false;
    }
    return true;
}

void CPathClaim::Release()
{
    if (m_itClaim)
    {
        const boost::lock_guard<boost::mutex> lock(g_mutexClaims);
        g_mapClaims.erase(*m_itClaim);
        m_itClaim.reset();
    }
}

} // namespace Kelvane
