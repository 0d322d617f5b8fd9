// The stop sequence and the final release.

#include "Playback/Playback.h"

#include <utility>

namespace Kelvane
{

int32_t CPlayback::StopPlayback()
{
    StopForHost(KELVANE_HERE);
    return ResultCode::Ok;
}

void CPlayback::StopForHost(const LogSite& struCaller)
{
    KELVANE_LOG_AT(struCaller, Info, "stop playback MediaSessionID=%d", SessionId());
    while (!HandleStopPlayback(m_nRun))
    {
        // A stop on the pool has just ended the run, but may not have halted the stream yet, as the host expects.
    }
    ReleasePictureWorker();
}

bool CPlayback::HandleStopPlayback(RunId nRun)
{
    const std::optional<StreamKinds> struKinds = EndRun(nRun);
    if (!struKinds)
    {
        return false;
    }

    PauseBitRateTimer();
    StopCapturePicture();
    if (const RecordingId nRecording = m_pInfo->GetRecording(); nRecording != NoRecording)
    {
        StopRecord(nRecording);
    }

    const PlaybackStopPlaybackReq struReq{m_iSdkHandle, SessionId(), m_pInfo->GetChannelId()};
    if (struKinds->iNetwork > 0)
    {
        CallPlatform(ZORVA_StopMediaPlayback);
        AddStopPlaybackToMessageLoopForPlayBackRestSDK(nRun, struReq);
    }
    const int32_t iLocalResult = struKinds->iLocal > 0 ? CallPlatform(ZORVA_StopPlayback) : ResultCode::Ok;
    // Of a run that started both kinds, the stream that plays is the one whose start reached the platform last. When
    // neither did, the source says, as for a session that never started: what an earlier run played has no say.
    const PlaybackSource enumLast = struKinds->enumLastToPlatform.value_or(m_pInfo->GetSource());
    const bool bLocalWasLast = struKinds->iNetwork == 0 || enumLast == PlaybackSource::LocalFile;
    DeleteP2PMappings();

    Param struParam = MakeParamWithExtraInfo(bLocalWasLast ? iLocalResult : ResultCode::Ok, PlaybackEvent::Stopped);
    struParam.strChannelId = struReq.strChannelId;
    AddToMessageLoopForUI(std::move(struParam));
    return true;
}

std::optional<CPlayback::StreamKinds> CPlayback::EndRun(RunId nRun)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    if (IsStopped(nRun))
    {
        return std::nullopt;
    }
    ++m_nRun;
    // Any later, a slow stop on the pool could erase what the host has armed for its next start.
    m_iOnceNotify.Set(0);

    // The host may have set its next source already, so that alone does not tell what is playing.
    const StreamKinds struStarted = std::exchange(m_struStartedKinds, {});
    if (struStarted.iNetwork > 0 || struStarted.iLocal > 0)
    {
        return struStarted;
    }
    const bool bLocal = m_pInfo->GetSource() == PlaybackSource::LocalFile;
    return StreamKinds{bLocal ? 0 : 1, bLocal ? 1 : 0, std::nullopt};
}

void CPlayback::AddStopPlaybackToMessageLoopForPlayBackRestSDK(RunId nRun, const PlaybackStopPlaybackReq& struReq)
{
    m_streamQueue.Post(nRun, [struReq] { StopPlaybackMessageLoopCallbackForSDK(struReq); });
}

void CPlayback::StopPlaybackMessageLoopCallbackForSDK(const PlaybackStopPlaybackReq& struReq)
{
    const int32_t iResult = ZORVA_StopPlaybackEx(struReq.iSdkHandle, struReq.iSessionId);
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_StopPlaybackEx success! iSession= %d", struReq.iSessionId);
    }
    else
    {
        KELVANE_LOG(Error, "ZORVA_StopPlaybackEx failed! iSession= %d, ErrorCode= %d", struReq.iSessionId, iResult);
    }
}

} // namespace Kelvane
