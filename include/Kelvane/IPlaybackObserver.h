#pragma once

#include <Kelvane/RecordFile.h>

#include <boost/smart_ptr/shared_array.hpp>

#include <cstdint>
#include <string>

namespace Kelvane
{

/// What a playback reports. Unless it says otherwise, an event carries the object id and the platform's result.
/// Those marked (C) also carry the channel id, those marked (X) what `IPlayback::SetNotifyExtraInfo` was given.
/// An event whose meaning only the platform knows is named for the state push that brings it.
namespace PlaybackEvent
{
constexpr int32_t SoundOpened = 0;       ///< (X)
constexpr int32_t SoundClosed = 1;       ///< (X)
constexpr int32_t PictureCaptured = 2;   ///< (C) 0 or -1, the capture fields, and the sequence in `iValue3`.
constexpr int32_t RenderOver = 3;        ///< The last picture of the last range has been shown.
constexpr int32_t StartedByFile = 4;     ///< (C, X) Also `ResultCode::NoSecurityKey`, though the file plays.
constexpr int32_t StartedByTime = 5;     ///< (C, X) For every range: `iSdkHandle`, the times and `iStreamType`.
constexpr int32_t Stopped = 8;           ///< (C, X) 0, or for a local file the platform's result.
constexpr int32_t StreamStarted = 10;    ///< (C, X)
constexpr int32_t StreamOffline = 12;    ///< (C, X) Follows `Stopped`, with `StreamOfflineResult`.
constexpr int32_t Push107 = 14;          ///< Result -1, `iValue3` and `iValue4`.
constexpr int32_t Push164 = 15;          ///< The channel's rights are queried again afterwards.
constexpr int32_t RecordStarted = 16;    ///< (X)
constexpr int32_t RecordStopped = 17;    ///< No object id.
constexpr int32_t Push112 = 18;          ///< Result -1, no object id.
constexpr int32_t Push111 = 19;          ///< (C) Result -1, `iValue` to `iValue2`; the id is in `iPushObjectHandle`.
constexpr int32_t FrameInfo = 20;        ///< Result -1 and the five frame values.
constexpr int32_t Push108 = 21;          ///< (C) `iSdkHandle`, `pData` and its five header values.
constexpr int32_t Push206 = 22;          ///< Result 0.
constexpr int32_t StartedLocalFile = 23; ///< The outcome of a start from a local file.
constexpr int32_t LocalFile107 = 24;     ///< These three carry the file's id, and the player's value as the result.
constexpr int32_t LocalFile108 = 25;
constexpr int32_t LocalFile109 = 26;
constexpr int32_t OnceNotify = 28;     ///< Once per `IPlayback::OnceNotifyEnable`, with the next state push 110.
constexpr int32_t Push336 = 29;        ///< Result -1.
constexpr int32_t SeekNetChange = 30;  ///< (C, X) The network changed during a seek.
constexpr int32_t MattingPicture = 31; ///< `strPath`.
constexpr int32_t QuorinPicture = 32;  ///< `strPath`.
constexpr int32_t Push337 = 33;        ///< Result -1 and `iValue3`.
constexpr int32_t ChannelRights = 34;  ///< `IPlayback::CheckChannelRight` now answers from the platform's list.
constexpr int32_t None = 35;           ///< Never sent.
} // namespace PlaybackEvent

constexpr int32_t StreamOfflineResult = -300;

class IPlaybackObserver
{
public:
    /// Each `PlaybackEvent` says which fields it fills; the others keep their defaults.
    struct Param
    {
        int32_t iObjectHandle = -1;
        int32_t iEvent = PlaybackEvent::None;
        int32_t iResult = -1;
        std::string strChannelId;
        int32_t iSdkHandle = 0;

        // The capture fields.
        uint8_t bLast = 0; ///< The last picture of its capture.
        int64_t iReserved = 0;
        int32_t iFileSize = 0; ///< Bytes; 0 when the file cannot be read.
        /// By the plugin's clock: when the picture was asked for, or for a later picture of a series when its turn
        /// came; not when it was written. The file of a single picture and of the first of a series is named from the
        /// `tCaptureTime` of the request all the same, so the two can differ.
        int64_t tCaptureTime = 0; ///< Milliseconds since 1970.
        int32_t iPictureFormat = 0;
        uint8_t bContinuous = 0; ///< The picture belongs to a series.
        std::string strPath;

        int32_t iValue = 0;
        int64_t tBeginTime = 0; ///< After a start by time, the range that plays, in timeline seconds.
        int64_t tEndTime = 0;
        std::string strText;
        int32_t iStreamType = 0;
        int32_t iValue2 = 0;
        int32_t iPushObjectHandle = 0;
        PlaybackFileParam struFileParam; ///< No event fills it.

        uint16_t iFrameValue1 = 0;
        uint16_t iFrameValue2 = 0;
        uint16_t iFrameValue3 = 0;
        uint32_t iFrameValue4 = 0;
        uint32_t iFrameValue5 = 0;

        boost::shared_array<char> pData; ///< A pushed block of `iDataHeader1` bytes, or empty. Copies share it.
        int32_t iDataHeader1 = 0;
        int32_t iDataHeader2 = 0;
        int32_t iDataHeader3 = 0;
        int32_t iDataHeader4 = 0;
        int32_t iDataHeader5 = 0;

        std::string strText2; ///< No event fills it.
        int32_t iValue3 = 0;
        int32_t iValue4 = 0;
        uint8_t bHasExtraInfo = 0;
        std::string strExtraInfo;
    };

    /// Called on the user-interface thread. Must not register or unregister observers of the same playback.
    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IPlaybackObserver() = default;
};

} // namespace Kelvane
