#include "Frame/System.h"

#include <algorithm>
#include <cstdint>

namespace Kelvane
{

namespace
{

using Native = PathKey::Native;
using Unit = Native::value_type;

bool IsSeparator(Unit c)
{
    return c == Unit('/') || c == Unit('\\');
}

bool BeginsWithDrive(const Native& strPath)
{
    return PathsHaveDrives() && strPath.size() >= 2 && strPath[1] == Unit(':');
}

/// On Windows the path without the prefix of a long one: "//?/D:/x" is "D:/x", and "//?/UNC/server/name" is
/// "//server/name". "//./" is alike.
Native WithoutLongPrefix(const Native& strPath)
{
    const bool bPrefix = PathsHaveDrives() && strPath.size() >= 4 && IsSeparator(strPath[0]) &&
                         IsSeparator(strPath[1]) && (strPath[2] == Unit('?') || strPath[2] == Unit('.')) &&
                         IsSeparator(strPath[3]);
    if (!bPrefix)
    {
        return strPath;
    }
    const Native strShare = {Unit('U'), Unit('N'), Unit('C')};
    if (strPath.compare(4, 3, strShare) == 0 && (strPath.size() == 7 || IsSeparator(strPath[7])))
    {
        return Native(2, Unit('/')) + strPath.substr(std::min<size_t>(strPath.size(), 8));
    }
    return strPath.substr(4);
}

/// Windows drops the dots and spaces that end a name: "pics." and "pics " are "pics". False for a name of nothing
/// else, which Windows may take for another folder than the text says.
bool DropWindowsNameEnd(Native& strName)
{
    const auto itLast =
        std::find_if(strName.rbegin(), strName.rend(), [](Unit c) { return c != Unit('.') && c != Unit(' '); });
    strName.erase(itLast.base(), strName.end());
    return !strName.empty();
}

/// Whether the names end with all of `vecTail`.
bool EndsWith(const std::vector<Native>& vecNames, const std::vector<Native>& vecTail)
{
    return vecTail.size() <= vecNames.size() && std::equal(vecTail.rbegin(), vecTail.rend(), vecNames.rbegin());
}

} // namespace

PathKey KeyOfPath(const std::string& strUtf8)
{
    Native strPath = NativePath(strUtf8).native();
    FoldFileSystemCase(strPath);
    strPath = WithoutLongPrefix(strPath);
    const Native strHere(1, Unit('.'));
    const Native strUp(2, Unit('.'));

    PathKey key;
    auto itNames = std::find_if_not(strPath.begin(), strPath.end(), IsSeparator);
    const size_t nSeparators = static_cast<size_t>(itNames - strPath.begin());
    // On Windows two separators begin a network share, whose server and name ".." cannot leave, and one the root of
    // the current drive or share; elsewhere any number begin the root.
    const bool bShare = PathsHaveDrives() && nSeparators >= 2;
    bool bFromARoot = nSeparators > 0; ///< Also when the text does not say which: ".." stops there.
    key.bFromRoot = nSeparators > 0 && (!PathsHaveDrives() || bShare);
    if (key.bFromRoot)
    {
        key.strRoot.assign(bShare ? 2 : 1, Unit('/'));
    }
    if (bShare)
    {
        for (int32_t iName = 0; iName < 2 && itNames != strPath.end(); ++iName)
        {
            const auto itEnd = std::find_if(itNames, strPath.end(), IsSeparator);
            key.strRoot.append(iName > 0 ? 1 : 0, Unit('/')).append(itNames, itEnd);
            itNames = std::find_if_not(itEnd, strPath.end(), IsSeparator);
        }
    }
    else if (nSeparators == 0 && BeginsWithDrive(strPath))
    {
        // A drive is a root of its own when a separator follows it, and otherwise stands for its current folder.
        bFromARoot = key.bFromRoot = strPath.size() > 2 && IsSeparator(strPath[2]);
        key.strRoot.assign(strPath, 0, 2).append(key.bFromRoot ? 1 : 0, Unit('/'));
        itNames = std::find_if_not(strPath.begin() + 2, strPath.end(), IsSeparator);
    }

    for (auto itName = itNames; itName != strPath.end();)
    {
        const auto itEnd = std::find_if(itName, strPath.end(), IsSeparator);
        Native strName(itName, itEnd);
        itName = itEnd != strPath.end() ? itEnd + 1 : itEnd;
        if (strName.empty() || strName == strHere)
        {
            continue;
        }
        // A name of dots and spaces alone may name any folder, as a ".." that cannot be resolved does.
        const bool bKnown = strName == strUp || !PathsHaveDrives() || DropWindowsNameEnd(strName);
        if (bKnown && strName != strUp)
        {
            key.vecNames.push_back(std::move(strName));
        }
        else if (bKnown && ParentResolvesByText() && !key.vecNames.empty())
        {
            key.vecNames.pop_back();
        }
        else if (!bKnown || !ParentResolvesByText() || !bFromARoot)
        {
            // Above a root is the root. Any other ".." may lead to any folder of the drive: a link, or a current
            // folder that the text does not give.
            key.bFromRoot = false;
            key.strRoot.resize(BeginsWithDrive(key.strRoot) ? 2 : 0);
            key.vecNames.clear();
        }
    }
    return key;
}

bool MayBeOneEntry(const PathKey& key1, const PathKey& key2)
{
    if (key1.bFromRoot && key2.bFromRoot)
    {
        return key1.strRoot == key2.strRoot && key1.vecNames == key2.vecNames;
    }
    if (!key1.bFromRoot && !key2.bFromRoot)
    {
        const bool bOneDrive = key1.strRoot.empty() || key2.strRoot.empty() || key1.strRoot == key2.strRoot;
        return bOneDrive && (EndsWith(key1.vecNames, key2.vecNames) || EndsWith(key2.vecNames, key1.vecNames));
    }
    const PathKey& keyFixed = key1.bFromRoot ? key1 : key2;
    const PathKey& keyOpen = key1.bFromRoot ? key2 : key1;
    // "D:" is on the root "D:/", and on no share.
    return keyFixed.strRoot.compare(0, keyOpen.strRoot.size(), keyOpen.strRoot) == 0 &&
           EndsWith(keyFixed.vecNames, keyOpen.vecNames);
}

} // namespace Kelvane
