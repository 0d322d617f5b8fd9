#pragma once

// What a host asks of IRecordData. Times are seconds on the timeline of the channel's device.

#include <Kelvane/RecordFile.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kelvane
{

/// The same search for several channels. A month calendar reads only the channels, the source and the begin.
struct RecordQueryChannelsParam
{
    std::vector<std::string> vecChannelIds;
    int32_t iRecordSource = RecordSource::Automatic;
    int32_t iQueryValue = 0; ///< Goes to the platform, and into the result's `iQueryValue`.
    int32_t iStreamType = StreamType::Main;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    uint8_t bQueryFlag = 0; ///< Goes into the result's `bQueryFlag`.
    uint8_t bReserved = 0;
    /// 1: always ask for `iStreamType`. 0: only the first attempt of an automatic search does; every other query asks
    /// for the stream type of the host's video settings.
    uint8_t bOwnStreamType = 0;
};

/// The search of one channel. What it shares with `RecordQueryChannelsParam` means the same.
struct RecordQueryParam
{
    std::string strChannelId;
    std::string strSecondKey; ///< Batch only: a second name by which the channel set can be looked up.
    int32_t iRecordSource = RecordSource::Automatic;
    int32_t iQueryValue = 0;
    int32_t iStreamType = StreamType::Main;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    int64_t nSetValue = 0; ///< Batch only: comes back as the channel set's `nQueryValue`.
    uint8_t bQueryFlag = 0;
    uint8_t bAppend = 0;      ///< Not in a batch. 1: add the answer to the result as a further channel set.
    int32_t iCallerValue = 1; ///< Not in a batch. Comes back with `RecordDataKind::Appended`.
    uint8_t bMerge = 0; ///< Not in a batch. 1: merge the records into the channel's sets whose range holds this one.
    uint8_t bOwnStreamType = 0;
    uint8_t bCallerFlag = 0; ///< Not in a batch. Comes back with every notification of the search.
    int32_t iTryCount = -1;  ///< Not in a batch. Comes back with `RecordDataKind::AllAnswered`.
};

struct RecordDeleteParam
{
    std::string strChannelId;
    std::string strRecordInfo; ///< Names the recording for the platform; at most 1023 characters are sent.
};

/// The rows, and the columns, of the grid that an intelligent search lays over the picture.
constexpr size_t IvsGridSize = 32;

/// An intelligent search. The start values and texts, and `iFramesValue`, go to the analysis library as they are.
struct IvsRecordQueryParam
{
    std::string strSpareText;
    std::string strChannelId;
    int32_t iSpareValue1 = -1;
    int32_t iStartValue = 5;
    std::string strStartText1;
    std::string strStartText2;
    int64_t tSpare1 = 0;
    int64_t tSpare2 = 0;
    /// By row, then column; a cell that is not 0 belongs to the region. Only the first 22 columns can match.
    uint8_t byRegion[IvsGridSize][IvsGridSize] = {};
    int32_t iFramesValue = 0;
    int32_t iSpareValue2 = -1;
    std::string strTaskId; ///< What a stop names as long as the platform has given no task id.
    int32_t iStartValue2 = 0;
};

/// Values of the record-type filter, which tests a record's `iStreamType`. Any other value keeps only that stream type.
namespace RecordTypeFilter
{
constexpr int32_t WithoutThird = 0;
constexpr int32_t WithoutSub = 6;
constexpr int32_t WithoutMain = 7;
constexpr int32_t None = 9;
} // namespace RecordTypeFilter

/// The record type of alarm recordings. A search stores the platform's types 4 and 5 as this one, and the alarm-type
/// filter counts the types from 10 to 1000 as this one.
constexpr int32_t AlarmRecordType = 2;

/// In place of a request number: the object is to draw one.
constexpr uint32_t NoSequence = 0xFFFFFFFF;

/// What the start of an intelligent search gives while another runs.
constexpr auto IvsSearchBusy = static_cast<uint32_t>(-2);

/// The first and the last second of a stretch of time that is recorded without a gap.
using RecordedSegment = std::pair<int64_t, int64_t>;

} // namespace Kelvane
