#pragma once

// What searches find and what playbacks, downloads and snapshots take. These are plain values without a lock.
// Every time is in seconds on the timeline of the channel's device, and a range includes both its ends. A search
// still refuses a range whose begin is not before its end (IRecordData).
//
// Any int64 is taken as a time. Before a time goes to the host's zone or to the platform it is held to
// [`EarliestRecordTime`, `LatestRecordTime`], the times a recording can have, so [t, INT64_MAX] asks from t to
// `LatestRecordTime` and [INT64_MIN, t] from `EarliestRecordTime` to t. A range is tested first, as it was given:
// one whose begin is after its end is refused before anything is asked, unless its interface says otherwise.
// Times that the platform gives back are converted without wrapping, whatever their value. The text of a time (of a
// lock, say) is made from the time held to two days beyond those bounds.

#include <Kelvane/ResultCode.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// Where a recording is kept.
namespace RecordSource
{
constexpr int32_t Automatic = 1; ///< Searches only: the host's settings choose, and the other source is the fallback.
constexpr int32_t Device = 2;
constexpr int32_t Center = 3; ///< The platform's central storage.
constexpr int32_t Cloud = 6;
constexpr int32_t CloudEx = 9; ///< The second kind of cloud storage.

constexpr bool IsCloud(int32_t iRecordSource)
{
    return iRecordSource == Cloud || iRecordSource == CloudEx;
}
} // namespace RecordSource

namespace StreamType
{
constexpr int32_t Any = 0;
constexpr int32_t Main = 1;
constexpr int32_t Sub = 2;
constexpr int32_t Third = 3;
} // namespace StreamType

/// The value of `RecordFileInfo::bSkip` that has playbacks and downloads pass over a file. No other value does.
constexpr uint8_t SkippedFile = 1;

/// In place of a begin or end: the range is open there.
constexpr int64_t OpenTime = -1;

/// The first time a recording can have: 1970-01-01 00:00:00 on the device's timeline. No device clock goes back
/// further, and `OpenTime` stays outside.
constexpr int64_t EarliestRecordTime = 0;
/// The last time a recording can have: 3099-12-31 23:59:59 on the device's timeline, which leaves a thousand years
/// from now. A search of all of it ends after some 138,000 queries of three days.
constexpr int64_t LatestRecordTime = 35659353599;

/// One record file or segment. The numbered fields are the platform's and are carried unchanged.
struct RecordFileInfo
{
    int32_t iRecordSource = RecordSource::Automatic;
    int32_t iRecordType = 0;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::string strText1;
    int64_t nNumber1 = 0;
    int32_t iStreamType = StreamType::Any;
    int64_t nNumber2 = 0;
    std::string strFileName;
    std::string strText2;
    int32_t iFileKey = 0;     ///< With `strFileName`, tells whether two segments belong to one file.
    std::string strChannelId; ///< The channel that was searched.
    std::string strSecondKey; ///< The second key of the search.
    uint8_t bSkip = 0;        ///< `SkippedFile`: playbacks and downloads pass over this file.
    uint8_t bFlag1 = 0;
    std::string strText3; ///< Alarm records: the id of the device whose zone converted the times.
    uint8_t bFlag2 = 0;
    uint8_t bFlag3 = 0;
    int64_t nNumber3 = 0;
    int32_t iNumber4 = 0;
};

/// What a search found for one channel.
struct ChannelRecordFiles
{
    std::string strChannelId;
    std::string strSecondKey;
    int32_t iResult = ResultCode::NotQueried;    ///< `Ok`, `NoRecord` or an error code once answered.
    std::vector<RecordFileInfo> vecVeskRecFiles; ///< A search stores them sorted by `tBeginTime`, and a merge too.
    int64_t nValue1 = 0;
    /// The largest `tEndTime` of the files, 0 without files; for an appended set whose result is not `Ok`, `tEndTime`.
    int64_t tLatestEndTime = 0;
    int64_t tBeginTime = 0; ///< The range that was searched.
    int64_t tEndTime = 0;
    int64_t nQueryValue = 0; ///< A value of the search, handed back with its answer.

    void Clear() { *this = ChannelRecordFiles(); }
};

/// What a search found for all its channels. `IRecordData::GetRecordChannelFiles` gives one channel's share of it.
struct RecordFileSet
{
    int32_t iSetCount = 0;  ///< The channel sets filed so far. Appending and cropping do not change it.
    int64_t tBeginTime = 0; ///< The range that was searched.
    int64_t tEndTime = 0;
    int32_t iRecordSource = RecordSource::Automatic; ///< The source asked for; after an answer, the one that answered.
    int32_t iQueryValue = 0;
    int32_t iStreamType = StreamType::Any;
    std::vector<ChannelRecordFiles> vecAllRecordFiles;
    uint8_t bQueryFlag = 0;
    int32_t iAppend = -1; ///< Index of the channel set that was appended last; -1 for none.
    uint8_t bFlag2 = 0;
    int32_t iValue2 = -1;

    /// Back to a new set, except for `iQueryValue`.
    void Clear()
    {
        const int32_t iKeptValue = iQueryValue;
        *this = RecordFileSet();
        iQueryValue = iKeptValue;
    }
};

/// The record file or range that is played or downloaded.
///
/// A start by file (`IPlayback::SetStreamParamByFile`) reads `iRecordSource`, `strFileName`, `strText1`, `tBeginTime`
/// and `tEndTime`; for the device and central storage also `nFileKey`, for cloud storage also `tPlayTime` and
/// `strSecurityKeyId`. For a file that a search found, copy the `RecordFileInfo` fields of the same names, and its
/// `iFileKey` into `nFileKey`; a search gives no `strSecurityKeyId`. The two indexes tell where a file stands in the
/// `RecordFileSet` that it came from: the plugin fills them where it chooses a file, and a start by file does not read
/// them.
struct PlaybackFileParam
{
    int32_t iRecordSource = 0;
    int32_t iRecordType = 0;
    int32_t iReserved = 0;
    int32_t iValue1 = -1;
    int32_t iFileIndex = 0; ///< The file's index in `ChannelRecordFiles::vecVeskRecFiles`.
    int32_t iSetIndex = 0;  ///< The channel set's index in `RecordFileSet::vecAllRecordFiles`.
    uint8_t bFlag = 0;
    std::string strFileName;
    int64_t nFileKey = 0;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    /// Where to begin, read for cloud files only. A start by file sends the platform the offsets of this and of
    /// `tEndTime` from `tBeginTime`, or 0 and 0 when either is 0; a download by file with 0 here begins at
    /// `tBeginTime`.
    int64_t tPlayTime = 0;
    std::string strText1;
    std::string strText2;
    std::string strText3;
    int32_t iStreamType = StreamType::Main;
    std::string strSecurityKeyId; ///< Cloud files: the id of the key of an encrypted file.
    std::string strText5;
};

} // namespace Kelvane
