#include "Frame/System.h"

#include <algorithm>

namespace Kelvane
{

boost::filesystem::path::string_type PathKey(const std::string& strUtf8)
{
    using Native = boost::filesystem::path::string_type;
    using Unit = Native::value_type;
    const auto isSeparator = [](Unit c) { return c == Unit('/') || c == Unit('\\'); };
    const Native strPath = NativePath(strUtf8).native();
    const Native strHere(1, Unit('.'));

    const auto itNames = std::find_if_not(strPath.begin(), strPath.end(), isSeparator);
    // Two separators begin a network share, one the root.
    Native strKey(std::min<size_t>(static_cast<size_t>(itNames - strPath.begin()), 2), Unit('/'));
    const size_t nRootEnd = strKey.size();
    for (auto itName = itNames; itName != strPath.end();)
    {
        const auto itEnd = std::find_if(itName, strPath.end(), isSeparator);
        if (const Native strName(itName, itEnd); !strName.empty() && strName != strHere)
        {
            strKey.append(strKey.size() > nRootEnd ? 1 : 0, Unit('/')).append(strName);
        }
        itName = itEnd != strPath.end() ? itEnd + 1 : itEnd;
    }
    FoldFileSystemCase(strKey);
    return strKey;
}

} // namespace Kelvane
