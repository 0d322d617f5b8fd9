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
    int32_t iSession, std::function<void(Stream&)> change = [](Stream&) {})
{
    return [iSession, change = std::move(change)] { return Streams().Change(iSession, change); };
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

int32_t Start(int32_t iSession, const Stream& struStream)
{
    Streams().Play(iSession, struStream);
    return ZORVA_OK;
}

int32_t StartLocalFile(int32_t iSession, const LocalFileStartRecord& struRecord)
{
    Stream struStream = MakeStream(struRecord.struCallbacks, 0, CStreams::LocalFileSeconds, false);
    struStream.bLocal = true;
    return FileExists(struRecord.szFilePath) ? Start(iSession, struStream) : PlatformError::NotFound;
}

int32_t Continue(int32_t iSession, Stream struNext)
{
    const std::optional<Stream> struRunning = Streams().Find(iSession);
    if (!struRunning)
    {
        return PlatformError::NotFound;
    }
    struNext.dSpeed = struRunning->dSpeed;
    struNext.bPaused = struRunning->bPaused;
    struNext.iBytes = struRunning->iBytes;
    return Start(iSession, struNext);
}

double SpeedOf(int32_t iSpeed)
{
    return std::fabs(static_cast<double>(iSpeed) / ZORVA_NormalSpeed);
}

} // namespace

int32_t ZORVA_StartPlaybackByTimeEx(int32_t iHandle, const PlaybackByTimeStartRecord* pRecord, int32_t iSession,
                                    PlaybackStartAnswer* pAnswer, void* pReserved)
{
    return CPlatform::Serve(
        __func__, [&] { return Start(iSession, MakeStream(*pRecord, pAnswer)); }, iHandle, pRecord, iSession, pAnswer,
        pReserved);
}

int32_t ZORVA_StartPlaybackByTimeEx2(int32_t iHandle, const PlaybackByTimeStartRecord* pRecord, int32_t iSession,
                                     PlaybackStartAnswerEx* pAnswerEx, PlaybackStartAnswer* pAnswer)
{
    return CPlatform::Serve(
        __func__, [&] { return Start(iSession, MakeStream(*pRecord, pAnswer)); }, iHandle, pRecord, iSession, pAnswerEx,
        pAnswer);
}

int32_t ZORVA_StartPlaybackByFileEx(int32_t iHandle, const PlaybackByFileStartRecord* pRecord, int32_t iSession,
                                    void* pReserved)
{
    const Stream struStream =
        MakeStream(pRecord->struCallbacks, pRecord->tBeginTime, pRecord->tEndTime, pRecord->iBackPlay != 0);
    return CPlatform::Serve(
        __func__, [&] { return Start(iSession, struStream); }, iHandle, pRecord, iSession, pReserved);
}

int32_t ZORVA_StartPlaybackByLocalFileEx(int32_t iHandle, const LocalFileStartRecord* pRecord, int32_t iSession,
                                         void* pReserved)
{
    return CPlatform::Serve(
        __func__, [&] { return StartLocalFile(iSession, *pRecord); }, iHandle, pRecord, iSession, pReserved);
}

int32_t ZORVA_ContinuePlaybackByTime(int32_t iHandle, const PlaybackByTimeStartRecord* pRecord, int32_t iSession,
                                     PlaybackStartAnswer* pAnswer)
{
    return CPlatform::Serve(
        __func__, [&] { return Continue(iSession, MakeStream(*pRecord, pAnswer)); }, iHandle, pRecord, iSession,
        pAnswer);
}

int32_t ZORVA_ContinuePlaybackByTimeEx(int32_t iHandle, const PlaybackByTimeStartRecord* pRecord, int32_t iSession,
                                       PlaybackStartAnswer* pAnswer, PlaybackStartAnswerEx* pAnswerEx)
{
    return CPlatform::Serve(
        __func__, [&] { return Continue(iSession, MakeStream(*pRecord, pAnswer)); }, iHandle, pRecord, iSession,
        pAnswer, pAnswerEx);
}

int32_t ZORVA_SetDecode(int32_t iHandle, int32_t iSession, int32_t iDecodeMode)
{
    return CPlatform::Serve(__func__, OnStream(iSession), iHandle, iSession, iDecodeMode);
}

int32_t ZORVA_EnableLargePicAdjustment(int32_t iHandle, int32_t iSession, int32_t iValue)
{
    return CPlatform::Serve(__func__, OnStream(iSession), iHandle, iSession, iValue);
}

int32_t ZORVA_StopMediaPlayback(int32_t iHandle, int32_t iSession)
{
    const auto change = [](Stream& struStream) { struStream.bHalted = !struStream.bLocal; };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession);
}

int32_t ZORVA_StopPlaybackEx(int32_t iHandle, int32_t iSession)
{
    return CPlatform::Serve(
        __func__, [&] { return Streams().Release(iSession, false); }, iHandle, iSession);
}

int32_t ZORVA_StopPlayback(int32_t iHandle, int32_t iSession)
{
    return CPlatform::Serve(
        __func__, [&] { return Streams().Release(iSession, true); }, iHandle, iSession);
}

int32_t ZORVA_PlaybackSeek(int32_t iHandle, int32_t iSession, const PlaybackSeekRecord* pRecord)
{
    const auto change = [&](Stream& struStream)
    {
        struStream.MoveTo(static_cast<double>(pRecord->tOffset));
        struStream.dSpeed = SpeedOf(pRecord->iSpeed);
        struStream.bBackward = pRecord->iBack != 0;
    };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession, pRecord);
}

int32_t ZORVA_PlaybackPause(int32_t iHandle, int32_t iSession)
{
    const auto change = [&](Stream& struStream) { struStream.bPaused = true; };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession);
}

int32_t ZORVA_PlaybackResume(int32_t iHandle, int32_t iSession)
{
    const auto change = [&](Stream& struStream) { struStream.bPaused = false; };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession);
}

int32_t ZORVA_PlaybackFrameStep(int32_t iHandle, int32_t iSession)
{
    return CPlatform::Serve(__func__, OnStream(iSession, &Stream::StepFrame), iHandle, iSession);
}

int32_t ZORVA_SetPlaybackSpeed(int32_t iHandle, int32_t iSession, int32_t iSpeed)
{
    const auto change = [&](Stream& struStream) { struStream.dSpeed = SpeedOf(iSpeed); };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession, iSpeed);
}

int32_t ZORVA_GetPlayedTime(int32_t iHandle, int32_t iSession, int64_t* pTime)
{
    const auto read = [&](const Stream& struStream) { *pTime = WholeSeconds(struStream); };
    return CPlatform::Serve(__func__, OnStream(iSession, read), iHandle, iSession, pTime);
}

int32_t ZORVA_GetFrameTime(int32_t iHandle, int32_t iSession, int64_t* pTime)
{
    const auto read = [&](const Stream& struStream)
    { *pTime = std::min(struStream.tBeginTime, INT64_MAX - INT32_MAX) + WholeSeconds(struStream); };
    return CPlatform::Serve(__func__, OnStream(iSession, read), iHandle, iSession, pTime);
}

int32_t ZORVA_GetFrameDataLen(int32_t iHandle, int32_t iSession, uint32_t* pBytes)
{
    const auto read = [&](const Stream& struStream) { *pBytes = struStream.iBytes; };
    return CPlatform::Serve(__func__, OnStream(iSession, read), iHandle, iSession, pBytes);
}

int32_t ZORVA_SetLocalPlaybackDirection(int32_t iHandle, int32_t iSession, int32_t iDirection)
{
    const auto change = [&](Stream& struStream) { struStream.bBackward = iDirection != 0; };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession, iDirection);
}

int32_t ZORVA_SetLocalPlaybackPos(int32_t iHandle, int32_t iSession, float fPosition)
{
    const auto change = [&](Stream& struStream) { struStream.MoveTo(fPosition * struStream.dLength); };
    return CPlatform::Serve(__func__, OnStream(iSession, change), iHandle, iSession, fPosition);
}

int32_t ZORVA_GetLocalPlaybackPos(int32_t iHandle, int32_t iSession, float* pPosition)
{
    const auto read = [&](const Stream& struStream)
    { *pPosition = struStream.dLength > 0 ? static_cast<float>(struStream.dPosition / struStream.dLength) : 0; };
    return CPlatform::Serve(__func__, OnStream(iSession, read), iHandle, iSession, pPosition);
}

int32_t ZORVA_GetLocalPlaybackStartEndTime(int32_t iHandle, int32_t iSession, uint32_t* pBeginTime, uint32_t* pEndTime)
{
    const auto read = [&](const Stream&)
    {
        *pBeginTime = 0;
        *pEndTime = CStreams::LocalFileSeconds;
    };
    return CPlatform::Serve(__func__, OnStream(iSession, read), iHandle, iSession, pBeginTime, pEndTime);
}

int32_t ZORVA_GetLocalPlaybackFileTime(int32_t iHandle, int32_t iSession, void* pFileTime)
{
    return CPlatform::Serve(__func__, OnStream(iSession), iHandle, iSession, pFileTime);
}
