// The lock object's life, and all that touches its cache: queries, reads and pushes.

#include "RecordLock/RecordLock.h"

#include "Frame/AnswerBuffer.h"
#include "Frame/Bounds.h"
#include "Frame/QueryRange.h"
#include "Frame/Text.h"
#include "RecordLock/LockCache.h"
#include "RecordLock/LockInfos.h"

#include <boost/thread/lock_types.hpp>

namespace Kelvane
{
namespace
{

QueryRange MakeQueryRecord(const RecordQueryLockInfosReq& struReq, const Dorvik::Device_Info& struDevice,
                           LockQueryRecord& struRecord)
{
    CopyText(struRecord.szRefId, struReq.strRefId);
    CopyText(struRecord.szChannelId, struReq.strChannelId);
    struRecord.iLockType = struReq.iLockType;
    CopyText(struRecord.szRemark, struReq.strRemark);
    return FillQueryRange(struRecord, struReq, struDevice);
}

} // namespace

CRecordLock::CRecordLock(int32_t iObjectHandle, int32_t iSdkHandle)
    : CPostingObject("CRecordLock", iObjectHandle), m_iSdkHandle(iSdkHandle)
{
}

int32_t CRecordLock::Init(const ResourceManagerList& vecManagers, Brennic::IUserManager* pUserManager)
{
    if (pUserManager == nullptr)
    {
        return ResultCode::Refused;
    }
    m_pUserManager = pUserManager;
    m_pGroupManager = FindGroupManager(vecManagers);
    if (const auto pLoginManager = FindLoginManager(m_pUserManager, m_iSdkHandle))
    {
        pLoginManager->AddObserver(this);
    }
    return ResultCode::Ok;
}

int32_t CRecordLock::UnInit()
{
    m_taskQueue.Clear();
    if (const auto pLoginManager = FindLoginManager(m_pUserManager, m_iSdkHandle))
    {
        pLoginManager->RemoveObserver(this);
    }
    return ResultCode::Ok;
}

CRecordLock::Param CRecordLock::MakeParam(int32_t iKind, int32_t iOperation) const
{
    Param struParam;
    struParam.iObjectHandle = m_iObjectHandle;
    struParam.iKind = iKind;
    struParam.iOperation = iOperation;
    struParam.iSdkHandle = m_iSdkHandle;
    return struParam;
}

uint32_t CRecordLock::QueryRecordLocks(const RecordLockQueryParam& struParam)
{
    // One step under the lock, so that of two queries at once the older cannot undo the newer.
    boost::unique_lock<boost::mutex> lock(m_mutexLockCache);
    const RecordQueryLockInfosReq struReq = MakeLockQueryRequest(struParam, m_iQuerySequence.Next());
    m_taskQueue.Drop();
    const bool bGoesOn = BeginLockQuery(m_struLockGroupSet, struReq);
    lock.unlock();

    if (bGoesOn)
    {
        AddQueryRecordLockToMessageLoopForPlayBackRestSDK(struReq);
    }
    return struReq.iQueryId;
}

void CRecordLock::AddQueryRecordLockToMessageLoopForPlayBackRestSDK(const RecordQueryLockInfosReq& struReq)
{
    if (m_pGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pGroupManager is NULL!");
        return;
    }
    PostToPool(&CRecordLock::QueryRecordLocksMessageLoopCallbackForSDK, struReq,
               FetchDevice(m_pGroupManager, struReq.strChannelId, m_iSdkHandle));
}

void CRecordLock::QueryRecordLocksMessageLoopCallbackForSDK(const RecordQueryLockInfosReq& struReq,
                                                            const Dorvik::Device_Info& struDevice)
{
    std::vector<RecordLockInfo> vecLocks;
    const int32_t iResult = RecordQueryLockInfos(struReq, vecLocks, struDevice);
    HandleQueryRecordLockResponce(iResult, struReq, std::move(vecLocks));
}

int32_t CRecordLock::RecordQueryLockInfos(const RecordQueryLockInfosReq& struReq, std::vector<RecordLockInfo>& vecLocks,
                                          const Dorvik::Device_Info& struDevice) const
{
    LockQueryRecord struRecord{};
    if (const std::optional<int32_t> iAnswer = AnswerWithoutAsking(MakeQueryRecord(struReq, struDevice, struRecord)))
    {
        return *iAnswer;
    }
    LockQueryAnswer* pAllocated = nullptr;
    const int32_t iResult = ZORVA_QueryLockRecord(m_iSdkHandle, &struRecord, &pAllocated);
    const AnswerBuffer<LockQueryAnswer> pAnswer(pAllocated);
    if (!pAnswer)
    {
        KELVANE_LOG(Error, "Can not Get Enough Memory");
        return ResultCode::OutOfMemory;
    }
    if (iResult != ZORVA_OK)
    {
        KELVANE_LOG(Error, "'ZORVA_QueryLockRecord' is failed. the error rest value is %d", iResult);
        return iResult;
    }
    for (const LockRow& struRow : CBoundedArray(pAnswer->Rows(), pAnswer->iCount))
    {
        vecLocks.emplace_back(MakeLockInfo(struRow, struDevice)).iSdkHandle = m_iSdkHandle;
    }
    return ResultCode::Ok;
}

void CRecordLock::HandleQueryRecordLockResponce(int32_t iResult, const RecordQueryLockInfosReq& struReq,
                                                std::vector<RecordLockInfo> vecLocks)
{
    const boost::lock_guard<boost::mutex> lock(m_mutexLockCache);
    if (!m_iQuerySequence.IsCurrent(struReq.iQueryId))
    {
        return;
    }
    AddLockPage(m_struLockGroupSet, struReq, iResult, std::move(vecLocks));

    Param struParam = MakeParam(RecordLockKind::QueryAnswer, RecordLockOperation::Query);
    struParam.iQueryId = struReq.iQueryId;
    AddToMessageLoopForUI(std::move(struParam));
}

bool CRecordLock::GetRecordLockInfo(int32_t iLockId, RecordLockInfo* pLockInfo)
{
    const boost::lock_guard<boost::mutex> lock(m_mutexLockCache);
    const RecordLockInfo* pCached = FindLock(m_struLockGroupSet, iLockId);
    if (pCached == nullptr || pLockInfo == nullptr)
    {
        return false;
    }
    *pLockInfo = *pCached;
    return true;
}

bool CRecordLock::GetRecordLockGroups(RecordLockGroupSet* pGroupSet, const std::string& strChannelId)
{
    if (pGroupSet == nullptr)
    {
        return true;
    }
    const boost::lock_guard<boost::mutex> lock(m_mutexLockCache);
    if (strChannelId.empty())
    {
        *pGroupSet = m_struLockGroupSet;
    }
    else
    {
        CopyChannelPages(m_struLockGroupSet, strChannelId, *pGroupSet);
    }
    return true;
}

bool CRecordLock::SetRecordLockOption(uint8_t bOption)
{
    m_bLockOption = bOption;
    return true;
}

void CRecordLock::GetRecordLockOption(uint8_t* pOption) const
{
    if (pOption != nullptr)
    {
        *pOption = m_bLockOption;
    }
}

void CRecordLock::NotifyLoginState(const Brennic::LoginStateMessage* pMessage)
{
    if (pMessage == nullptr || pMessage->pPayload == nullptr)
    {
        return;
    }
    if (pMessage->iType == Brennic::LockMessage::Made)
    {
        HandleLockMade(*static_cast<const Brennic::LockMadePayload*>(pMessage->pPayload));
    }
    else if (pMessage->iType == Brennic::LockMessage::Removed)
    {
        HandleLocksRemoved(*static_cast<const Brennic::LocksRemovedPayload*>(pMessage->pPayload));
    }
}

void CRecordLock::HandleLockMade(const Brennic::LockMadePayload& struPayload)
{
    std::optional<RecordLockInfo> struLock =
        MakeLockInfo(struPayload, FetchDevice(m_pGroupManager, ReadText(struPayload.szChannelId), m_iSdkHandle));
    if (!struLock)
    {
        KELVANE_LOG(Error, "a pushed lock has an unreadable time");
        return;
    }
    struLock->iSdkHandle = m_iSdkHandle;

    boost::unique_lock<boost::mutex> lock(m_mutexLockCache);
    if (FileLock(m_struLockGroupSet, *struLock))
    {
        lock.unlock();
        NotifyPush(RecordLockOperation::Lock, *struLock);
    }
}

void CRecordLock::HandleLocksRemoved(const Brennic::LocksRemovedPayload& struPayload)
{
    for (const Brennic::LockIdText& szLockId : CBoundedArray(struPayload.pLockIds, struPayload.iCount))
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexLockCache);
        if (const std::optional<RecordLockInfo> struLock = TakeLock(m_struLockGroupSet, ReadText(szLockId)))
        {
            NotifyPush(RecordLockOperation::Removed, *struLock);
        }
    }
}

void CRecordLock::NotifyPush(int32_t iOperation, const RecordLockInfo& struLock)
{
    Param struParam = MakeParam(RecordLockKind::Push, iOperation);
    struParam.struLockInfo = struLock;
    AddToMessageLoopForUI(std::move(struParam));
}

} // namespace Kelvane
