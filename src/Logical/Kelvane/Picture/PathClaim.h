#pragma once

#include <boost/filesystem/path.hpp>

#include <optional>
#include <string>

namespace Kelvane
{

/// Keeps a path for a picture that is not written yet. Claims hold across the process, since two playbacks may
/// capture into one folder.
class CPathClaim
{
public:
    CPathClaim() = default;
    ~CPathClaim() { Release(); }
    CPathClaim(const CPathClaim&) = delete;
    CPathClaim& operator=(const CPathClaim&) = delete;

    /// Gives up the path it held and claims this one. False when the path is claimed already, in any spelling, or
    /// something exists there. A path that cannot be examined counts as free: writing it will tell.
    bool Take(const std::string& strPath);
    void Release();

private:
    std::optional<boost::filesystem::path::string_type> m_key; ///< The path as the file system tells it apart.
};

} // namespace Kelvane
