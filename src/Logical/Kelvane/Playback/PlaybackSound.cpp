// The sound of a playback.

#include "Playback/Playback.h"

#include <ZORVA/Sound.h>

namespace Kelvane
{

int32_t CPlayback::OpenSound()
{
    AddOpenSoundToMessageLoopForPlayBackRestSDK({SessionId()});
    return ResultCode::Ok;
}

void CPlayback::AddOpenSoundToMessageLoopForPlayBackRestSDK(const PlaybackOpenSoundReq& struReq)
{
    m_streamQueue.Post(m_nRun, BindTask(&CPlayback::OpenSoundMessageLoopCallbackForSDK, struReq));
}

void CPlayback::OpenSoundMessageLoopCallbackForSDK(const PlaybackOpenSoundReq& struReq)
{
    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_OpenSound(m_iSdkHandle, struReq.iSessionId), "ZORVA_OpenSound failed! Error Code:%d");
    NotifyPlaybackEvent(iResult, PlaybackEvent::SoundOpened);
}

int32_t CPlayback::StopSound()
{
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_CloseSound), "ZORVA_CloseSound failed! Error Code:%d");
    NotifyPlaybackEvent(iResult, PlaybackEvent::SoundClosed);
    return ResultCode::Ok;
}

int32_t CPlayback::IsOpenSound()
{
    int32_t iState = 0;
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_IsOpenSoundState, &iState),
                                                "ZORVA_IsOpenSoundState failed! Error Code:%d");
    return iResult == ZORVA_OK ? iState : 0;
}

int32_t CPlayback::GetVolume()
{
    int32_t iVolume = 0;
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetVolume, &iVolume), "ZORVA_GetVolume failed! Error Code:%d");
    return iResult == ZORVA_OK ? iVolume : 0;
}

bool CPlayback::SetVolume(uint32_t iVolume)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetVolume, iVolume), "ZORVA_SetVolume failed! Error Code:%d") ==
           ZORVA_OK;
}

bool CPlayback::SetAudioChannelState(uint32_t iChannel, uint8_t bState)
{
    return CallPlatform(ZORVA_SetAudioChannelState, iChannel, bState) == ZORVA_OK;
}

} // namespace Kelvane
