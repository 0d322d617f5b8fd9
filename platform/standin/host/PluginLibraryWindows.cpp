#include <StandIn/PluginLibrary.h>

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace StandIn
{

// The loader is promised to work only with backslashes.
CPluginLibrary::CPluginLibrary(const std::string& strPath)
    : m_pHandle(LoadLibraryW(std::filesystem::u8path(strPath).make_preferred().c_str()))
{
    if (m_pHandle == nullptr)
    {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), strPath);
    }
}

CPluginLibrary::~CPluginLibrary()
{
    FreeLibrary(static_cast<HMODULE>(m_pHandle));
}

CPluginLibrary::AnyFunction CPluginLibrary::FindFunction(const char* szName) const
{
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(m_pHandle), szName));
}

} // namespace StandIn
