// Saves and deletions of tags: the object's own, and those made elsewhere. A search may drop a push that still waits,
// since its answer shows the same change.

#include "RecordTag/RecordTag.h"

#include "Frame/HostTime.h"
#include "Frame/Text.h"
#include "RecordTag/TagCache.h"

namespace Kelvane
{

// Ok means only that the save was handed to the pool. The platform's own result comes later,
// through `NotifyChange`.
int32_t CRecordTag::OperateRecordTag(const RecordTagInfo& struTag)
{
    // `None` and `Delete` are turned away before anything is posted; deletions have their own path
    // through `RemoveRecordTags`.
    if (struTag.iOperation != RecordTagOperation::Add && struTag.iOperation != RecordTagOperation::Modify)
    {
        return ResultCode::Refused;
    }
    TagSaveRecordTagReq struReq = MakeSaveRequest(struTag);
    // The time that is saved is the one that the cache and the notification show.
    struReq.tTagTime = BoundRecordTime(struReq.tTagTime);
    const bool bPosted = AddSaveRecordTagToMessageLoopForPlayBackRestSDK(struReq);
    return bPosted ? ResultCode::Ok : ResultCode::Refused;
}

// The result is Ok whatever the platform later says; a failed deletion shows only in the
// notifications, one for each listed tag.
int32_t CRecordTag::RemoveRecordTags(const std::list<RecordTagRef>& lstTags)
{
    AddDelRecordTagToMessageLoopForPlayBackRestSDK({lstTags});
    return ResultCode::Ok;
}

// Turns a host message into a pool task. The request is built here with its own copies of the
// texts and ids, so the task does not read the message after this call returns.
void CRecordTag::NotifyLoginState(const Brennic::LoginStateMessage* pMessage)
{
    if (pMessage == nullptr || pMessage->pPayload == nullptr)
    {
        return;
    }
    // The payload is an untyped pointer, and the message type alone decides what it is cast to.
    // Each type must stay paired with its payload; messages of other types are ignored.
    if (pMessage->iType == Brennic::TagMessage::Saved)
    {
        AddSaveRecordTagByPushToMessageLoopForPlayBackRestSDK(
            MakeSaveRequest(ReadTag(*static_cast<const Brennic::TagSavedPayload*>(pMessage->pPayload))));
    }
    else if (pMessage->iType == Brennic::TagMessage::Deleted)
    {
        AddDelRecordTagByPushToMessageLoopForPlayBackRestSDK(
            MakeDeleteRequest(*static_cast<const Brennic::TagsDeletedPayload*>(pMessage->pPayload)));
    }
}

// Gives false only when there is no group manager, and then nothing is posted and no notification
// follows.
bool CRecordTag::AddSaveRecordTagToMessageLoopForPlayBackRestSDK(const TagSaveRecordTagReq& struReq)
{
    Dorvik::IGroupManager* pGroupManager = m_pGroupManager.Get();
    if (pGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pGroupManager is NULL");
        return false;
    }
    // The device is looked up before posting and travels with the request, so the pool task needs
    // no group manager to convert the tag's time.
    PostLastingToPool(&CRecordTag::SaveRecordTagMessageLoopCallbackForSDK, struReq,
                      FetchDevice(pGroupManager, struReq.strChannelId, m_iSdkHandle));
    return true;
}

void CRecordTag::AddSaveRecordTagByPushToMessageLoopForPlayBackRestSDK(const TagSaveRecordTagReq& struReq)
{
    // Own saves take the lasting form of posting instead; a push may be given up while it waits.
    PostToPool(&CRecordTag::SaveRecordTagByPushMessageLoopCallbackForSDK, struReq);
}

// The id stays 0 unless the platform accepts the save, so the notification of a failed save
// carries 0 even when a `Modify` named an existing tag.
void CRecordTag::SaveRecordTagMessageLoopCallbackForSDK(const TagSaveRecordTagReq& struReq,
                                                        const Dorvik::Device_Info& struDevice)
{
    int32_t iTagId = 0;
    const int32_t iResult = TagSaveRecordTag(struReq, iTagId, struDevice);
    HandleSaveRecordTagResponce(iResult, struReq, iTagId, TagOrigin::Own);
}

// The change has already been made elsewhere, so there is no platform call: the result is taken as
// Ok and the id is the one the push brought.
void CRecordTag::SaveRecordTagByPushMessageLoopCallbackForSDK(const TagSaveRecordTagReq& struReq)
{
    HandleSaveRecordTagResponce(ResultCode::Ok, struReq, struReq.iTagId, TagOrigin::Push);
}

// `Add` and `Modify` both go through `ZORVA_AddRecordTag`; the operation is not part of the
// record, but the tag's id is. `iTagId` is written only on success.
int32_t CRecordTag::TagSaveRecordTag(const TagSaveRecordTagReq& struReq, int32_t& iTagId,
                                     const Dorvik::Device_Info& struDevice) const
{
    const TagAddRecord struRecord = MakeAddRecord(struReq, struDevice);
    char szTagId[ZORVA_TAG_ID_SIZE] = {};
    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_AddRecordTag(m_iSdkHandle, &struRecord, szTagId, ZORVA_TAG_ID_SIZE),
                            "'ZORVA_AddRecordTag' is failed. the error rest value is %d");
    if (iResult == ZORVA_OK)
    {
        // The platform returns the id as text, so "57" becomes 57.
        iTagId = norv::NStr::atoi(ReadText(szTagId).c_str());
    }
    return iResult;
}

// Own saves and pushes meet here. The cache is changed before the notification, so that an
// observer who then reads it finds the new tag. A failure leaves the cache alone but is still
// notified.
void CRecordTag::HandleSaveRecordTagResponce(int32_t iResult, const TagSaveRecordTagReq& struReq, int32_t iTagId,
                                             TagOrigin enumOrigin)
{
    if (iResult == ResultCode::Ok)
    {
        UpdateRecordTagCache(MakeCachedTag(struReq, iTagId, m_iSdkHandle), struReq.iOperation, enumOrigin);
    }
    NotifyChange(iResult, MakeNotifiedTag(struReq, iTagId), enumOrigin);
}

void CRecordTag::AddDelRecordTagToMessageLoopForPlayBackRestSDK(const TagDeleteRecordTagReq& struReq)
{
    PostLastingToPool(&CRecordTag::DelRecordTagMessageLoopCallbackForSDK, struReq);
}

void CRecordTag::AddDelRecordTagByPushToMessageLoopForPlayBackRestSDK(const TagDeleteRecordTagReq& struReq)
{
    PostToPool(&CRecordTag::DelRecordTagByPushMessageLoopCallbackForSDK, struReq);
}

void CRecordTag::DelRecordTagMessageLoopCallbackForSDK(const TagDeleteRecordTagReq& struReq)
{
    HandleDelRecordTagResponce(TagDelRecordTag(struReq), struReq, TagOrigin::Own);
}

void CRecordTag::DelRecordTagByPushMessageLoopCallbackForSDK(const TagDeleteRecordTagReq& struReq)
{
    HandleDelRecordTagResponce(ResultCode::Ok, struReq, TagOrigin::Push);
}

// All ids go to the platform in one call, so a single result stands for the whole list.
int32_t CRecordTag::TagDelRecordTag(const TagDeleteRecordTagReq& struReq) const
{
    return KELVANE_LOG_FAILURE(ZORVA_DelRecordTag(m_iSdkHandle, JoinTagIds(struReq).c_str(), 0),
                               "'ZORVA_DelRecordTag' is failed. the error rest value is %d");
}

// The one result is repeated for each tag: three tags give three notifications with the same
// `iResult`, and after a failure none of them leaves the cache.
void CRecordTag::HandleDelRecordTagResponce(int32_t iResult, const TagDeleteRecordTagReq& struReq, TagOrigin enumOrigin)
{
    // All go before the first is notified, so that an observer who reads the cache sees the whole deletion.
    if (iResult == ResultCode::Ok)
    {
        for (const RecordTagRef& struRef : struReq.lstRecordTags)
        {
            UpdateRecordTagCache(MakeDeletedTag(struRef), RecordTagOperation::Delete, enumOrigin);
        }
    }
    for (const RecordTagRef& struRef : struReq.lstRecordTags)
    {
        NotifyChange(iResult, MakeDeletedTag(struRef), enumOrigin);
    }
}

// The mutex is held for one edit and released before `NotifyChange` runs. The origin matters only
// to a deletion, where it decides which groups are looked through.
void CRecordTag::UpdateRecordTagCache(const RecordTagInfo& struTag, int32_t iOperation, TagOrigin enumOrigin)
{
    const boost::lock_guard<boost::mutex> lock(m_mutexTagCache);
    if (iOperation == RecordTagOperation::Delete)
    {
        EraseTag(m_struTagCache, struTag, enumOrigin);
    }
    else
    {
        FileTag(m_struTagCache, struTag, iOperation);
    }
}

void CRecordTag::NotifyChange(int32_t iResult, RecordTagInfo struTag, TagOrigin enumOrigin)
{
    // The kind lets observers tell the answer to their own request from a change made elsewhere.
    Param struParam =
        MakeParam(enumOrigin == TagOrigin::Push ? RecordTagKind::Push : RecordTagKind::OwnResult, iResult);
    struParam.struRecordTagInfo = std::move(struTag);
    AddToMessageLoopForUI(std::move(struParam));
}

} // namespace Kelvane
