// The tag object's life, its searches and the reads of its cache.

#include "RecordTag/RecordTag.h"

#include "Frame/AnswerBuffer.h"
#include "Frame/Bounds.h"
#include "RecordTag/TagCache.h"

#include <utility>

namespace Kelvane
{

CRecordTag::CRecordTag(int32_t iObjectHandle, int32_t iSdkHandle)
    : CPostingObject("CRecordTag", iObjectHandle), m_iSdkHandle(iSdkHandle)
{
}

int32_t CRecordTag::Init(const ResourceManagerList& vecManagers)
{
    m_pUserManager = FindUserManager(vecManagers);
    if (const auto pLoginManager = FindLoginManager(m_pUserManager, m_iSdkHandle))
    {
        pLoginManager->AddObserver(this);
    }
    m_pGroupManager.Set(FindGroupManager(vecManagers));
    m_pLocalConfig.Set(FindLocalConfig(vecManagers));
    return ResultCode::Ok;
}

int32_t CRecordTag::UnInit()
{
    m_pGroupManager.Set(nullptr);
    m_pLocalConfig.Set(nullptr);
    if (const auto pLoginManager = FindLoginManager(m_pUserManager, m_iSdkHandle))
    {
        pLoginManager->RemoveObserver(this);
    }
    m_taskQueue.Clear();
    return ResultCode::Ok;
}

CRecordTag::Param CRecordTag::MakeParam(int32_t iKind, int32_t iResult) const
{
    Param struParam;
    struParam.iObjectHandle = m_iObjectHandle;
    struParam.iKind = iKind;
    struParam.iResult = iResult;
    struParam.iSdkHandle = m_iSdkHandle;
    return struParam;
}

uint32_t CRecordTag::SearchRecordTags(const RecordTagQueryParam& struParam)
{
    TagQueryRecordTagsReq struReq = BeginSearch(struParam);
    for (const std::string& strChannelId : struParam.vecChannelIds)
    {
        // An observer may have destroyed the object on the first answer: the other channels are not asked for.
        if (!IsLive())
        {
            break;
        }
        struReq.strChannelId = strChannelId;
        AddQueryRecordTagsToMessageLoopForPlayBackRestSDK(struReq);
    }
    return struReq.iQueryId;
}

/// Makes the search the current one, and gives its request without a channel.
TagQueryRecordTagsReq CRecordTag::BeginSearch(const RecordTagQueryParam& struParam)
{
    TagQueryRecordTagsReq struReq;
    struReq.iSource = struParam.iSource;
    struReq.strCondition1 = struParam.strCondition1;
    struReq.strCondition2 = struParam.strCondition2;

    // One step under the lock, so that of two searches at once the older cannot undo the newer.
    const boost::lock_guard<boost::mutex> lock(m_mutexTagCache);
    struReq.iQueryId = m_atomQueryId.Next();
    m_taskQueue.Drop();
    BeginTagSearch(m_struTagCache, struParam, std::exchange(m_bRangeStored, true));
    m_iPendingChannels = static_cast<int32_t>(struParam.vecChannelIds.size());
    struReq.tBeginTime = m_struTagCache.tBeginTime;
    struReq.tEndTime = m_struTagCache.tEndTime;
    return struReq;
}

void CRecordTag::AddQueryRecordTagsToMessageLoopForPlayBackRestSDK(const TagQueryRecordTagsReq& struReq)
{
    Dorvik::IGroupManager* pGroupManager = m_pGroupManager.Get();
    if (pGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pGroupManager is NULL");
        return;
    }
    PostToPool(&CRecordTag::QueryRecordTagsMessageLoopCallbackForSDK, struReq,
               FetchDevice(pGroupManager, struReq.strChannelId, m_iSdkHandle));
}

void CRecordTag::QueryRecordTagsMessageLoopCallbackForSDK(const TagQueryRecordTagsReq& struReq,
                                                          const Dorvik::Device_Info& struDevice)
{
    std::vector<RecordTagInfo> vecTags;
    const int32_t iResult = TagQueryRecordTags(struReq, vecTags, struDevice);
    HandleQueryRecordTagsResponce(iResult, struReq, std::move(vecTags));
}

int32_t CRecordTag::TagQueryRecordTags(const TagQueryRecordTagsReq& struReq, std::vector<RecordTagInfo>& vecTags,
                                       const Dorvik::Device_Info& struDevice) const
{
    TagQueryRecord struRecord{};
    const int32_t iSource = ResolveRecordSource(struReq.iSource, m_pLocalConfig.Get());
    if (const std::optional<int32_t> iAnswer =
            AnswerWithoutAsking(MakeQueryRecord(struReq, iSource, struDevice, struRecord)))
    {
        return *iAnswer;
    }
    TagQueryAnswer* pAllocated = nullptr;
    const int32_t iResult = ZORVA_QueryRecordTag(m_iSdkHandle, &struRecord, &pAllocated, 0);
    const AnswerBuffer<TagQueryAnswer> pAnswer(pAllocated);
    if (!pAnswer)
    {
        KELVANE_LOG(Error, "Can not Get Enough Memory");
        return ResultCode::OutOfMemory;
    }
    if (iResult != ZORVA_OK)
    {
        KELVANE_LOG(Error, "'ZORVA_QueryRecordTag' is failed. the error rest value is %d", iResult);
        return iResult;
    }
    for (const TagRow& struRow : CBoundedArray(pAnswer->Rows(), pAnswer->iCount))
    {
        vecTags.push_back(ReadTag(struRow, struDevice, m_iSdkHandle));
    }
    return ResultCode::Ok;
}

void CRecordTag::HandleQueryRecordTagsResponce(int32_t iResult, const TagQueryRecordTagsReq& struReq,
                                               std::vector<RecordTagInfo> vecTags)
{
    // Notified under the lock, so that no other channel's notification can fall behind the final one.
    const boost::lock_guard<boost::mutex> lock(m_mutexTagCache);
    if (!m_atomQueryId.IsCurrent(struReq.iQueryId))
    {
        return;
    }
    const int32_t iGroupResult = AddTagGroup(m_struTagCache, struReq, iResult, std::move(vecTags));
    NotifySearch(RecordTagKind::ChannelAnswered, struReq.iQueryId, iGroupResult, struReq.strChannelId);
    if (--m_iPendingChannels == 0)
    {
        NotifySearch(RecordTagKind::SearchFinished, struReq.iQueryId, ResultCode::Ok, {});
    }
}

void CRecordTag::NotifySearch(int32_t iKind, uint32_t iQueryId, int32_t iResult, const std::string& strChannelId)
{
    Param struParam = MakeParam(iKind, iResult);
    struParam.strChannelId = strChannelId;
    struParam.iQueryId = static_cast<int32_t>(iQueryId);
    AddToMessageLoopForUI(std::move(struParam));
}

bool CRecordTag::GetRecordTagInfo(int32_t iTagId, RecordTagInfo& struTag)
{
    const boost::lock_guard<boost::mutex> lock(m_mutexTagCache);
    const RecordTagInfo* pCached = FindTag(m_struTagCache, iTagId);
    if (pCached == nullptr)
    {
        return false;
    }
    struTag = *pCached;
    return true;
}

bool CRecordTag::GetRecordTagGroups(const std::string& strChannelId, RecordTagGroups& struGroups)
{
    const boost::lock_guard<boost::mutex> lock(m_mutexTagCache);
    if (!strChannelId.empty())
    {
        return CopyChannelGroup(m_struTagCache, strChannelId, struGroups);
    }
    struGroups = m_struTagCache;
    return true;
}

bool CRecordTag::SetRecordTagOptions(uint8_t bOption1, uint8_t bOption2)
{
    m_bTagOption1 = bOption1;
    m_bTagOption2 = bOption2;
    return true;
}

void CRecordTag::GetRecordTagOptions(uint8_t& bOption1, uint8_t& bOption2) const
{
    bOption1 = m_bTagOption1;
    bOption2 = m_bTagOption2;
}

} // namespace Kelvane
