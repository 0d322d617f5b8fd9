// Groups of playbacks that run in step. The platform keeps a group; the session keeps nothing of it.

#include "Playback/Playback.h"
#include "Playback/Speed.h"

#include <ZORVA/SyncPlayback.h>

namespace Kelvane
{

int64_t CPlayback::OpenPlayGroup()
{
    KELVANE_LOG(Info, "SyncPlayback ZORVA_OpenSyncPlayback mediasessionID:%d", SessionId());
    int64_t nGroup = 0;
    CallPlatform(ZORVA_OpenSyncPlayback, &nGroup);
    return nGroup;
}

bool CPlayback::SetMultiPlayGroup(uint64_t nGroup)
{
    AddSetMultiToMessageLoopForPlayBackRestSDK({nGroup});
    return true;
}

void CPlayback::AddSetMultiToMessageLoopForPlayBackRestSDK(const PlaybackSetMultiReq& struReq)
{
    m_streamQueue.Post(m_nRun, BindTask(&CPlayback::SetMultiMessageLoopCallbackForSDK, struReq));
}

void CPlayback::SetMultiMessageLoopCallbackForSDK(const PlaybackSetMultiReq& struReq)
{
    if (struReq.nGroup != 0)
    {
        KELVANE_LOG(Info, "SyncPlayback ZORVA_AddToSyncPlayback mediasessionID=%d,synHandle = %p", SessionId(),
                    reinterpret_cast<void*>(struReq.nGroup)); // NOLINT(performance-no-int-to-ptr)
        CallPlatform(ZORVA_AddToSyncPlayback, static_cast<int64_t>(struReq.nGroup));
    }
    else
    {
        KELVANE_LOG(Info, "SyncPlayback ZORVA_DelFromSyncPlayback mediasessionID=%d", SessionId());
        CallPlatform(ZORVA_DelFromSyncPlayback, 0);
    }
}

bool CPlayback::DelFromPlayGroup(int64_t nGroup)
{
    KELVANE_LOG(Info, "SyncPlayback DelFromPlayGroup mediasessionID=%d", SessionId());
    return CallPlatform(ZORVA_DelFromSyncPlayback, nGroup) == ZORVA_OK;
}

bool CPlayback::SetPlayGroupDirection(int64_t nGroup, uint32_t iDirection)
{
    return CallPlatform(ZORVA_SetSyncPlaybackDirection, nGroup, iDirection) == ZORVA_OK;
}

bool CPlayback::SetPlayGroupSpeed(int64_t nGroup, float fSpeed)
{
    // A group is sent the speed itself, but no more than a single playback could be sent.
    return CallPlatform(ZORVA_SetSyncPlaybackSpeed, nGroup, static_cast<float>(HoldSpeed(fSpeed))) == ZORVA_OK;
}

bool CPlayback::PausePlayGroup(int64_t nGroup, int32_t iPause)
{
    return CallPlatform(iPause != 0 ? ZORVA_SyncPlaybackPause : ZORVA_SyncPlaybackResume, nGroup) == ZORVA_OK;
}

bool CPlayback::StepPlayGroup(int64_t nGroup)
{
    return CallPlatform(ZORVA_SyncPlayblackFrameStep, nGroup) == ZORVA_OK;
}

bool CPlayback::ClosePlayGroup(int64_t nGroup)
{
    KELVANE_LOG(Info, "SyncPlayback ZORVA_CloseSyncPlayback mediasessionID=%d", SessionId());
    return CallPlatform(ZORVA_CloseSyncPlayback, nGroup) == ZORVA_OK;
}

} // namespace Kelvane
