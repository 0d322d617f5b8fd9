#pragma once

#include <Dorvik/DeviceInfo.h>
#include <VeskPluginAPI/IAbstractResourceManager.h>
#include <VeskPluginAPI/IObserver.h>

#include <boost/smart_ptr/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace Dorvik
{

class IDeviceTree
{
public:
    virtual ~IDeviceTree() = default;
    /// Takes a device id or the id of one of the device's channels.
    virtual bool GetDeviceInfo(const std::string& strId, Device_Info& struDevice) = 0;
    virtual bool GetChannelInfo(const std::string& strChannelId, Channel_Info& struChannel) = 0;
    virtual bool HasChannelRight(const std::string& strChannelId, const std::string& strRight) = 0;
};

/// The group module's manager, named "GroupManager".
class IGroupManager : public VeskPluginAPI::IAbstractResourceManager
{
public:
    /// May be null.
    virtual boost::shared_ptr<IDeviceTree> GetDeviceTree(int32_t iSdkHandle) = 0;
};

class IChannelObserver : public VeskPluginAPI::IObserver
{
public:
    virtual void NotifyChannelState() = 0;

protected:
    ~IChannelObserver() = default;
};

class IDeviceObserver : public VeskPluginAPI::IObserver
{
public:
    virtual void NotifyDeviceState() = 0;

protected:
    ~IDeviceObserver() = default;
};

} // namespace Dorvik
