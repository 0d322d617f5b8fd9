#pragma once

// What the pool tasks of the tag object carry, and its translation from and to the host's and the platform's records.

#include "Frame/QueryRange.h"

#include <Brennic/TagMessages.h>
#include <Dorvik/DeviceInfo.h>
#include <Kelvane/IRecordTag.h>
#include <ZORVA/RecordTag.h>

#include <cstdint>
#include <list>
#include <string>

namespace Kelvane
{

/// Whether a change was asked of this object, or made elsewhere.
enum class TagOrigin
{
    Own,
    Push,
};

struct TagSaveRecordTagReq
{
    std::string strTagText4;
    int32_t iTagValue4 = 1;
    int32_t iTagId = -1;
    std::string strTagText2;
    std::string strChannelId;
    std::string strTagText3;
    std::string strTagText5;
    int64_t tTagTime = 0;
    int64_t iTagValue2 = 5;
    int64_t iTagValue3 = 10;
    std::string strTagText1;
    int64_t iTagValue1 = 0;
    int32_t iOperation = RecordTagOperation::None;
};

/// One channel of a search.
struct TagQueryRecordTagsReq
{
    uint32_t iQueryId = 0;
    int32_t iSource = RecordSource::Automatic;
    std::string strCondition2;
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::string strCondition1;
};

struct TagDeleteRecordTagReq
{
    std::list<RecordTagRef> lstRecordTags;
};

TagSaveRecordTagReq MakeSaveRequest(const RecordTagInfo& struTag);
TagDeleteRecordTagReq MakeDeleteRequest(const Brennic::TagsDeletedPayload& struPayload);

TagAddRecord MakeAddRecord(const TagSaveRecordTagReq& struReq, const Dorvik::Device_Info& struDevice);
/// Fills a zeroed query record; unless `QueryRange::Ask` is given, its range is not to be asked.
QueryRange MakeQueryRecord(const TagQueryRecordTagsReq& struReq, int32_t iRecordSource,
                           const Dorvik::Device_Info& struDevice, TagQueryRecord& struRecord);
std::string JoinTagIds(const TagDeleteRecordTagReq& struReq);

RecordTagInfo ReadTag(const TagRow& struRow, const Dorvik::Device_Info& struDevice, int32_t iSdkHandle);
RecordTagInfo ReadTag(const Brennic::TagSavedPayload& struPayload);

// A saved tag as the cache keeps it, and as observers are told of it.
RecordTagInfo MakeCachedTag(const TagSaveRecordTagReq& struReq, int32_t iTagId, int32_t iSdkHandle);
RecordTagInfo MakeNotifiedTag(const TagSaveRecordTagReq& struReq, int32_t iTagId);

RecordTagInfo MakeDeletedTag(const RecordTagRef& struRef);

} // namespace Kelvane
