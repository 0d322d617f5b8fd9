#pragma once

// Groups of playbacks that play in step. A group's handle is never 0.

#include <ZORVA/Base.h>

#include <cstdint>

extern "C"
{
int32_t ZORVA_OpenSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t* pGroup);
int32_t ZORVA_CloseSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup);
int32_t ZORVA_AddToSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup);
/// Group 0 stands for whichever group the playback is in.
int32_t ZORVA_DelFromSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup);

int32_t ZORVA_SetSyncPlaybackDirection(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup,
                                       uint32_t iDirection);
int32_t ZORVA_SetSyncPlaybackSpeed(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup, float fSpeed);
int32_t ZORVA_SyncPlaybackPause(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup);
int32_t ZORVA_SyncPlaybackResume(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup);
int32_t ZORVA_SyncPlayblackFrameStep(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup);
}
