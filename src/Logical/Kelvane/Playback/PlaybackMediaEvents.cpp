// What the platform tells a session through the callbacks of its start record.

#include "Playback/Playback.h"

namespace Kelvane
{
namespace
{

/// What `CPlayback::OnPlayStateNotify` is told.
namespace PlayState
{
constexpr int32_t RenderOver = 0;
constexpr int32_t Push164 = 3;
} // namespace PlayState

bool IsHandledMediaEvent(int32_t iEventType)
{
    return iEventType == ZORVA_MediaEvent::StreamStarted || iEventType == ZORVA_MediaEvent::StreamOffline ||
           iEventType == ZORVA_MediaEvent::DataOver || iEventType == ZORVA_MediaEvent::SeekNetChange;
}

int32_t PlaybackEventOfLocalEvent(int32_t iEventType)
{
    switch (iEventType)
    {
    case ZORVA_LocalEvent::Event107:
        return PlaybackEvent::LocalFile107;
    case ZORVA_LocalEvent::Event108:
        return PlaybackEvent::LocalFile108;
    case ZORVA_LocalEvent::Event109:
        return PlaybackEvent::LocalFile109;
    default:
        return PlaybackEvent::None;
    }
}

} // namespace

void CPlayback::MediaEvent(int32_t iEventType, int32_t iParam, int32_t iMediaSessionId, void* pUser)
{
    GuardCallback([&] { KELVANE_LOG(Detail, "iEventType = %d, iMediaSessionID = %d", iEventType, iMediaSessionId); });
    if (IsHandledMediaEvent(iEventType))
    {
        WithLiveObject(pUser,
                       [&](CPlayback& playback) {
                           playback.AddRtspCallbackToMessageLoopForPlayBackRestSDK(iEventType, iParam, iMediaSessionId);
                       });
    }
}

void CPlayback::AddRtspCallbackToMessageLoopForPlayBackRestSDK(int32_t iEventType, int32_t iParam,
                                                               int32_t iMediaSessionId)
{
    PostToStream(m_nStreamRun, &CPlayback::RtspCallbackMessageLoopCallbackForSDK, iEventType, iParam, iMediaSessionId);
}

void CPlayback::RtspCallbackMessageLoopCallbackForSDK(RunId nRun, int32_t iEventType, int32_t iParam,
                                                      int32_t iMediaSessionId)
{
    if (iMediaSessionId == SessionId() && !IsStopped(nRun))
    {
        HandleRtspCallback(nRun, iEventType, iParam);
    }
}

void CPlayback::HandleRtspCallback(RunId nRun, int32_t iEventType, int32_t iParam)
{
    switch (iEventType)
    {
    case ZORVA_MediaEvent::StreamStarted:
        m_bRenderOver = true;
        StartBitRateTimer(nRun);
        NotifyPlaybackEventWithChannel(ResultCode::Ok, PlaybackEvent::StreamStarted);
        break;
    case ZORVA_MediaEvent::StreamOffline:
        KELVANE_LOG(Info, "Download SS Offline");
        DealOfflineMessageLoopCallbackForSDK(nRun);
        break;
    case ZORVA_MediaEvent::DataOver:
        KELVANE_LOG(Info, "Playback ReceiveDataOver");
        OnDataOverNotify(nRun);
        break;
    case ZORVA_MediaEvent::SeekNetChange:
        KELVANE_LOG(Detail, "seekcheck Seek net change %d", iParam);
        NotifyPlaybackEventWithChannel(iParam, PlaybackEvent::SeekNetChange);
        break;
    }
}

void CPlayback::DealOfflineMessageLoopCallbackForSDK(RunId nRun)
{
    if (HandleStopPlayback(nRun))
    {
        NotifyPlaybackEventWithChannel(StreamOfflineResult, PlaybackEvent::StreamOffline);
    }
}

void CPlayback::OnPlayStateNotify(int32_t iState)
{
    if (iState == PlayState::RenderOver)
    {
        NotifyPlaybackEvent(ResultCode::Ok, PlaybackEvent::RenderOver);
    }
    else if (iState == PlayState::Push164)
    {
        NotifyPlaybackEvent(ResultCode::Ok, PlaybackEvent::Push164);
    }
}

void CPlayback::MediaLocalEvent(int32_t iEventType, int32_t iMediaSessionId, int64_t nParam, void* pUser)
{
    GuardCallback([&] { KELVANE_LOG(Detail, "iEventType = %d, iMediaSessionID = %d", iEventType, iMediaSessionId); });
    const int32_t iEvent = PlaybackEventOfLocalEvent(iEventType);
    WithLiveObject(pUser,
                   [&](CPlayback& playback)
                   {
                       if (iMediaSessionId == playback.SessionId() && iEvent != PlaybackEvent::None)
                       {
                           playback.AddLocalEventToMessageLoopForPlayBackRestSDK(iEvent, nParam);
                       }
                   });
}

void CPlayback::AddLocalEventToMessageLoopForPlayBackRestSDK(int32_t iEvent, int64_t nParam)
{
    PostToPool(&CPlayback::LocalEventMessageLoopCallbackForSDK, iEvent, nParam);
}

void CPlayback::LocalEventMessageLoopCallbackForSDK(int32_t iEvent, int64_t nParam)
{
    Param struParam = MakeParam(static_cast<int32_t>(nParam), iEvent);
    struParam.strChannelId = m_pInfo->GetLocalFileParam().strId;
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::FrameInfoCallBack(int64_t, uint16_t iValue1, uint16_t iValue2, uint16_t iValue3, uint32_t iValue4,
                                  uint32_t iValue5, int64_t, int64_t, int64_t, void* pUser)
{
    WithLiveObject(pUser,
                   [&](CPlayback& playback)
                   {
                       Param struParam = playback.MakeParam(NoResult, PlaybackEvent::FrameInfo);
                       struParam.iFrameValue1 = iValue1;
                       struParam.iFrameValue2 = iValue2;
                       struParam.iFrameValue3 = iValue3;
                       struParam.iFrameValue4 = iValue4;
                       struParam.iFrameValue5 = iValue5;
                       playback.AddToMessageLoopForUI(std::move(struParam));
                   });
}

void CPlayback::DeviceStateCallBack(void* pUser, uint32_t iValue)
{
    WithLiveObject(pUser, [&](CPlayback& playback) { playback.m_pInfo->SetExtraState(iValue); });
}

void CPlayback::FrameUserDataCallBack(int32_t iValue1, int32_t iValue2, int32_t iValue3, uint8_t iValue4, void* pUser)
{
    WithLiveObject(pUser,
                   [&](CPlayback& playback)
                   {
                       const norv::NMutexGuard lock(playback.m_mutexRelay);
                       if (playback.m_pfnData != nullptr)
                       {
                           playback.m_pfnData(playback.m_iObjectHandle, iValue1, iValue2, iValue3, iValue4,
                                              playback.m_pDataUser);
                       }
                   });
}

int32_t CPlayback::RegisterDataCallBack(PlaybackDataCallback pfnCallback, void* pUser)
{
    const norv::NMutexGuard lock(m_mutexRelay);
    m_pfnData = pfnCallback;
    m_pDataUser = pUser;
    return ResultCode::Ok;
}

int32_t CPlayback::RegisterCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser)
{
    const norv::NMutexGuard lock(m_mutexOptions);
    m_struOptions.pfnUnused = pfnCallback;
    m_struOptions.pUnusedUser = pUser;
    return ResultCode::Ok;
}

int32_t CPlayback::RegisterMediaCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser)
{
    const norv::NMutexGuard lock(m_mutexOptions);
    m_struOptions.pfnMedia = pfnCallback;
    m_struOptions.pMediaUser = pUser;
    return ResultCode::Ok;
}

} // namespace Kelvane
