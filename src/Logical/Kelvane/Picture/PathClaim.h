#pragma once

#include "Frame/System.h"

#include <map>
#include <optional>
#include <string>

namespace Kelvane
{

/// Keeps a path for a picture that is not written yet. Claims hold across the process, since two playbacks may
/// capture into one folder.
class CPathClaim
{
public:
    /// The claims of the process by the name of their file, which two paths of one file share.
    using Claims = std::multimap<PathKey::Native, PathKey>;

    CPathClaim() = default;
    ~CPathClaim() { Release(); }
    CPathClaim(const CPathClaim&) = delete;
    CPathClaim& operator=(const CPathClaim&) = delete;

    /// Gives up the path it held and claims this one. False when a claimed path may be the same, in any spelling and
    /// under any current folder, or something exists there. A path that cannot be examined counts as free: writing
    /// it will tell.
    bool Take(const std::string& strPath);
    void Release();

private:
    std::optional<Claims::iterator> m_itClaim;
};

} // namespace Kelvane
