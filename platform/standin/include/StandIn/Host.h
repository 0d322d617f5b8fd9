#pragma once

// Steers the stand-in for the host: its loop and pool, its devices, settings and login.

#include <Brennic/IUserManager.h>
#include <Dorvik/IGroupManager.h>
#include <StandIn/WorkQueue.h>
#include <Talmer/ILocalConfig.h>
#include <VeskPluginAPI/IPluginAPI.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace StandIn
{

/// The platform handle under which the host is logged in.
constexpr int32_t SdkHandle = 7;

/// A zone that many minutes east of UTC. Its clocks go an hour ahead between the two times, if they are given.
Dorvik::MultiTimeZoneInfo MakeTimeZone(int32_t iOffsetMinutes, int64_t tDstBeginUtc = 0, int64_t tDstEndUtc = 0);

/// A device with a name, an address, a user and a password.
Dorvik::Device_Info MakeDevice(const std::string& strDeviceId, const Dorvik::MultiTimeZoneInfo& struZone);

/// What the host can be made to lack.
enum class Lack
{
    DeviceTree,
    LoginManager,
    Settings,
};

/// One exists at a time, within the life of the runtime. Any thread may use it.
class CHost
{
public:
    explicit CHost(KeyOrder enumPoolOrder = KeyOrder::OneAtATime);
    ~CHost();

    /// The one that exists. A process that made none gets an empty one.
    static CHost& Current();

    CWorkQueue& Loop();
    CWorkQueue& Pool();
    /// Runs the action on the posting thread once the next task has been posted to the loop: the way to let the loop
    /// go first in a race with what the poster does next.
    void AfterNextLoopPost(std::function<void()> action);
    /// The same for the next task that is posted to the pool.
    void AfterNextPoolPost(std::function<void()> action);
    /// Runs the action inside the next look-up of a device, on the thread that looks it up.
    void DuringNextDeviceInfo(std::function<void()> action);

    Dorvik::IGroupManager* GroupManager();
    Talmer::ILocalConfig* LocalConfig();
    Brennic::IUserManager* UserManager();
    /// Lends a plugin all three.
    void LendManagers(VeskPluginAPI::IClientLogicalPluginAPI& plugin);
    /// Every registration so far.
    std::vector<VeskPluginAPI::IPluginAPI*> RegisteredPlugins() const;
    /// From now on the manager in question answers null for it.
    void Withhold(Lack enumLack);
    /// The observers of settings and login together.
    size_t ObserverCount() const;

    /// Adds or replaces a device. A channel belongs to the device that its id names before the first '$'.
    void SetDevice(const Dorvik::Device_Info& struDevice);
    void SetChannel(const std::string& strChannelId, int32_t iChannelNumber, std::set<std::string> setRights = {});
    /// The lowest and the highest time that the plugin has handed the host's conversions, daylight-saving test and
    /// time texts.
    struct TimesHandled
    {
        int64_t tLowest = std::numeric_limits<int64_t>::max();
        int64_t tHighest = std::numeric_limits<int64_t>::min();
    };
    /// Those since the last call.
    TimesHandled TakeTimesHandled();
    /// The host's own zone, whose daylight saving `Common::TimeLineIsDst` reports.
    void SetTimeZone(const Dorvik::MultiTimeZoneInfo& struZone);
    void SetCpuUseRate(int32_t iPercent);

    void SetVideoConfig(const Talmer::VideoConfigInfo& struConfig);
    void SetFileStorageConfig(const Talmer::FileStorageConfigInfo& struConfig);
    void SetLoginType(int32_t iLoginType);

    // These call the observers on the calling thread.
    void NotifyVideoConfig(int32_t iChangedItem);
    void NotifyFileStorageConfig(int32_t iChangedItem);
    void PushLoginState(int32_t iType, const void* pPayload);

    struct State;
    State& GetState() { return *m_pState; }

private:
    std::unique_ptr<State> m_pState;
};

} // namespace StandIn
