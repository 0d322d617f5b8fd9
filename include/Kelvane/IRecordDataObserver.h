#pragma once

#include <cstdint>
#include <string>

namespace Kelvane
{

/// What a notification of IRecordData reports. Each carries the two handles; fields not named keep their defaults.
namespace RecordDataKind
{
/// One channel's month calendar: the platform's result, `iSequence`, `strMonthChannelId` and `iRecordSource`. On
/// success also `strMonthDays`, and as the range the first seconds of the month and of the next.
constexpr int32_t MonthStatus = 0;
/// One channel of a new search: its channel set's `iResult`, `strChannelId`, `strSecondKey`, `iSequence`, the range,
/// the `iRecordSource` that answered, `bAppend` and `bCallerFlag`.
constexpr int32_t ChannelAnswered = 1;
/// Follows the last `ChannelAnswered` of a search, with the same fields and `iTryCount`. Its result is 0, unless that
/// channel's was 111024 or 111026.
constexpr int32_t AllAnswered = 2;
/// A channel's alarm records: the platform's result, `strAlarmChannelId` and `iSequence`.
constexpr int32_t AlarmRecords = 3;
/// An intelligent search is over: an `IvsSearchEnd` and `strChannelId`.
constexpr int32_t IvsSearchEnded = 4;
/// An appending search: as `ChannelAnswered`, and `iCallerValue`.
constexpr int32_t Appended = 5;
/// A merging search: as `ChannelAnswered`.
constexpr int32_t Merged = 6;
/// A deletion: the platform's result and `strChannelId`.
constexpr int32_t Deleted = 7;
/// The check for a cloud file: a `CloudFileState`, `strChannelId` and `iSequence`.
constexpr int32_t CloudFileChecked = 8;
} // namespace RecordDataKind

namespace IvsSearchEnd
{
constexpr int32_t Stopped = 0;
constexpr int32_t StartFailed = 1;  ///< `iSequence` is the platform's code, and `strChannelId` the text of its answer.
constexpr int32_t FramesFailed = 2; ///< `iSequence` is the platform's code.
constexpr int32_t StopFailed = 3;
} // namespace IvsSearchEnd

namespace CloudFileState
{
constexpr int32_t Absent = 0;
constexpr int32_t NotKnownAbsent = 1; ///< The file is there, or the platform could not tell.
} // namespace CloudFileState

class IRecordDataObserver
{
public:
    struct Param
    {
        int32_t iObjectHandle = -1;
        int32_t iKind = RecordDataKind::MonthStatus;
        int32_t iResult = -1;
        std::string strChannelId;
        std::string strSecondKey;
        uint32_t iSequence = 0; ///< The number of the request that is answered.
        std::string strMonthChannelId;
        std::string strMonthDays; ///< The platform's value for each of 31 days, with commas between them.
        int64_t tBeginTime = 0;
        int64_t tEndTime = 0;
        int32_t iRecordSource = 0;
        uint8_t bAppend = 0;
        std::string strAlarmChannelId;
        int32_t iCallerValue = 1;
        int32_t iSdkHandle = 1;
        uint8_t bReserved = 0;
        uint8_t bCallerFlag = 0;
        int32_t iTryCount = -1;
    };

    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IRecordDataObserver() = default;
};

} // namespace Kelvane
