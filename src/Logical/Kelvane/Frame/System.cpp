#include "Frame/System.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Kelvane
{

namespace
{

using Native = boost::filesystem::path::string_type;
using Unit = Native::value_type;

bool IsSeparator(Unit c)
{
    return c == Unit('/') || c == Unit('\\');
}

size_t LeadingSeparators(const Native& strPath)
{
    return static_cast<size_t>(std::find_if_not(strPath.begin(), strPath.end(), IsSeparator) - strPath.begin());
}

bool BeginsWithDrive(const Native& strPath)
{
    return PathsHaveDrives() && strPath.size() >= 2 && strPath[1] == Unit(':');
}

/// The drive, "D:", or the share, "//server/name", that a path from a root begins with; empty for neither.
Native DriveOrShare(const Native& strPath)
{
    if (BeginsWithDrive(strPath))
    {
        return strPath.substr(0, 2);
    }
    if (LeadingSeparators(strPath) < 2)
    {
        return {};
    }
    auto itEnd = std::find_if_not(strPath.begin(), strPath.end(), IsSeparator);
    for (int32_t iName = 0; iName < 2 && itEnd != strPath.end(); ++iName)
    {
        itEnd = std::find_if(std::find_if_not(itEnd, strPath.end(), IsSeparator), strPath.end(), IsSeparator);
    }
    return {strPath.begin(), itEnd};
}

/// The path joined to the current folder that it is relative to, when it is and that folder is known; else as it is.
Native FromRoot(const Native& strPath, CurrentFolderOf pfnCurrentFolder)
{
    const size_t nSeparators = LeadingSeparators(strPath);
    const bool bDrive = nSeparators == 0 && BeginsWithDrive(strPath);
    if (nSeparators >= 2 || (nSeparators == 1 && !PathsHaveDrives()) ||
        (bDrive && strPath.size() > 2 && IsSeparator(strPath[2])))
    {
        return strPath;
    }
    const Native strCurrent = pfnCurrentFolder(bDrive ? strPath.substr(0, 2) : Native());
    if (nSeparators == 1)
    {
        // On Windows a root without a drive is that of the current folder's drive or share.
        const Native strStart = DriveOrShare(strCurrent);
        return strStart.empty() ? strPath : strStart + strPath;
    }
    if (strCurrent.empty())
    {
        return strPath;
    }
    return strCurrent + Unit('/') + (bDrive ? strPath.substr(2) : strPath);
}

} // namespace

Native PathKey(const std::string& strUtf8)
{
    return PathKey(strUtf8, CurrentFolder);
}

Native PathKey(const std::string& strUtf8, CurrentFolderOf pfnCurrentFolder)
{
    const Native strPath = FromRoot(NativePath(strUtf8).native(), pfnCurrentFolder);
    const Native strHere(1, Unit('.'));
    const Native strUp(2, Unit('.'));

    auto itNames = std::find_if_not(strPath.begin(), strPath.end(), IsSeparator);
    // On Windows two separators begin a network share, one the root; elsewhere any number begin the root.
    const size_t nRootEnd = std::min<size_t>(static_cast<size_t>(itNames - strPath.begin()), PathsHaveDrives() ? 2 : 1);
    const size_t nFixedNames = nRootEnd == 2 ? 2 : 0; ///< Those that ".." cannot leave: a share's server and name.
    // A drive is a root of its own when a separator follows it, and otherwise stands for its current folder, which
    // ".." can leave: "D:a/../.." is above that folder, not above the process's.
    Native strDrive;
    bool bDriveRoot = false;
    if (nRootEnd == 0 && BeginsWithDrive(strPath))
    {
        strDrive.assign(strPath, 0, 2);
        bDriveRoot = strPath.size() > 2 && IsSeparator(strPath[2]);
        itNames = std::find_if_not(strPath.begin() + 2, strPath.end(), IsSeparator);
    }
    std::vector<Native> vecNames;
    for (auto itName = itNames; itName != strPath.end();)
    {
        const auto itEnd = std::find_if(itName, strPath.end(), IsSeparator);
        Native strName(itName, itEnd);
        itName = itEnd != strPath.end() ? itEnd + 1 : itEnd;
        if (strName.empty() || strName == strHere)
        {
            continue;
        }
        if (strName == strUp && ParentResolvesByText())
        {
            if (vecNames.size() > nFixedNames && vecNames.back() != strUp)
            {
                vecNames.pop_back();
                continue;
            }
            if (nRootEnd > 0 || bDriveRoot)
            {
                continue; // Above a root is the root.
            }
        }
        vecNames.push_back(std::move(strName));
    }

    Native strKey = strDrive;
    strKey.append(bDriveRoot ? 1 : nRootEnd, Unit('/'));
    for (size_t i = 0; i < vecNames.size(); ++i)
    {
        strKey.append(i > 0 ? 1 : 0, Unit('/')).append(vecNames[i]);
    }
    FoldFileSystemCase(strKey);
    return strKey;
}

} // namespace Kelvane
