// A session's beginning and end, the host's settings, its notifications, and the values that it only keeps.

#include "Playback/Playback.h"

namespace Kelvane
{

CPlayback::CPlayback(int32_t iObjectHandle, int32_t iSdkHandle)
    : CPostingObject("CPlayback", iObjectHandle), m_iSdkHandle(iSdkHandle),
      m_pInfo(boost::make_shared<CPlaybackInfo>(iObjectHandle))
{
}

int32_t CPlayback::Init(const ResourceManagerList& vecManagers, Dorvik::IGroupManager* pGroupManager,
                        Talmer::ILocalConfig* pLocalConfig, norv::NTimerMgr* pTimerMgr)
{
    if (pGroupManager == nullptr || pLocalConfig == nullptr || pTimerMgr == nullptr)
    {
        return ResultCode::Refused;
    }
    m_pIGroupManager = pGroupManager;
    m_pTimerMgr = pTimerMgr;

    m_pIUserManager.Set(FindUserManager(vecManagers));
    if (const auto pLoginManager = FindLoginManager(m_pIUserManager.Get(), m_iSdkHandle))
    {
        pLoginManager->AddObserver(this);
    }

    m_pILocalConfig.Set(pLocalConfig);
    InitLocalConfig();

    const norv::NMutexGuard lock(m_mutexTimer);
    m_pTimer = new CPlaybackTimer(this, pTimerMgr);
    return ResultCode::Ok;
}

void CPlayback::InitLocalConfig()
{
    if (Talmer::IVideoConfig* pConfig = FindVideoConfig(m_pILocalConfig.Get()))
    {
        pConfig->AddObserver(this);
        Talmer::VideoConfigInfo struConfig;
        pConfig->GetVideoConfig(struConfig);
        m_pInfo->SetVideoConfig(struConfig);
    }
    if (Talmer::IFileStorageConfig* pConfig = FindFileStorageConfig(m_pILocalConfig.Get()))
    {
        pConfig->AddObserver(this);
        Talmer::FileStorageConfigInfo struConfig;
        pConfig->GetFileStorageConfig(struConfig);
        m_pInfo->SetFileStorageField9(struConfig.iField9);
    }
}

int32_t CPlayback::UnInit()
{
    StopForHost(KELVANE_HERE);
    EndBitRateTimer();

    Talmer::ILocalConfig* pLocalConfig = m_pILocalConfig.Release();
    if (Talmer::IVideoConfig* pConfig = FindVideoConfig(pLocalConfig))
    {
        pConfig->RemoveObserver(this);
    }
    if (Talmer::IFileStorageConfig* pConfig = FindFileStorageConfig(pLocalConfig))
    {
        pConfig->RemoveObserver(this);
    }
    if (const auto pLoginManager = FindLoginManager(m_pIUserManager.Release(), m_iSdkHandle))
    {
        pLoginManager->RemoveObserver(this);
    }

    RegisterCallBack(nullptr, nullptr);
    RegisterMediaCallBack(nullptr, nullptr);
    RegisterDataCallBack(nullptr, nullptr);
    return ResultCode::Ok;
}

void CPlayback::UpdateLocalStorageConfig(const int32_t* pChangedItem)
{
    const auto struConfig = ReadFileStorageConfig(m_pILocalConfig.Get());
    if (struConfig && pChangedItem != nullptr && *pChangedItem == Talmer::FileStorageConfigItem::Field9)
    {
        m_pInfo->SetFileStorageField9(struConfig->iField9);
    }
}

void CPlayback::UpdateVideoConfig(const int32_t* pChangedItem)
{
    const auto struConfig = ReadVideoConfig(m_pILocalConfig.Get());
    if (struConfig && pChangedItem != nullptr)
    {
        m_pInfo->UpdateVideoConfig(*pChangedItem, *struConfig);
    }
}

CPlayback::Param CPlayback::MakeParam(int32_t iResult, int32_t iEvent) const
{
    Param struParam;
    struParam.iObjectHandle = m_iObjectHandle;
    struParam.iEvent = iEvent;
    struParam.iResult = iResult;
    return struParam;
}

CPlayback::Param CPlayback::MakeParamWithExtraInfo(int32_t iResult, int32_t iEvent)
{
    Param struParam = MakeParam(iResult, iEvent);
    const norv::NMutexGuard lock(m_mutexOptions);
    struParam.bHasExtraInfo = m_struOptions.bHasExtraInfo;
    struParam.strExtraInfo = m_struOptions.strExtraInfo;
    return struParam;
}

void CPlayback::NotifyPlaybackEvent(int32_t iResult, int32_t iEvent)
{
    AddToMessageLoopForUI(MakeParamWithExtraInfo(iResult, iEvent));
}

void CPlayback::NotifyPlaybackEventWithChannel(int32_t iResult, int32_t iEvent)
{
    Param struParam = MakeParamWithExtraInfo(iResult, iEvent);
    struParam.strChannelId = m_pInfo->GetChannelId();
    AddToMessageLoopForUI(std::move(struParam));
}

CPlayback::Options CPlayback::GetOptions()
{
    const norv::NMutexGuard lock(m_mutexOptions);
    return m_struOptions;
}

void CPlayback::SetStreamParamByTime(const std::string& strChannelId, uint64_t nDisplayValue,
                                     const PlaybackByTimeParam& struParam)
{
    m_pInfo->SetByTimeSource(strChannelId, nDisplayValue, struParam);
}

void CPlayback::SetStreamParamByFile(const std::string& strChannelId, uint64_t nDisplayValue,
                                     const PlaybackFileParam& struParam)
{
    m_pInfo->SetByFileSource(strChannelId, nDisplayValue, struParam);
}

void CPlayback::UpdateLastFileTime(int64_t tBeginTime, int64_t tEndTime)
{
    m_pInfo->SetByFileRange(tBeginTime, tEndTime);
}

void CPlayback::SetLocalPlaybackParam(uint64_t nDisplayValue, const LocalPlaybackParam& struParam)
{
    m_pInfo->SetLocalFileSource(nDisplayValue, struParam);
}

void CPlayback::SetPlayStartOption(uint32_t iOption1, uint32_t iOption2)
{
    const norv::NMutexGuard lock(m_mutexOptions);
    m_struOptions.iStartOption1 = iOption1;
    m_struOptions.iStartOption2 = iOption2;
}

bool CPlayback::SetInitPlayFlag(uint8_t bFlag)
{
    const norv::NMutexGuard lock(m_mutexOptions);
    m_struOptions.bStartOptionFlag = bFlag;
    return true;
}

bool CPlayback::IsPlaying()
{
    return SessionId() != 0;
}

double CPlayback::GetPlayBitRate()
{
    return m_pInfo->GetBitRate();
}

uint8_t CPlayback::IsRecording()
{
    return m_pInfo->IsRecording() ? 1 : 0;
}

int32_t CPlayback::IsDst()
{
    return m_pInfo->GetDst();
}

void CPlayback::UpdateDstFlag()
{
    m_pInfo->SetDst(m_bDst ? 1 : 0);
}

void CPlayback::GetPlaybackFileIndex(uint32_t* pFileIndex, uint32_t* pSetIndex)
{
    if (pFileIndex != nullptr && pSetIndex != nullptr)
    {
        const PlayPosition struPosition = m_pInfo->GetPlayPosition();
        *pFileIndex = static_cast<uint32_t>(struPosition.iCurFileIndex);
        *pSetIndex = static_cast<uint32_t>(struPosition.iCurFileCount);
    }
}

std::string CPlayback::GetChannelId()
{
    return m_pInfo->GetChannelId();
}

uint32_t CPlayback::GetExtraState()
{
    return m_pInfo->GetExtraState();
}

bool CPlayback::GetLastPlaybackFileParam(PlaybackFileParam* pParam)
{
    if (pParam == nullptr)
    {
        return false;
    }
    const norv::NMutexGuard lock(m_mutexRecordList);
    *pParam = m_struFileParam;
    return true;
}

} // namespace Kelvane
