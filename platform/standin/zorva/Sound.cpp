#include "Settings.h"

#include <ZORVA/Sound.h>

using namespace StandIn;

int32_t ZORVA_OpenSound(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return ServeStore(__func__, &SessionSettings::bSoundOpen, true, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_CloseSound(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return ServeStore(__func__, &SessionSettings::bSoundOpen, false, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_IsOpenSoundState(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pState)
{
    return ServeRead(__func__, &SessionSettings::bSoundOpen, iSdkHandle, iMediaSessionId, pState);
}

int32_t ZORVA_GetVolume(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pVolume)
{
    return ServeRead(__func__, &SessionSettings::iVolume, iSdkHandle, iMediaSessionId, pVolume);
}

int32_t ZORVA_SetVolume(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iVolume)
{
    return ServeStore(__func__, &SessionSettings::iVolume, static_cast<int32_t>(iVolume), iSdkHandle, iMediaSessionId,
                      iVolume);
}

int32_t ZORVA_SetAudioChannelState(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iChannel, uint8_t bState)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iChannel, bState);
}
