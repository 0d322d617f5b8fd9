#pragma once

#include <VeskPluginAPI/IAbstractResourceManager.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

class IDownloadManager;
class IPlayback;
class IRecordAbstract;
class IRecordData;
class IRecordLock;
class IRecordSnapshot;
class IRecordTag;

constexpr char PluginName[] = "Kelvane";

/// Creates and destroys the feature objects.
///
/// A create never gives null. When a host manager is missing, the object is made all the same and the operations that
/// need that manager log it and do nothing. `iSdkHandle` is the platform handle for all of the object's calls; the
/// platform's handles are `int32_t`, and one is passed here as it is.
///
/// The caller owns what it creates, and gives it back exactly once, to the destroy of the same pair, before the plugin
/// object is deleted. Destroying null does nothing.
class IPlaybackManager : public VeskPluginAPI::IAbstractResourceManager
{
public:
    std::string GetName() override { return "PlaybackManager"; }
    std::string GetPluginName() override { return PluginName; }

    virtual IRecordData* CreateRecordData(uint32_t iSdkHandle) = 0;
    virtual void DestroyRecordData(IRecordData* pRecordData) = 0;

    virtual IPlayback* CreatePlayback(uint32_t iSdkHandle) = 0;
    virtual void DestroyPlayback(IPlayback* pPlayback) = 0;

    virtual IDownloadManager* CreateDownloadManager(uint32_t iSdkHandle) = 0;
    virtual void DestroyDownloadManager(IDownloadManager* pDownloadManager) = 0;

    virtual IRecordTag* CreateRecordTag(uint32_t iSdkHandle) = 0;
    virtual void DestroyRecordTag(IRecordTag* pRecordTag) = 0;

    virtual IRecordLock* CreateRecordLock(uint32_t iSdkHandle) = 0;
    virtual void DestroyRecordLock(IRecordLock* pRecordLock) = 0;

    virtual IRecordSnapshot* CreateRecordSnapshot(uint32_t iSdkHandle) = 0;
    virtual void DestroyRecordSnapshot(IRecordSnapshot* pRecordSnapshot) = 0;
};

/// Positions 15 and 16 of the manager's table. The plugin's manager is always of this type.
class IPlaybackManagerEx : public IPlaybackManager
{
public:
    /// Takes no platform handle: the object asks the user module for one at each query.
    virtual IRecordAbstract* CreateRecordAbstract() = 0;
    virtual void DestroyRecordAbstract(IRecordAbstract* pRecordAbstract) = 0;
};

} // namespace Kelvane
