#include "Files.h"
#include "Shared.h"

#include <StandIn/Streams.h>
#include <ZORVA/Playback.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace StandIn;

namespace
{

CStreams& Streams()
{
    return CPlatform::Current().Service<CStreams>();
}

/// A call that needs an open stream.
CPlatform::Proceed OnStream(
    int32_t iMediaSessionId, std::function<void(Stream&)> change = [](Stream&) {})
{
    return [iMediaSessionId, change = std::move(change)] { return Streams().Change(iMediaSessionId, change); };
}

/// As a real number, which cannot overflow whatever the times are.
double SecondsBetween(int64_t tFrom, int64_t tTo)
{
    return static_cast<double>(tTo) - static_cast<double>(tFrom);
}

int64_t WholeSeconds(const Stream& struStream)
{
    return static_cast<int64_t>(std::fmin(struStream.dPosition, INT32_MAX));
}

/// A stream that stands at the start of its range, or backwards at the end.
Stream MakeStream(const PlaybackCallbacks& struCallbacks, int64_t tBeginTime, int64_t tEndTime, bool bBackward)
{
    Stream struStream;
    struStream.struCallbacks = struCallbacks;
    struStream.tBeginTime = tBeginTime;
    struStream.dLength = std::max(SecondsBetween(tBeginTime, tEndTime), 0.0);
    struStream.dPosition = bBackward ? struStream.dLength : 0;
    struStream.bBackward = bBackward;
    return struStream;
}

/// A device plays no further than the end of one recording, and says so in its answer.
std::pair<int64_t, int64_t> AnswerRange(const PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer* pAnswer)
{
    if (struRecord.iRecordSource == DeviceSource && pAnswer != nullptr)
    {
        const auto vecFound =
            Recordings().Find(struRecord.szChannelId, DeviceSource, struRecord.tPlayTime, struRecord.tPlayTime);
        if (!vecFound.empty())
        {
            pAnswer->tBeginTime = std::max(struRecord.tBeginTime, vecFound.back().tBeginTime);
            pAnswer->tEndTime = std::min(struRecord.tEndTime, vecFound.back().tEndTime);
            return {pAnswer->tBeginTime, pAnswer->tEndTime};
        }
    }
    return {struRecord.tBeginTime, struRecord.tEndTime};
}

Stream MakeStream(const PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer* pAnswer)
{
    const auto [tBeginTime, tEndTime] = AnswerRange(struRecord, pAnswer);
    Stream struStream = MakeStream(struRecord.struCallbacks, tBeginTime, tEndTime, struRecord.iBackPlay != 0);
    if (tBeginTime < struRecord.tPlayTime && struRecord.tPlayTime <= tEndTime)
    {
        struStream.MoveTo(SecondsBetween(tBeginTime, struRecord.tPlayTime));
    }
    return struStream;
}

/// A cloud file is started by the offsets of the play time and of its end from its own begin. Its stream counts from
/// that begin, as its seeks do, and starts at the play time.
Stream MakeStream(const PlaybackByFileStartRecord& struRecord)
{
    const bool bBackward = struRecord.iBackPlay != 0;
    if (struRecord.iRecordSource != CloudSource && struRecord.iRecordSource != CloudExSource)
    {
        return MakeStream(struRecord.struCallbacks, struRecord.tBeginTime, struRecord.tEndTime, bBackward);
    }
    Stream struStream = MakeStream(struRecord.struCallbacks, 0, struRecord.tEndTime, bBackward);
    if (struRecord.tBeginTime > 0)
    {
        struStream.MoveTo(static_cast<double>(struRecord.tBeginTime));
    }
    return struStream;
}

int32_t Start(int32_t iMediaSessionId, const Stream& struStream)
{
    Streams().Play(iMediaSessionId, struStream);
    return ZORVA_OK;
}

int32_t StartLocalFile(int32_t iMediaSessionId, const LocalFileStartRecord& struRecord)
{
    Stream struStream = MakeStream(struRecord.struCallbacks, 0, CStreams::LocalFileSeconds, false);
    struStream.bLocal = true;
    return FileExists(struRecord.szFilePath) ? Start(iMediaSessionId, struStream) : PlatformError::NotFound;
}

int32_t Continue(int32_t iMediaSessionId, Stream struNext)
{
    const std::optional<Stream> struRunning = Streams().Find(iMediaSessionId);
    if (!struRunning)
    {
        return PlatformError::NotFound;
    }
    struNext.dSpeed = struRunning->dSpeed;
    struNext.bPaused = struRunning->bPaused;
    struNext.iBytes = struRunning->iBytes;
    return Start(iMediaSessionId, struNext);
}

double SpeedOf(int32_t iSpeed)
{
    return std::fabs(static_cast<double>(iSpeed) / ZORVA_NORMAL_SPEED);
}

} // namespace

int32_t ZORVA_StartPlaybackByTimeEx(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                    int32_t iMediaSessionId, PlaybackStartAnswer* pAnswer, void* pReserved)
{
    return CPlatform::Serve(
        __func__, [&] { return Start(iMediaSessionId, MakeStream(*pRecord, pAnswer)); }, iSdkHandle, pRecord,
        iMediaSessionId, pAnswer, pReserved);
}

int32_t ZORVA_StartPlaybackByTimeEx2(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                     int32_t iMediaSessionId, PlaybackStartAnswerEx* pAnswerEx,
                                     PlaybackStartAnswer* pAnswer)
{
    return CPlatform::Serve(
        __func__, [&] { return Start(iMediaSessionId, MakeStream(*pRecord, pAnswer)); }, iSdkHandle, pRecord,
        iMediaSessionId, pAnswerEx, pAnswer);
}

int32_t ZORVA_StartPlaybackByFileEx(int32_t iSdkHandle, const PlaybackByFileStartRecord* pRecord,
                                    int32_t iMediaSessionId, void* pReserved)
{
    const Stream struStream = MakeStream(*pRecord);
    return CPlatform::Serve(
        __func__, [&] { return Start(iMediaSessionId, struStream); }, iSdkHandle, pRecord, iMediaSessionId, pReserved);
}

int32_t ZORVA_StartPlaybackByLocalFileEx(int32_t iSdkHandle, const LocalFileStartRecord* pRecord,
                                         int32_t iMediaSessionId, void* pReserved)
{
    return CPlatform::Serve(
        __func__, [&] { return StartLocalFile(iMediaSessionId, *pRecord); }, iSdkHandle, pRecord, iMediaSessionId,
        pReserved);
}

int32_t ZORVA_ContinuePlaybackByTime(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                     int32_t iMediaSessionId, PlaybackStartAnswer* pAnswer)
{
    return CPlatform::Serve(
        __func__, [&] { return Continue(iMediaSessionId, MakeStream(*pRecord, pAnswer)); }, iSdkHandle, pRecord,
        iMediaSessionId, pAnswer);
}

int32_t ZORVA_ContinuePlaybackByTimeEx(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                       int32_t iMediaSessionId, PlaybackStartAnswer* pAnswer,
                                       PlaybackStartAnswerEx* pAnswerEx)
{
    return CPlatform::Serve(
        __func__, [&] { return Continue(iMediaSessionId, MakeStream(*pRecord, pAnswer)); }, iSdkHandle, pRecord,
        iMediaSessionId, pAnswer, pAnswerEx);
}

int32_t ZORVA_SetDecode(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iDecodeMode)
{
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId), iSdkHandle, iMediaSessionId, iDecodeMode);
}

int32_t ZORVA_EnableLargePicAdjustment(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iValue)
{
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId), iSdkHandle, iMediaSessionId, iValue);
}

int32_t ZORVA_StopMediaPlayback(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    const auto change = [](Stream& struStream) { struStream.bHalted = !struStream.bLocal; };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_StopPlaybackEx(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return CPlatform::Serve(
        __func__, [&] { return Streams().Release(iMediaSessionId, false); }, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_StopPlayback(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return CPlatform::Serve(
        __func__, [&] { return Streams().Release(iMediaSessionId, true); }, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_PlaybackSeek(int32_t iSdkHandle, int32_t iMediaSessionId, const PlaybackSeekRecord* pRecord)
{
    const auto change = [&](Stream& struStream)
    {
        struStream.MoveTo(static_cast<double>(pRecord->tOffset));
        struStream.dSpeed = SpeedOf(pRecord->iSpeed);
        struStream.bBackward = pRecord->iBack != 0;
    };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId, pRecord);
}

int32_t ZORVA_PlaybackPause(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    const auto change = [&](Stream& struStream) { struStream.bPaused = true; };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_PlaybackResume(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    const auto change = [&](Stream& struStream) { struStream.bPaused = false; };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_PlaybackFrameStep(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, &Stream::StepFrame), iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_SetPlaybackSpeed(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iSpeed)
{
    const auto change = [&](Stream& struStream) { struStream.dSpeed = SpeedOf(iSpeed); };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId, iSpeed);
}

int32_t ZORVA_GetPlayedTime(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t* pTime)
{
    const auto read = [&](const Stream& struStream) { *pTime = WholeSeconds(struStream); };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, read), iSdkHandle, iMediaSessionId, pTime);
}

int32_t ZORVA_GetFrameTime(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t* pTime)
{
    const auto read = [&](const Stream& struStream)
    { *pTime = std::min(struStream.tBeginTime, INT64_MAX - INT32_MAX) + WholeSeconds(struStream); };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, read), iSdkHandle, iMediaSessionId, pTime);
}

int32_t ZORVA_GetFrameDataLen(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t* pBytes)
{
    const auto read = [&](const Stream& struStream) { *pBytes = struStream.iBytes; };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, read), iSdkHandle, iMediaSessionId, pBytes);
}

int32_t ZORVA_SetLocalPlaybackDirection(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iDirection)
{
    const auto change = [&](Stream& struStream) { struStream.bBackward = iDirection != 0; };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId, iDirection);
}

int32_t ZORVA_SetLocalPlaybackPos(int32_t iSdkHandle, int32_t iMediaSessionId, float fPosition)
{
    const auto change = [&](Stream& struStream) { struStream.MoveTo(fPosition * struStream.dLength); };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, change), iSdkHandle, iMediaSessionId, fPosition);
}

int32_t ZORVA_GetLocalPlaybackPos(int32_t iSdkHandle, int32_t iMediaSessionId, float* pPosition)
{
    const auto read = [&](const Stream& struStream)
    { *pPosition = struStream.dLength > 0 ? static_cast<float>(struStream.dPosition / struStream.dLength) : 0; };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, read), iSdkHandle, iMediaSessionId, pPosition);
}

int32_t ZORVA_GetLocalPlaybackStartEndTime(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t* pBeginTime,
                                           uint32_t* pEndTime)
{
    const auto read = [&](const Stream&)
    {
        *pBeginTime = 0;
        *pEndTime = CStreams::LocalFileSeconds;
    };
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId, read), iSdkHandle, iMediaSessionId, pBeginTime,
                            pEndTime);
}

int32_t ZORVA_GetLocalPlaybackFileTime(int32_t iSdkHandle, int32_t iMediaSessionId, void* pFileTime)
{
    return CPlatform::Serve(__func__, OnStream(iMediaSessionId), iSdkHandle, iMediaSessionId, pFileTime);
}
