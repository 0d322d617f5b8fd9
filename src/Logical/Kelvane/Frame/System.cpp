#include "Frame/System.h"

#include <algorithm>
#include <vector>

namespace Kelvane
{

boost::filesystem::path::string_type PathKey(const std::string& strUtf8)
{
    using Native = boost::filesystem::path::string_type;
    using Unit = Native::value_type;
    const auto isSeparator = [](Unit c) { return c == Unit('/') || c == Unit('\\'); };
    const Native strPath = NativePath(strUtf8).native();
    const Native strHere(1, Unit('.'));
    const Native strUp(2, Unit('.'));

    auto itNames = std::find_if_not(strPath.begin(), strPath.end(), isSeparator);
    // Two separators begin a network share, one the root.
    const size_t nRootEnd = std::min<size_t>(static_cast<size_t>(itNames - strPath.begin()), 2);
    const size_t nFixedNames = nRootEnd == 2 ? 2 : 0; ///< Those that ".." cannot leave: a share's server and name.
    // A drive is a root of its own when a separator follows it, and otherwise stands for its current folder, which
    // ".." can leave: "D:a/../.." is above that folder, not above the process's.
    Native strDrive;
    bool bDriveRoot = false;
    if (nRootEnd == 0 && PathsHaveDrives() && strPath.size() >= 2 && strPath[1] == Unit(':'))
    {
        strDrive.assign(strPath, 0, 2);
        bDriveRoot = strPath.size() > 2 && isSeparator(strPath[2]);
        itNames = std::find_if_not(strPath.begin() + 2, strPath.end(), isSeparator);
    }
    std::vector<Native> vecNames;
    for (auto itName = itNames; itName != strPath.end();)
    {
        const auto itEnd = std::find_if(itName, strPath.end(), isSeparator);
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
