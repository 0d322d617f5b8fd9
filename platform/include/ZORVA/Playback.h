#pragma once

// Starting, steering and stopping the stream of a media session.

#include <ZORVA/StartRecords.h>

#include <cstddef>
#include <cstdint>

/// What `ZORVA_MediaEventCallback` is told.
namespace ZORVA_MediaEvent
{
constexpr int32_t StreamStarted = 99;
constexpr int32_t StreamOffline = 100;
constexpr int32_t DataOver = 112; ///< All data of the range has been received; not all of it has been shown.
constexpr int32_t SeekNetChange = 120;
} // namespace ZORVA_MediaEvent

/// What `ZORVA_LocalEventCallback` is told.
namespace ZORVA_LocalEvent
{
constexpr int32_t Event107 = 107;
constexpr int32_t Event108 = 108;
constexpr int32_t Event109 = 109;
} // namespace ZORVA_LocalEvent

/// The codes with which the answer to a start refuses it, whatever the call's result.
namespace ZORVA_StartRefusal
{
constexpr int32_t First = 20431;
constexpr int32_t Last = 20434;
constexpr int32_t EndsStream = 20434; ///< In answer to `ZORVA_ContinuePlaybackByTimeEx`.
} // namespace ZORVA_StartRefusal

/// Only the platform knows what these mean, so they are named for their numbers.
namespace ZORVA_DecodeMode
{
constexpr int32_t Mode0 = 0;
constexpr int32_t Mode2 = 2;
} // namespace ZORVA_DecodeMode

/// Normal speed, where a speed is a whole number.
constexpr int32_t ZORVA_NORMAL_SPEED = 1024;

struct PlaybackStartAnswer
{
    uint8_t byReserved1[8];
    int64_t tBeginTime; ///< The range that will be played; 0 when the platform does not say.
    int64_t tEndTime;
    uint8_t byReserved2[68];
    int32_t iCode;
    uint8_t byReserved3[1304];
};
static_assert(sizeof(PlaybackStartAnswer) == 1400);
static_assert(offsetof(PlaybackStartAnswer, tBeginTime) == 8);
static_assert(offsetof(PlaybackStartAnswer, tEndTime) == 16);
static_assert(offsetof(PlaybackStartAnswer, iCode) == 92);

/// The further answer for devices of type 9.
struct PlaybackStartAnswerEx
{
    uint8_t byReserved1[68];
    int32_t iCode;
    uint8_t byReserved2[1328];
};
static_assert(sizeof(PlaybackStartAnswerEx) == 1400);
static_assert(offsetof(PlaybackStartAnswerEx, iCode) == 68);

/// A stream from a file on the local disk.
struct LocalFileStartRecord
{
    PlaybackCallbacks struCallbacks;
    uint64_t nDisplayValue;
    int32_t iDecodeMode;
    char szFilePath[1024];
    uint8_t byReserved1[140];
    uint32_t iStartOption1;
    uint32_t iStartOption2;
    uint8_t byReserved2[136];
};
static_assert(sizeof(LocalFileStartRecord) == 1712);
static_assert(offsetof(LocalFileStartRecord, struCallbacks) == 0);
static_assert(offsetof(LocalFileStartRecord, nDisplayValue) == 392);
static_assert(offsetof(LocalFileStartRecord, iDecodeMode) == 400);
static_assert(offsetof(LocalFileStartRecord, szFilePath) == 404);
static_assert(offsetof(LocalFileStartRecord, iStartOption1) == 1568);
static_assert(offsetof(LocalFileStartRecord, iStartOption2) == 1572);

struct PlaybackSeekRecord
{
    int64_t tOffset; ///< Seconds from the begin of the file or range being played.
    int64_t tLength;
    int32_t iSpeed;
    int32_t iBack;
    uint8_t byReserved1[4];
    uint8_t bPlayIFrameMode;
    uint8_t byReserved2[3];
};
static_assert(sizeof(PlaybackSeekRecord) == 32);
static_assert(offsetof(PlaybackSeekRecord, tOffset) == 0);
static_assert(offsetof(PlaybackSeekRecord, tLength) == 8);
static_assert(offsetof(PlaybackSeekRecord, iSpeed) == 16);
static_assert(offsetof(PlaybackSeekRecord, iBack) == 20);
static_assert(offsetof(PlaybackSeekRecord, bPlayIFrameMode) == 28);

extern "C"
{
// After 0 the stream runs under the session id and calls back through its record. `pAnswer` may be null.
int32_t ZORVA_StartPlaybackByTimeEx(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                    int32_t iMediaSessionId, PlaybackStartAnswer* pAnswer, void* pReserved);
int32_t ZORVA_StartPlaybackByTimeEx2(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                     int32_t iMediaSessionId, PlaybackStartAnswerEx* pAnswerEx,
                                     PlaybackStartAnswer* pAnswer);
int32_t ZORVA_StartPlaybackByFileEx(int32_t iSdkHandle, const PlaybackByFileStartRecord* pRecord,
                                    int32_t iMediaSessionId, void* pReserved);
int32_t ZORVA_StartPlaybackByLocalFileEx(int32_t iSdkHandle, const LocalFileStartRecord* pRecord,
                                         int32_t iMediaSessionId, void* pReserved);

// The running stream goes on with another range.
int32_t ZORVA_ContinuePlaybackByTime(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                     int32_t iMediaSessionId, PlaybackStartAnswer* pAnswer);
int32_t ZORVA_ContinuePlaybackByTimeEx(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                       int32_t iMediaSessionId, PlaybackStartAnswer* pAnswer,
                                       PlaybackStartAnswerEx* pAnswerEx);

int32_t ZORVA_SetDecode(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iDecodeMode);
int32_t ZORVA_EnableLargePicAdjustment(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iValue);

/// Halts a network stream at once.
int32_t ZORVA_StopMediaPlayback(int32_t iSdkHandle, int32_t iMediaSessionId);
/// Releases a network stream, which may take a while. It can call back until then.
int32_t ZORVA_StopPlaybackEx(int32_t iSdkHandle, int32_t iMediaSessionId);
/// Stops and releases the stream of a local file.
int32_t ZORVA_StopPlayback(int32_t iSdkHandle, int32_t iMediaSessionId);

int32_t ZORVA_PlaybackSeek(int32_t iSdkHandle, int32_t iMediaSessionId, const PlaybackSeekRecord* pRecord);
int32_t ZORVA_PlaybackPause(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_PlaybackResume(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_PlaybackFrameStep(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_SetPlaybackSpeed(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iSpeed);
/// Seconds from the begin of the range being played to the current frame.
int32_t ZORVA_GetPlayedTime(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t* pTime);
int32_t ZORVA_GetFrameTime(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t* pTime);
/// The bytes that the stream has received so far.
int32_t ZORVA_GetFrameDataLen(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t* pBytes);

int32_t ZORVA_SetLocalPlaybackDirection(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iDirection);
int32_t ZORVA_SetLocalPlaybackPos(int32_t iSdkHandle, int32_t iMediaSessionId, float fPosition);
int32_t ZORVA_GetLocalPlaybackPos(int32_t iSdkHandle, int32_t iMediaSessionId, float* pPosition);
int32_t ZORVA_GetLocalPlaybackStartEndTime(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t* pBeginTime,
                                           uint32_t* pEndTime);
int32_t ZORVA_GetLocalPlaybackFileTime(int32_t iSdkHandle, int32_t iMediaSessionId, void* pFileTime);
}
