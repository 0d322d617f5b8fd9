#include "HostState.h"

#include <StandIn/Current.h>
#include <norv/NStr.h>

#include <cstdlib>
#include <utility>

namespace StandIn
{
namespace
{

CCurrent<CHost> g_current;

} // namespace

Dorvik::MultiTimeZoneInfo MakeTimeZone(int32_t iOffsetMinutes, int64_t tDstBeginUtc, int64_t tDstEndUtc)
{
    char szOffset[16];
    norv::NStr::sprintf_x(szOffset, sizeof(szOffset), "%c%02d:%02d", iOffsetMinutes < 0 ? '-' : '+',
                          std::abs(iOffsetMinutes) / 60, std::abs(iOffsetMinutes) % 60);
    const int32_t iDst = tDstBeginUtc < tDstEndUtc ? 1 : 0;
    return {szOffset, iDst, iOffsetMinutes * 60, iDst * 3600, tDstBeginUtc, tDstEndUtc};
}

Dorvik::Device_Info MakeDevice(const std::string& strDeviceId, const Dorvik::MultiTimeZoneInfo& struZone)
{
    Dorvik::Device_Info struDevice;
    struDevice.strDevId = strDeviceId;
    struDevice.strDevName = "Recorder " + strDeviceId;
    struDevice.strUser = "operator";
    struDevice.strPassword = "secret-of-" + strDeviceId;
    norv::NStr::strcpy_x(struDevice.szDevIp, sizeof(struDevice.szDevIp), "192.0.2.10");
    norv::NStr::strcpy_x(struDevice.szConnectIp, sizeof(struDevice.szConnectIp), "192.0.2.11");
    struDevice.nConnectPort = 8000;
    struDevice.struTimeZone = struZone;
    return struDevice;
}

CHost::CHost(KeyOrder enumPoolOrder) : m_pState(std::make_unique<State>(enumPoolOrder))
{
    g_current.Set(this);
}

CHost::~CHost()
{
    m_pState->pool.Stop();
    m_pState->loop.Stop();
    g_current.Set(nullptr);
}

CHost& CHost::Current()
{
    return g_current.Get();
}

CWorkQueue& CHost::Loop()
{
    return m_pState->loop;
}

CWorkQueue& CHost::Pool()
{
    return m_pState->pool;
}

CHost::TimesHandled CHost::TakeTimesHandled()
{
    return m_pState->timesHandled.With([](TimesHandled& times) { return std::exchange(times, {}); });
}

Dorvik::IGroupManager* CHost::GroupManager()
{
    return &m_pState->groups;
}

Talmer::ILocalConfig* CHost::LocalConfig()
{
    return &m_pState->config;
}

Brennic::IUserManager* CHost::UserManager()
{
    return &m_pState->users;
}

void CHost::LendManagers(VeskPluginAPI::IClientLogicalPluginAPI& plugin)
{
    plugin.AddResourceManager(GroupManager());
    plugin.AddResourceManager(LocalConfig());
    plugin.AddResourceManager(UserManager());
}

std::vector<VeskPluginAPI::IPluginAPI*> CHost::RegisteredPlugins() const
{
    return m_pState->vecPlugins.Get();
}

void CHost::Withhold(Lack enumLack)
{
    switch (enumLack)
    {
    case Lack::DeviceTree:
        m_pState->groups.bWithheld = true;
        break;
    case Lack::LoginManager:
        m_pState->users.bWithheld = true;
        break;
    case Lack::Settings:
        m_pState->config.bWithheld = true;
        break;
    }
}

size_t CHost::ObserverCount() const
{
    return m_pState->config.video.ObserverCount() + m_pState->config.fileStorage.ObserverCount() +
           m_pState->users.pLogin->ObserverCount();
}

void CHost::SetDevice(const Dorvik::Device_Info& struDevice)
{
    m_pState->groups.pTree->mapDevices.With([&](auto& map) { map[struDevice.strDevId] = struDevice; });
}

void CHost::SetChannel(const std::string& strChannelId, int32_t iChannelNumber, std::set<std::string> setRights)
{
    m_pState->groups.pTree->mapChannels.With(
        [&](auto& map) {
            map[strChannelId] = {iChannelNumber, std::move(setRights)};
        });
}

void CHost::SetTimeZone(const Dorvik::MultiTimeZoneInfo& struZone)
{
    m_pState->struZone.Set(struZone);
}

void CHost::AfterNextLoopPost(std::function<void()> action)
{
    m_pState->afterNextLoopPost.With([&](auto& next) { next = std::move(action); });
}

void CHost::AfterNextPoolPost(std::function<void()> action)
{
    m_pState->afterNextPoolPost.With([&](auto& next) { next = std::move(action); });
}

void CHost::DuringNextDeviceInfo(std::function<void()> action)
{
    m_pState->groups.pTree->duringNextDeviceInfo.With([&](auto& next) { next = std::move(action); });
}

void CHost::SetCpuUseRate(int32_t iPercent)
{
    m_pState->iCpuUseRate = iPercent;
}

void CHost::SetVideoConfig(const Talmer::VideoConfigInfo& struConfig)
{
    m_pState->config.video.struInfo.Set(struConfig);
}

void CHost::SetFileStorageConfig(const Talmer::FileStorageConfigInfo& struConfig)
{
    m_pState->config.fileStorage.struInfo.Set(struConfig);
}

void CHost::SetLoginType(int32_t iLoginType)
{
    m_pState->users.pLogin->iLoginType = iLoginType;
}

void CHost::NotifyVideoConfig(int32_t iChangedItem)
{
    m_pState->config.video.Notify(&Talmer::IVideoConfigObserver::UpdateVideoConfig, iChangedItem);
}

void CHost::NotifyFileStorageConfig(int32_t iChangedItem)
{
    m_pState->config.fileStorage.Notify(&Talmer::IFileStorageConfigObserver::UpdateLocalStorageConfig, iChangedItem);
}

void CHost::PushLoginState(int32_t iType, const void* pPayload)
{
    const Brennic::LoginStateMessage struMessage{iType, {}, pPayload};
    m_pState->users.pLogin->Notify(&Brennic::ILoginManagerObserver::NotifyLoginState, struMessage);
}

} // namespace StandIn
