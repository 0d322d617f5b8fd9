#include "HostState.h"

#include <utility>

namespace StandIn
{
namespace
{

template <class TMap>
bool Lookup(const CGuarded<TMap>& map, const std::string& strKey, typename TMap::mapped_type& found)
{
    return map.With(
        [&](const TMap& entries)
        {
            const auto it = entries.find(strKey);
            if (it != entries.end())
            {
                found = it->second;
            }
            return it != entries.end();
        });
}

} // namespace

bool DeviceTree::GetDeviceInfo(const std::string& strId, Dorvik::Device_Info& struDevice)
{
    if (const auto action = duringNextDeviceInfo.With([](auto& next) { return std::exchange(next, {}); }))
    {
        action();
    }
    return Lookup(mapDevices, strId.substr(0, strId.find('$')), struDevice);
}

bool DeviceTree::GetChannelInfo(const std::string& strChannelId, Dorvik::Channel_Info& struChannel)
{
    Channel struFound;
    if (!Lookup(mapChannels, strChannelId, struFound))
    {
        return false;
    }
    struChannel.iChannelNumber = struFound.iNumber;
    return true;
}

bool DeviceTree::HasChannelRight(const std::string& strChannelId, const std::string& strRight)
{
    Channel struFound;
    return Lookup(mapChannels, strChannelId, struFound) && struFound.setRights.count(strRight) != 0;
}

boost::shared_ptr<Dorvik::IDeviceTree> GroupModule::GetDeviceTree(int32_t iSdkHandle)
{
    return iSdkHandle == SdkHandle && !bWithheld ? pTree : nullptr;
}

Talmer::IBasicConfig* ConfigModule::GetConfig(int32_t iKind)
{
    if (bWithheld)
    {
        return nullptr;
    }
    switch (iKind)
    {
    case Talmer::ConfigKind::Video:
        return &video;
    case Talmer::ConfigKind::FileStorage:
        return &fileStorage;
    default:
        return nullptr;
    }
}

boost::shared_ptr<Brennic::ILoginManager> UserModule::GetLoginManager(int32_t iSdkHandle)
{
    return iSdkHandle == SdkHandle && !bWithheld ? pLogin : nullptr;
}

boost::shared_ptr<Brennic::UserInfo> UserModule::GetUserInfo(int32_t iSdkHandle)
{
    return iSdkHandle == SdkHandle ? boost::make_shared<Brennic::UserInfo>() : nullptr;
}

} // namespace StandIn
