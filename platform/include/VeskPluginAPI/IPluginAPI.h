#pragma once

#include <VeskPluginAPI/IAbstractResourceManager.h>

#include <string>

namespace VeskPluginAPI
{

/// A loaded plugin. The host deletes it.
class IPluginAPI
{
public:
    virtual ~IPluginAPI() = default;
    virtual std::string GetPluginName() = 0;
    virtual void ReservedA() {}
};

/// A plugin that exchanges resource managers with the other modules of the client.
class IClientLogicalPluginAPI : public IPluginAPI
{
public:
    /// Lends the plugin another module's manager. False when it has that manager already.
    virtual bool AddResourceManager(IAbstractResourceManager* pManager) = 0;
    /// Takes a manager back. True, also when the plugin does not have it.
    virtual bool RemoveResourceManager(IAbstractResourceManager* pManager) = 0;
    virtual bool Init() = 0;
    virtual void ReservedB() = 0;
    virtual void ReservedC() = 0;
    /// The plugin's own manager, which lives as long as the plugin.
    virtual IAbstractResourceManager* GetResourceManager() = 0;
};

} // namespace VeskPluginAPI

/// Makes a plugin known to the host.
void qRegisterStaticPluginInstanceFunction(VeskPluginAPI::IPluginAPI* pPlugin);
