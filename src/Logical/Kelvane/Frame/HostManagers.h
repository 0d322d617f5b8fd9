#pragma once

// Finding the host's managers, and what several features ask of them.

#include <Brennic/IUserManager.h>
#include <Dorvik/IGroupManager.h>
#include <Talmer/ILocalConfig.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kelvane
{

/// The managers that the host has lent, in the order it added them. May hold null.
using ResourceManagerList = std::vector<VeskPluginAPI::IAbstractResourceManager*>;

// The first manager of the name decides: null when it is of another type, or when there is none.
Dorvik::IGroupManager* FindGroupManager(const ResourceManagerList& vecManagers);
Talmer::ILocalConfig* FindLocalConfig(const ResourceManagerList& vecManagers);
Brennic::IUserManager* FindUserManager(const ResourceManagerList& vecManagers);

/// A host manager that UnInit may clear while a task runs. Read it once, into a local, and test that.
template <class TManager>
class CBorrowed
{
public:
    TManager* Get() const { return m_pManager.load(); }
    void Set(TManager* pManager) { m_pManager.store(pManager); }
    /// Forgets the manager and gives it one last time.
    TManager* Release() { return m_pManager.exchange(nullptr); }

private:
    std::atomic<TManager*> m_pManager{nullptr};
};

// Each of the following takes a null manager, and then gives nothing or the default.

Dorvik::Device_Info FetchDevice(Dorvik::IGroupManager* pGroupManager, const std::string& strId, int32_t iSdkHandle);
boost::shared_ptr<Dorvik::IDeviceTree> FindDeviceTree(Dorvik::IGroupManager* pGroupManager, int32_t iSdkHandle);
boost::shared_ptr<Brennic::ILoginManager> FindLoginManager(Brennic::IUserManager* pUserManager, int32_t iSdkHandle);

Talmer::IVideoConfig* FindVideoConfig(Talmer::ILocalConfig* pLocalConfig);
Talmer::IFileStorageConfig* FindFileStorageConfig(Talmer::ILocalConfig* pLocalConfig);
std::optional<Talmer::VideoConfigInfo> ReadVideoConfig(Talmer::ILocalConfig* pLocalConfig);
std::optional<Talmer::FileStorageConfigInfo> ReadFileStorageConfig(Talmer::ILocalConfig* pLocalConfig);

/// The record source that a search asks first: its own, or for an automatic search the one the settings choose.
int32_t ResolveRecordSource(int32_t iRecordSource, Talmer::ILocalConfig* pLocalConfig);

} // namespace Kelvane
