/*
 * Translates tags between the public `RecordTagInfo`, the requests that pool tasks carry, and the
 * records of the host and the platform. A save runs from `MakeSaveRequest` to `MakeAddRecord`, and
 * afterwards to `MakeCachedTag` and `MakeNotifiedTag`; rows and pushes come in through the two
 * `ReadTag` overloads. The functions share no state and differ mainly in which fields they carry
 * over and in how they treat the time. A field that is not copied keeps the default of its struct,
 * so a new field has to be added to each path that needs it.
 */
#include "RecordTag/TagRequests.h"

#include "Frame/Bounds.h"
#include "Frame/QueryRange.h"
#include "Frame/Text.h"

namespace Kelvane
{
namespace
{

/// Turns a tag into a save request or back, as far as every such copy goes.
template <class TTarget, class TSource>
TTarget CopyTag(const TSource& struSource, int32_t iTagId)
{
    TTarget struTarget;
    // The id is passed separately because a saved tag takes the one from the platform's answer,
    // not the one in its request.
    struTarget.iTagId = iTagId;
    struTarget.tTagTime = struSource.tTagTime;
    struTarget.strChannelId = struSource.strChannelId;
    struTarget.iTagValue1 = struSource.iTagValue1;
    struTarget.iTagValue4 = struSource.iTagValue4;
    struTarget.strTagText1 = struSource.strTagText1;
    struTarget.strTagText2 = struSource.strTagText2;
    struTarget.strTagText3 = struSource.strTagText3;
    struTarget.strTagText4 = struSource.strTagText4;
    struTarget.strTagText5 = struSource.strTagText5;
    return struTarget;
}

/// What a query's row and a push have in common.
template <class TRecord>
RecordTagInfo ReadPlatformTag(const TRecord& struRecord)
{
    // The time and text 1 are left to the callers, since a row and a push deliver them in
    // different forms.
    RecordTagInfo struTag;
    struTag.iTagId = struRecord.iTagId;
    struTag.iTagValue1 = struRecord.iValue1;
    struTag.iTagValue4 = struRecord.iValue4;
    struTag.strChannelId = ReadText(struRecord.szChannelId);
    struTag.strTagText2 = ReadText(struRecord.szText2);
    struTag.strTagText3 = ReadText(struRecord.szText3);
    struTag.strTagText4 = ReadText(struRecord.szText4);
    struTag.strTagText5 = ReadText(struRecord.szText5);
    return struTag;
}

} // namespace

TagSaveRecordTagReq MakeSaveRequest(const RecordTagInfo& struTag)
{
    auto struReq = CopyTag<TagSaveRecordTagReq>(struTag, struTag.iTagId);
    struReq.iTagValue2 = struTag.iTagValue2;
    struReq.iTagValue3 = struTag.iTagValue3;
    struReq.iOperation = struTag.iOperation;
    return struReq;
}

// The payload holds bare ids, so each reference gets an empty channel. That is why `EraseTag`
// looks through all groups for a push.
TagDeleteRecordTagReq MakeDeleteRequest(const Brennic::TagsDeletedPayload& struPayload)
{
    TagDeleteRecordTagReq struReq;
    for (const int32_t iTagId : CBoundedArray(struPayload.pTagIds, struPayload.iCount))
    {
        struReq.lstRecordTags.push_back({iTagId, {}});
    }
    return struReq;
}

// The record starts zeroed, and text 1, text 5, value 1 and the operation are not written to it.
// The time is converted to UTC with the device's data, the reverse of what `ReadTag` does to a
// row.
TagAddRecord MakeAddRecord(const TagSaveRecordTagReq& struReq, const Dorvik::Device_Info& struDevice)
{
    TagAddRecord struRecord{};
    struRecord.iTagId = struReq.iTagId;
    CopyText(struRecord.szChannelId, struReq.strChannelId);
    CopyText(struRecord.szText2, struReq.strTagText2);
    struRecord.tTagTime = ToUtc(struReq.tTagTime, struDevice);
    struRecord.iValue2 = struReq.iTagValue2;
    struRecord.iValue3 = struReq.iTagValue3;
    struRecord.iValue4 = struReq.iTagValue4;
    CopyText(struRecord.szText3, struReq.strTagText3);
    CopyText(struRecord.szText4, struReq.strTagText4);
    return struRecord;
}

// The record source comes as its own argument; `struReq.iSource` is not read here. The caller must
// check the returned value before it sends the record.
QueryRange MakeQueryRecord(const TagQueryRecordTagsReq& struReq, int32_t iRecordSource,
                           const Dorvik::Device_Info& struDevice, TagQueryRecord& struRecord)
{
    CopyText(struRecord.szChannelId, struReq.strChannelId);
    CopyText(struRecord.szCondition1, struReq.strCondition1);
    struRecord.iRecordSource = iRecordSource;
    CopyText(struRecord.szCondition2, struReq.strCondition2);
    return FillQueryRange(struRecord, struReq, struDevice);
}

std::string JoinTagIds(const TagDeleteRecordTagReq& struReq)
{
    std::string strIds;
    for (const RecordTagRef& struRef : struReq.lstRecordTags)
    {
        char szTagId[ZORVA_TAG_ID_SIZE];
        norv::NStr::itoa(szTagId, sizeof(szTagId), struRef.iTagId);
        // The separator goes in front of each id but the first, so 3 and 5 give "3", separator,
        // "5", with none at the end. An empty list gives an empty string.
        strIds.append(strIds.empty() ? "" : ZORVA_TAG_ID_SEPARATOR).append(szTagId);
    }
    return strIds;
}

// Unlike a push, a row brings values 2 and 3, and its time is converted from the platform's to the
// device's timeline.
RecordTagInfo ReadTag(const TagRow& struRow, const Dorvik::Device_Info& struDevice, int32_t iSdkHandle)
{
    RecordTagInfo struTag = ReadPlatformTag(struRow);
    struTag.tTagTime = ToTimeline(struRow.tTagTime, struDevice);
    struTag.strTagText1 = ReadText(struRow.szText1);
    struTag.iTagValue2 = struRow.iValue2;
    struTag.iTagValue3 = struRow.iValue3;
    struTag.iSdkHandle = iSdkHandle;
    return struTag;
}

// The time is taken as it comes, with no device needed. Text 1 arrives as a number, so 12 becomes
// "12".
RecordTagInfo ReadTag(const Brennic::TagSavedPayload& struPayload)
{
    RecordTagInfo struTag = ReadPlatformTag(struPayload);
    struTag.tTagTime = struPayload.tTagTime;
    struTag.strTagText1 = std::to_string(struPayload.iText1);
    // Marked as `Add` so that `FileTag` appends a tag the cache does not have yet; one that it has
    // is replaced all the same.
    struTag.iOperation = RecordTagOperation::Add;
    return struTag;
}

// Keeps values 2 and 3 and the SDK handle, as a row from a search does, but not the operation,
// which describes a change and not the tag.
RecordTagInfo MakeCachedTag(const TagSaveRecordTagReq& struReq, int32_t iTagId, int32_t iSdkHandle)
{
    auto struTag = CopyTag<RecordTagInfo>(struReq, iTagId);
    struTag.iTagValue2 = struReq.iTagValue2;
    struTag.iTagValue3 = struReq.iTagValue3;
    struTag.iSdkHandle = iSdkHandle;
    return struTag;
}

// Carries the operation, so that observers know what happened, but leaves values 2 and 3 and the
// SDK handle at their defaults.
RecordTagInfo MakeNotifiedTag(const TagSaveRecordTagReq& struReq, int32_t iTagId)
{
    auto struTag = CopyTag<RecordTagInfo>(struReq, iTagId);
    struTag.iOperation = struReq.iOperation;
    return struTag;
}

// Only the id, the channel and the operation are set. For a push the channel is empty.
RecordTagInfo MakeDeletedTag(const RecordTagRef& struRef)
{
    RecordTagInfo struTag;
    struTag.iTagId = struRef.iTagId;
    struTag.strChannelId = struRef.strChannelId;
    struTag.iOperation = RecordTagOperation::Delete;
    return struTag;
}

} // namespace Kelvane
