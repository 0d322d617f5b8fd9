#pragma once

// The sound of a playback.

#include <ZORVA/Base.h>

#include <cstdint>

extern "C"
{
int32_t ZORVA_OpenSound(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_CloseSound(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_IsOpenSoundState(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pState);
int32_t ZORVA_GetVolume(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pVolume);
int32_t ZORVA_SetVolume(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iVolume);
int32_t ZORVA_SetAudioChannelState(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iChannel, uint8_t bState);
}
