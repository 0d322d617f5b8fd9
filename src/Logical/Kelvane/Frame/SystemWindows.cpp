#include "Frame/System.h"

#include "Frame/Text.h"

#include <boost/locale/encoding_utf.hpp>

#include <direct.h>
#include <io.h>
#include <windows.h>

namespace Kelvane
{
namespace
{

constexpr int32_t ExistenceOnly = 0;

std::wstring Wide(const std::u16string& strText)
{
    return {strText.begin(), strText.end()};
}

} // namespace

uint32_t TickCount()
{
    return GetTickCount();
}

bool PathExists(const std::u16string& strPath)
{
    return _waccess(Wide(strPath).c_str(), ExistenceOnly) == 0;
}

bool MakeDirectory(const std::u16string& strPath)
{
    return _wmkdir(Wide(strPath).c_str()) == 0;
}

std::string HeldPath(const std::string& strUtf8)
{
    return ValidUtf8(strUtf8);
}

boost::filesystem::path NativePath(const std::string& strUtf8)
{
    return boost::locale::conv::utf_to_utf<wchar_t>(ValidUtf8(strUtf8));
}

bool ParentResolvesByText()
{
    return true;
}

bool PathsHaveDrives()
{
    return true;
}

void FoldFileSystemCase(boost::filesystem::path::string_type& strNative)
{
    CharUpperBuffW(strNative.data(), static_cast<DWORD>(strNative.size()));
}

} // namespace Kelvane
