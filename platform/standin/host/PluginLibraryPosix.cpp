#include <StandIn/PluginLibrary.h>

#include <dlfcn.h>

#include <stdexcept>

namespace StandIn
{

CPluginLibrary::CPluginLibrary(const std::string& strPath) : m_pHandle(dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (m_pHandle == nullptr)
    {
        throw std::runtime_error(dlerror());
    }
}

CPluginLibrary::~CPluginLibrary()
{
    dlclose(m_pHandle);
}

CPluginLibrary::AnyFunction CPluginLibrary::FindFunction(const char* szName) const
{
    return reinterpret_cast<AnyFunction>(dlsym(m_pHandle, szName));
}

} // namespace StandIn
