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

    const auto itNames = std::find_if_not(strPath.begin(), strPath.end(), isSeparator);
    // Two separators begin a network share, one the root.
    const size_t nRootEnd = std::min<size_t>(static_cast<size_t>(itNames - strPath.begin()), 2);
    std::vector<Native> vecNames;
    size_t nFixedNames = 0; ///< Those that ".." cannot leave: a share's server and name, or a drive.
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
            if (nRootEnd > 0 || nFixedNames > 0)
            {
                continue; // Above a root is the root.
            }
        }
        if (vecNames.empty())
        {
            nFixedNames = nRootEnd == 2 ? 2 : static_cast<size_t>(strName.back() == Unit(':'));
        }
        vecNames.push_back(std::move(strName));
    }

    Native strKey(nRootEnd, Unit('/'));
    for (size_t i = 0; i < vecNames.size(); ++i)
    {
        strKey.append(i > 0 ? 1 : 0, Unit('/')).append(vecNames[i]);
    }
    FoldFileSystemCase(strKey);
    return strKey;
}

} // namespace Kelvane
