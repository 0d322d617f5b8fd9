#include "Frame/System.h"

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

} // namespace Kelvane
