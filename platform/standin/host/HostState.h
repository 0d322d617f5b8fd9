#pragma once

#include <Common/DeviceData.h>
#include <Common/MessageLoop.h>
#include <StandIn/Guarded.h>
#include <StandIn/Host.h>

#include <boost/smart_ptr/make_shared_object.hpp>

#include <algorithm>
#include <atomic>
#include <map>

namespace Brennic
{
struct UserInfo
{
};
} // namespace Brennic

namespace StandIn
{

/// Gives an interface of the host its observer list. The list is locked while they are called, so a removal waits.
template <class TInterface, class TObserver>
class CObserved : public TInterface
{
public:
    bool AddObserver(TObserver* pObserver) override
    {
        m_vecObservers.With([&](auto& vecObservers) { vecObservers.push_back(pObserver); });
        return true;
    }

    bool RemoveObserver(TObserver* pObserver) override
    {
        m_vecObservers.With([&](auto& vec) { vec.erase(std::remove(vec.begin(), vec.end(), pObserver), vec.end()); });
        return true;
    }

    template <class TArgument>
    void Notify(void (TObserver::*pOperation)(const TArgument*), const TArgument& argument)
    {
        m_vecObservers.With(
            [&](const auto& vecObservers)
            {
                for (TObserver* pObserver : vecObservers)
                {
                    (pObserver->*pOperation)(&argument);
                }
            });
    }

    size_t ObserverCount() const { return m_vecObservers.Get().size(); }

private:
    CGuarded<std::vector<TObserver*>> m_vecObservers;
};

struct DeviceTree final : Dorvik::IDeviceTree
{
    struct Channel
    {
        int32_t iNumber = 0;
        std::set<std::string> setRights;
    };

    bool GetDeviceInfo(const std::string& strId, Dorvik::Device_Info& struDevice) override;
    bool GetChannelInfo(const std::string& strChannelId, Dorvik::Channel_Info& struChannel) override;
    bool HasChannelRight(const std::string& strChannelId, const std::string& strRight) override;

    CGuarded<std::map<std::string, Dorvik::Device_Info>> mapDevices;
    CGuarded<std::map<std::string, Channel>> mapChannels;
    CGuarded<std::function<void()>> duringNextDeviceInfo;
};

struct GroupModule final : Dorvik::IGroupManager
{
    std::string GetName() override { return "GroupManager"; }
    std::string GetPluginName() override { return "Dorvik"; }
    boost::shared_ptr<Dorvik::IDeviceTree> GetDeviceTree(int32_t iSdkHandle) override;

    const boost::shared_ptr<DeviceTree> pTree = boost::make_shared<DeviceTree>();
    std::atomic<bool> bWithheld{false};
};

struct VideoConfig final : CObserved<Talmer::IVideoConfig, Talmer::IVideoConfigObserver>
{
    void GetVideoConfig(Talmer::VideoConfigInfo& struConfig) override { struConfig = struInfo.Get(); }

    CGuarded<Talmer::VideoConfigInfo> struInfo;
};

struct FileStorageConfig final : CObserved<Talmer::IFileStorageConfig, Talmer::IFileStorageConfigObserver>
{
    void GetFileStorageConfig(Talmer::FileStorageConfigInfo& struConfig) override { struConfig = struInfo.Get(); }

    CGuarded<Talmer::FileStorageConfigInfo> struInfo;
};

struct ConfigModule final : Talmer::ILocalConfig
{
    std::string GetName() override { return "Talmer"; }
    std::string GetPluginName() override { return "Talmer"; }
    Talmer::IBasicConfig* GetConfig(int32_t iKind) override;

    VideoConfig video;
    FileStorageConfig fileStorage;
    std::atomic<bool> bWithheld{false};
};

struct LoginManager final : CObserved<Brennic::ILoginManager, Brennic::ILoginManagerObserver>
{
    int32_t GetLoginType() override { return iLoginType; }

    std::atomic<int32_t> iLoginType{1};
};

struct UserModule final : Brennic::IUserManager
{
    std::string GetName() override { return "UserManager"; }
    std::string GetPluginName() override { return "Brennic"; }
    int32_t GetSDKHandle() override { return SdkHandle; }
    boost::shared_ptr<Brennic::ILoginManager> GetLoginManager(int32_t iSdkHandle) override;
    boost::shared_ptr<Brennic::UserInfo> GetUserInfo(int32_t iSdkHandle) override;

    const boost::shared_ptr<LoginManager> pLogin = boost::make_shared<LoginManager>();
    std::atomic<bool> bWithheld{false};
};

struct CHost::State final : Common::CBaseMessageLoop, Common::CCachedThreadPool, Common::CGlobalDataCenter
{
    static constexpr int32_t PoolThreads = 4;

    explicit State(KeyOrder enumPoolOrder) : pool(PoolThreads, enumPoolOrder) {}

    bool PostTask(Common::CTask* pTask) override;
    bool PostTask(const std::string& strKey, Common::CTask* pTask) override;
    void AsyncClearTask(const std::string& strKey) override { pool.Clear(strKey); }
    void ClearTask(const std::string& strKey) override { pool.Clear(strKey); }
    int32_t GetCPUUseRate() override { return iCpuUseRate; }

    /// Notes a time that the plugin hands one of the host's time functions.
    void NoteTime(int64_t tTime)
    {
        timesHandled.With(
            [&](CHost::TimesHandled& times)
            {
                times.tLowest = std::min(times.tLowest, tTime);
                times.tHighest = std::max(times.tHighest, tTime);
            });
    }

    GroupModule groups;
    ConfigModule config;
    UserModule users;
    CGuarded<Dorvik::MultiTimeZoneInfo> struZone;
    CGuarded<std::vector<VeskPluginAPI::IPluginAPI*>> vecPlugins;
    std::atomic<int32_t> iCpuUseRate{0};
    CGuarded<std::function<void()>> afterNextLoopPost;
    CGuarded<std::function<void()>> afterNextPoolPost;
    CGuarded<CHost::TimesHandled> timesHandled;
    CWorkQueue pool;
    CWorkQueue loop;
};

} // namespace StandIn
