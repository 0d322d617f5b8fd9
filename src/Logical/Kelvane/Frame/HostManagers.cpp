#include "Frame/HostManagers.h"

#include <Common/DeviceData.h>
#include <Kelvane/RecordFile.h>

namespace Kelvane
{
namespace
{

template <class TManager>
TManager* FindManager(const ResourceManagerList& vecManagers, const char* szName)
{
    for (VeskPluginAPI::IAbstractResourceManager* pManager : vecManagers)
    {
        if (pManager != nullptr && pManager->GetName() == szName)
        {
            return dynamic_cast<TManager*>(pManager);
        }
    }
    return nullptr;
}

template <class TConfig>
TConfig* FindConfig(Talmer::ILocalConfig* pLocalConfig, int32_t iKind)
{
    return pLocalConfig != nullptr ? dynamic_cast<TConfig*>(pLocalConfig->GetConfig(iKind)) : nullptr;
}

template <class TConfig, class TInfo>
std::optional<TInfo> ReadConfig(TConfig* pConfig, void (TConfig::*pFill)(TInfo&))
{
    if (pConfig == nullptr)
    {
        return std::nullopt;
    }
    TInfo struInfo;
    (pConfig->*pFill)(struInfo);
    return struInfo;
}

} // namespace

Dorvik::IGroupManager* FindGroupManager(const ResourceManagerList& vecManagers)
{
    return FindManager<Dorvik::IGroupManager>(vecManagers, "GroupManager");
}

Talmer::ILocalConfig* FindLocalConfig(const ResourceManagerList& vecManagers)
{
    return FindManager<Talmer::ILocalConfig>(vecManagers, "Talmer");
}

Brennic::IUserManager* FindUserManager(const ResourceManagerList& vecManagers)
{
    return FindManager<Brennic::IUserManager>(vecManagers, "UserManager");
}

Dorvik::Device_Info FetchDevice(Dorvik::IGroupManager* pGroupManager, const std::string& strId, int32_t iSdkHandle)
{
    Dorvik::Device_Info struDevice;
    if (pGroupManager != nullptr)
    {
        Common::GetDevInfo(pGroupManager, strId, struDevice, iSdkHandle);
    }
    return struDevice;
}

boost::shared_ptr<Dorvik::IDeviceTree> FindDeviceTree(Dorvik::IGroupManager* pGroupManager, int32_t iSdkHandle)
{
    return pGroupManager != nullptr ? pGroupManager->GetDeviceTree(iSdkHandle) : nullptr;
}

boost::shared_ptr<Brennic::ILoginManager> FindLoginManager(Brennic::IUserManager* pUserManager, int32_t iSdkHandle)
{
    return pUserManager != nullptr ? pUserManager->GetLoginManager(iSdkHandle) : nullptr;
}

Talmer::IVideoConfig* FindVideoConfig(Talmer::ILocalConfig* pLocalConfig)
{
    return FindConfig<Talmer::IVideoConfig>(pLocalConfig, Talmer::ConfigKind::Video);
}

Talmer::IFileStorageConfig* FindFileStorageConfig(Talmer::ILocalConfig* pLocalConfig)
{
    return FindConfig<Talmer::IFileStorageConfig>(pLocalConfig, Talmer::ConfigKind::FileStorage);
}

std::optional<Talmer::VideoConfigInfo> ReadVideoConfig(Talmer::ILocalConfig* pLocalConfig)
{
    return ReadConfig(FindVideoConfig(pLocalConfig), &Talmer::IVideoConfig::GetVideoConfig);
}

std::optional<Talmer::FileStorageConfigInfo> ReadFileStorageConfig(Talmer::ILocalConfig* pLocalConfig)
{
    return ReadConfig(FindFileStorageConfig(pLocalConfig), &Talmer::IFileStorageConfig::GetFileStorageConfig);
}

int32_t ResolveRecordSource(int32_t iRecordSource, Talmer::ILocalConfig* pLocalConfig)
{
    if (iRecordSource != RecordSource::Automatic)
    {
        return iRecordSource;
    }
    const auto struConfig = ReadVideoConfig(pLocalConfig);
    const bool bDeviceFirst = struConfig && struConfig->iSearchOrder == Talmer::SearchOrder::DeviceFirst;
    return bDeviceFirst ? RecordSource::Device : RecordSource::Center;
}

} // namespace Kelvane
