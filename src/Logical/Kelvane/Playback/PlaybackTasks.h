#pragma once

// What a playback's pool tasks take with them.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

/// Times are timeline seconds.
struct PlaybackStartPlaybackByTimeReq
{
    std::string strFileName; ///< With the key, names the file of a central-storage range.
    int64_t nFileKey = 0;
    int32_t enumStreamType = StreamType::Main;    ///< The type asked for.
    int32_t enumCurStreamType = StreamType::Main; ///< The type of the chosen file or range.
    int32_t iRecordType = 0;
    int32_t iRecordSource = RecordSource::Automatic;
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tPlayTime = 0;
    int64_t tEndTime = 0;
    uint8_t bBackPlay = 0;
    uint8_t bContinue = 0; ///< The running stream goes on with this range.
    uint8_t bPassThroughFlag = 0;
};

struct PlaybackStopPlaybackReq
{
    int32_t iSdkHandle = 0;
    int32_t iSessionId = 0;
    std::string strChannelId;
};

/// For opening the sound and for changing the speed.
struct PlaybackOpenSoundReq
{
    int32_t iSessionId = 0;
};

struct PlaybackSetMultiReq
{
    uint64_t nGroup = 0; ///< 0 leaves the group.
};

} // namespace Kelvane
