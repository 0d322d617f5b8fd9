#pragma once

// What the queries of the record data object carry to the pool, and back to their handlers.

#include <Kelvane/RecordQuery.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// One channel's share of a search by time. The fields are those of `RecordQueryParam`.
struct RecordQueryRecordsReq
{
    uint32_t iSequence = NoSequence;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    int64_t nSetValue = 0;
    std::string strChannelId;
    std::string strSecondKey;
    int32_t iQueryValue = 0;
    int32_t iStreamType = StreamType::Main;
    int32_t iRecordSource = RecordSource::Automatic;
    uint8_t bAppend = 0;
    int32_t iCallerValue = 1;
    uint8_t bMerge = 0;
    uint8_t bOwnStreamType = 0;
    uint8_t bCallerFlag = 0;
    int32_t iTryCount = -1;
};

struct RecordQueryAnswer
{
    std::vector<RecordFileInfo> vecFiles;
    int32_t iRecordSource = RecordSource::Automatic; ///< The source that answered last.
};

struct RecordGetAlarmRecordsReq
{
    uint32_t iSequence = NoSequence;
    std::string strChannelId;
};

/// Where an alarm answer is assembled before it is filed. Empty between answers.
struct AlarmRecordFiles
{
    int32_t iHolderValue = 0;
    std::string strChannelId;
    ChannelRecordFiles struChannelRecordFiles;

    void Clear() { *this = AlarmRecordFiles(); }
};

struct RecordGetChannelMonthRecordStatusReq
{
    uint32_t iSequence = NoSequence;
    int32_t iRecordSource = RecordSource::Center;
    std::string strChannelId;
    int32_t iYear = 0;
    int32_t iMonth = 0;
};

} // namespace Kelvane
