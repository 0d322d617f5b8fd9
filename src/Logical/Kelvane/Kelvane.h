#pragma once

#include "Frame/HostManagers.h"
#include "PlaybackManagerDelegate.h"

#include <VeskPluginAPI/IPluginAPI.h>

#include <memory>
#include <string>

namespace Kelvane
{

/// The plugin object. The host calls it from one thread at a time, so it has no lock.
class CKelvane final : public VeskPluginAPI::IClientLogicalPluginAPI
{
public:
    /// The one plugin object, made when there is none.
    static CKelvane* Instance();

    ~CKelvane() override;
    std::string GetPluginName() override;
    bool AddResourceManager(VeskPluginAPI::IAbstractResourceManager* pManager) override;
    bool RemoveResourceManager(VeskPluginAPI::IAbstractResourceManager* pManager) override;
    bool Init() override { return true; }
    void ReservedB() override {}
    void ReservedC() override {}
    VeskPluginAPI::IAbstractResourceManager* GetResourceManager() override;

private:
    CKelvane();

    const std::unique_ptr<ResourceManagerList> m_pResourceManagers;
    const std::unique_ptr<CPlaybackManagerDelegate> m_pPlaybackManager;
};

} // namespace Kelvane
