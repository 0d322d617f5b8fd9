#include "Picture/PathClaim.h"

#include "Frame/System.h"

#include <boost/filesystem/operations.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include <unordered_set>
#include <utility>

namespace Kelvane
{
namespace
{

boost::mutex g_mutexClaims;
// Guarded by g_mutexClaims.
std::unordered_set<boost::filesystem::path::string_type> g_setClaims;

bool AddClaim(const boost::filesystem::path::string_type& strKey)
{
    const boost::lock_guard<boost::mutex> lock(g_mutexClaims);
    return g_setClaims.insert(strKey).second;
}

bool EntryExists(const std::string& strPath)
{
    boost::system::error_code error;
    return boost::filesystem::exists(boost::filesystem::symlink_status(NativePath(strPath), error));
}

} // namespace

bool CPathClaim::Take(const std::string& strPath)
{
    Release();

    auto strKey = PathKey(strPath);
    if (!AddClaim(strKey))
    {
        return false;
    }
    m_key = std::move(strKey);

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
    if (m_key)
    {
        const boost::lock_guard<boost::mutex> lock(g_mutexClaims);
        g_setClaims.erase(*m_key);
        m_key.reset();
    }
}

} // namespace Kelvane
