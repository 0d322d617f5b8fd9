#pragma once

// What a playback is told to play, and the functions that a host can hand it.
// Times are seconds on the timeline of the channel's device.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// Both values let every record type through. Any other value plays only the files of that `iRecordType`.
namespace PlaybackRecordType
{
constexpr int32_t Any = 0;
constexpr int32_t All = 6;
} // namespace PlaybackRecordType

namespace PlayDirection
{
constexpr uint32_t Forward = 0;
constexpr uint32_t Backward = 1;
} // namespace PlayDirection

/// A playback by time, over the files that `IPlayback::SetRecordFileSet` was given.
///
/// `tBeginTime` and `tEndTime` bound only the first start. With `bContinue`, a playback of device records then moves on
/// through the files that follow and plays each of them whole, from its begin to its end, also one that the first start
/// reached into: from 11:00 with a `tEndTime` of 12:00:30 over files of an hour each, it plays 11:00 to 12:00:30, then
/// the file of 12:00 from 12:00, and the file of 13:00. Backwards, the same holds for `tBeginTime`.
///
/// Moving on backwards takes only a range or file that begins before the one that played, so a record that begins in
/// the same second, such as the other stream of the same recording, is passed over. Device records go on from the first
/// file of a channel set to the files of the sets before it, as they go on forwards to the sets after it.
struct PlaybackByTimeParam
{
    int64_t tBeginTime = 0;                ///< Device records, backwards: where to end. 0 is the set's earliest begin.
    int64_t tPlayTime = 0;                 ///< Where to begin. Moving on through central storage overwrites it.
    int64_t tEndTime = 0;                  ///< Device records, forwards: where to end. 0 is the latest end in its set.
    int32_t iStreamType = StreamType::Any; ///< `Any` takes the lowest type that covers the play time.
    int32_t iRecordType = PlaybackRecordType::Any; ///< Narrows the choice among device records.
    int32_t iRecordSource = 0;                     ///< `RecordSource::Device` or `Center`.
    int64_t nValue = 0;
    uint8_t bBackPlay = 0; ///< A seek overwrites it.
    uint8_t bNoNext = 0;   ///< 1: never move on to the next range or file.
    uint8_t bFlag1 = 0;
    uint8_t bPassThroughFlag = 0; ///< Handed to the platform with the first start.
    uint8_t bContinue = 0;        ///< Device records: move on to the next file. Central storage always moves on.
    uint8_t bFlag2 = 0;
    std::vector<RecordFileInfo> vecFiles; ///< Not read.
};

/// A playback of a file on the local disk.
struct LocalPlaybackParam
{
    std::string strId; ///< Stands in for the channel id in the file's events.
    std::string strFilePath;
};

/// A seek. `IPlayback::SeekPlayback` rewrites it to what the platform is sent.
struct PlaybackSeekParam
{
    int64_t tBeginTime = 0; ///< The time to go to; afterwards its offset in the file or range being played.
    int64_t tEndTime = 0;   ///< Afterwards the length of that file or range, as `IPlayback::SeekPlayback` says.
    float fSpeed = 1.0F;
    uint8_t bBack = 0;
    uint8_t bPlayIFrameMode = 0; ///< Key frames only. For device records this raises the speed to at least 4.
};

/// Receives the user data of a stream's frames, on a platform thread. The values are the platform's.
using PlaybackDataCallback = void (*)(int32_t iObjectHandle, int32_t iValue1, int32_t iValue2, int32_t iValue3,
                                      uint8_t iValue4, void* pUser);

/// A function that the plugin only carries. Its arguments are a matter between the host and the platform.
using PlaybackOpaqueCallback = void (*)();

} // namespace Kelvane
