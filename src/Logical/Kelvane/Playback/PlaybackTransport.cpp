// Moving and pacing a running stream.

#include "Playback/Playback.h"

#include "Frame/Bounds.h"
#include "Playback/Speed.h"

#include <algorithm>

namespace Kelvane
{
namespace
{

constexpr float LeastIFrameSpeed = 4.0F;

/// The platform seeks by an offset into the file or range being played, and wants its length as well.
void MakeRelative(PlaybackSeekParam& struParam, int64_t tBeginTime, int64_t tEndTime)
{
    struParam.tBeginTime = SaturatingSubtract(struParam.tBeginTime, tBeginTime);
    struParam.tEndTime = SaturatingSubtract(tEndTime, tBeginTime);
}

void MakeRelative(PlaybackSeekParam& struParam, const MergedRanges& vecRanges)
{
    const auto it =
        std::find_if(vecRanges.begin(), vecRanges.end(),
                     [&](const RecordFileInfo& struRange) { return Covers(struRange, struParam.tBeginTime); });
    const bool bInGap = it == vecRanges.end();
    MakeRelative(struParam, bInGap ? 0 : it->tBeginTime, bInGap ? 0 : it->tEndTime);
    if (struParam.bBack != 0 && struParam.tBeginTime == struParam.tEndTime)
    {
        --struParam.tBeginTime;
    }
}

} // namespace

int32_t CPlayback::SeekPlayback(PlaybackSeekParam& struParam)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    // The seek reaches the platform after the starts on their way, and it is measured in what plays then.
    const int32_t iRecordSource = m_pInfo->GetRecordSource(SourceAfterStarts());
    if (iRecordSource == RecordSource::Center)
    {
        MakeRelative(struParam, m_vecVeskRecFiles);
    }
    else if (iRecordSource == RecordSource::Device)
    {
        if (m_iPendingStarts > 0 && struParam.bBack != 0)
        {
            KELVANE_LOG(Error, "not seek when startPlayback no response");
            return ResultCode::Ok;
        }
        MakeRelative(struParam, m_struFileParam.tBeginTime, m_struFileParam.tEndTime);
        if (struParam.bPlayIFrameMode != 0)
        {
            struParam.fSpeed = std::max(struParam.fSpeed, LeastIFrameSpeed);
        }
    }
    else if (iRecordSource == RecordSource::Cloud)
    {
        const PlaybackFileParam struFile = m_pInfo->GetByFileParam();
        MakeRelative(struParam, struFile.tBeginTime, struFile.tEndTime);
    }

    KELVANE_LOG(Detail,
                "PLAYBACKSEEK seekPlay bBack is [%d], bPlayIFrameMode is [%d], fSpeed is [%f], tBeginTime is [%d], "
                "tEndTime is [%d], struFileParam.tBeginTime is [%d], struFileParam.tEndTime is [%d]",
                struParam.bBack, struParam.bPlayIFrameMode, struParam.fSpeed,
                static_cast<int32_t>(struParam.tBeginTime), static_cast<int32_t>(struParam.tEndTime),
                static_cast<int32_t>(m_struFileParam.tBeginTime), static_cast<int32_t>(m_struFileParam.tEndTime));
    AddSeekPlaybackToMessageLoopForPlayBackRestSDK(struParam);
    return ResultCode::Ok;
}

void CPlayback::AddSeekPlaybackToMessageLoopForPlayBackRestSDK(const PlaybackSeekParam& struParam)
{
    PostToStream(m_nRun, &CPlayback::SeekPlaybackMessageLoopCallbackForSDK, struParam);
}

void CPlayback::SeekPlaybackMessageLoopCallbackForSDK(RunId nRun, const PlaybackSeekParam& struParam)
{
    {
        const norv::NMutexGuard lock(m_mutexRecordList);
        if (IsStopped(nRun))
        {
            return;
        }
        m_pInfo->SetBackPlay(struParam.bBack);
    }

    PlaybackSeekRecord struRecord{};
    struRecord.tOffset = struParam.tBeginTime;
    struRecord.tLength = struParam.tEndTime;
    struRecord.iSpeed = ScaleSpeed(struParam.fSpeed);
    struRecord.iBack = struParam.bBack != 0 ? 1 : 0;
    struRecord.bPlayIFrameMode = struParam.bPlayIFrameMode;
    if (CallPlatform(ZORVA_PlaybackSeek, &struRecord) == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_PlaybackSeek Success, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    else
    {
        KELVANE_LOG(Error, "ZORVA_PlaybackSeek failed, m_iObjectHandle [%d]", m_iObjectHandle);
    }
}

int32_t CPlayback::PausePlayback()
{
    PauseBitRateTimer();
    const int32_t iResult = CallPlatform(ZORVA_PlaybackPause);
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_Pause Success, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    else
    {
        KELVANE_LOG(Error, "ZORVA_Pause failed, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    return iResult;
}

int32_t CPlayback::ResumePlayback()
{
    ResumeBitRateTimer();
    const int32_t iResult = CallPlatform(ZORVA_PlaybackResume);
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_Resume Success, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    else
    {
        KELVANE_LOG(Error, "ZORVA_Resume failed, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    return iResult;
}

int32_t CPlayback::PlayOneByOne()
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_PlaybackFrameStep), "ZORVA_PlayOneByOne failed! Error Code:%d");
}

int32_t CPlayback::PlayOneByOneBack()
{
    if (PlayingSource() != PlaybackSource::LocalFile)
    {
        return ResultCode::Refused;
    }
    CallPlatform(ZORVA_SetLocalPlaybackDirection, static_cast<int32_t>(PlayDirection::Backward));
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_PlaybackFrameStep), "ZORVA_PlayOneByOneBack failed! Error Code:%d");
}

int32_t CPlayback::SetPlayDirection(uint32_t iDirection)
{
    if (PlayingSource() != PlaybackSource::LocalFile)
    {
        return ResultCode::Refused;
    }
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetLocalPlaybackDirection, static_cast<int32_t>(iDirection)),
                               "ZORVA_SetLocalPlaybackDirection failed! Error Code:%d");
}

int32_t CPlayback::SetPlaybackSpeed(float fSpeed)
{
    SetPlaybackSpeedToMessageLoopForPlayBackRestSDK({SessionId()}, ScaleSpeed(fSpeed));
    return ResultCode::Ok;
}

void CPlayback::SetPlaybackSpeedToMessageLoopForPlayBackRestSDK(const PlaybackOpenSoundReq& struReq,
                                                                int32_t iScaledSpeed)
{
    m_streamQueue.Post(m_nRun, BindTask(&CPlayback::SetPlaybackSpeedMessageLoopCallbackForSDK, struReq, iScaledSpeed));
}

void CPlayback::SetPlaybackSpeedMessageLoopCallbackForSDK(const PlaybackOpenSoundReq& struReq, int32_t iScaledSpeed)
{
    KELVANE_LOG_FAILURE(ZORVA_SetPlaybackSpeed(m_iSdkHandle, struReq.iSessionId, iScaledSpeed),
                        "ZORVA_SetSpeed failed! Error Code:%d");
}

int32_t CPlayback::SetLocalPlaybackPos(float fPosition)
{
    return CallPlatform(ZORVA_SetLocalPlaybackPos, fPosition);
}

bool CPlayback::SetPlayPos(float fPosition)
{
    return SetLocalPlaybackPos(fPosition) == ZORVA_OK;
}

float CPlayback::GetLocalPlaybackPos()
{
    float fPosition = 0;
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetLocalPlaybackPos, &fPosition),
                                                "ZORVA_GetLocalPlaybackPos failed! Error Code:%d");
    return iResult == ZORVA_OK ? fPosition : static_cast<float>(iResult);
}

float CPlayback::GetPlayPos()
{
    float fPosition = 0;
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetLocalPlaybackPos, &fPosition),
                                                "ZORVA_GetLocalPlaybackPos failed! Error Code:%d");
    return iResult == ZORVA_OK ? fPosition : 0;
}

int32_t CPlayback::GetLocalPlaybackStartEndTime(uint32_t* pBeginTime, uint32_t* pEndTime)
{
    if (pBeginTime == nullptr || pEndTime == nullptr)
    {
        return ResultCode::Refused;
    }
    uint32_t iBeginTime = 0;
    uint32_t iEndTime = 0;
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetLocalPlaybackStartEndTime, &iBeginTime, &iEndTime),
                            "GetLocalPlaybackStartEndTime failed! Error Code:%d");
    *pBeginTime = iResult == ZORVA_OK ? iBeginTime : 0;
    *pEndTime = iResult == ZORVA_OK ? iEndTime : 0;
    return iResult;
}

int32_t CPlayback::GetLocalPlaybackFileTime(void* pFileTime)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetLocalPlaybackFileTime, pFileTime),
                               "GetLocalPlaybackFileTime failed! Error Code:%d");
}

bool CPlayback::GetLocalPlaybackParam(LocalPlaybackParam* pParam)
{
    if (pParam == nullptr)
    {
        return false;
    }
    *pParam = m_pInfo->GetLocalFileParam();
    return true;
}

int64_t CPlayback::GetPlayedTime()
{
    int64_t tTime = 0;
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetPlayedTime, &tTime), "ZORVA_GetPlayedTime failed! Error Code:%d");
    return iResult == ZORVA_OK ? tTime : 0;
}

int64_t CPlayback::GetFrameTime()
{
    int64_t tTime = 0;
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetFrameTime, &tTime), "ZORVA_GetFrameTime failed! Error Code:%d");
    return iResult == ZORVA_OK ? tTime : 0;
}

} // namespace Kelvane
