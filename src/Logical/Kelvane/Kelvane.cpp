#include "Kelvane.h"

#include <algorithm>

namespace Kelvane
{
namespace
{

CKelvane* g_pInstance = nullptr;

} // namespace

CKelvane* CKelvane::Instance()
{
    if (g_pInstance == nullptr)
    {
        g_pInstance = new CKelvane();
    }
    return g_pInstance;
}

CKelvane::CKelvane()
    : m_pResourceManagers(std::make_unique<ResourceManagerList>()),
      m_pPlaybackManager(std::make_unique<CPlaybackManagerDelegate>(*m_pResourceManagers))
{
}

CKelvane::~CKelvane()
{
    g_pInstance = nullptr;
}

std::string CKelvane::GetPluginName()
{
    return PluginName;
}

bool CKelvane::AddResourceManager(VeskPluginAPI::IAbstractResourceManager* pManager)
{
    if (std::find(m_pResourceManagers->begin(), m_pResourceManagers->end(), pManager) != m_pResourceManagers->end())
    {
        return false;
    }
    m_pResourceManagers->push_back(pManager);
    return true;
}

bool CKelvane::RemoveResourceManager(VeskPluginAPI::IAbstractResourceManager* pManager)
{
    const auto it = std::find(m_pResourceManagers->begin(), m_pResourceManagers->end(), pManager);
    if (it != m_pResourceManagers->end())
    {
        m_pResourceManagers->erase(it);
    }
    return true;
}

VeskPluginAPI::IAbstractResourceManager* CKelvane::GetResourceManager()
{
    return m_pPlaybackManager.get();
}

} // namespace Kelvane
