// The lock object's own operations: lock, unlock and forced unlock. None of them touches the cache.

#include "RecordLock/RecordLock.h"

#include "Frame/HostTime.h"
#include "Frame/Text.h"
#include "RecordLock/LockInfos.h"

namespace Kelvane
{
namespace
{

LockByTimeRecord MakeTimeRecord(const RecordLockRecordReq& struReq, const Dorvik::Device_Info& struDevice)
{
    LockByTimeRecord struRecord{};
    CopyText(struRecord.szChannelId, struReq.strChannelId);
    struRecord.iLockType = struReq.iLockType;
    struRecord.tBeginTime = ToUtc(struReq.tBeginTime, struDevice);
    struRecord.tEndTime = ToUtc(struReq.tEndTime, struDevice);
    CopyText(struRecord.szRemark, struReq.strRemark);
    return struRecord;
}

template <class TRecord>
TRecord MakeFileRecord(const std::string& strChannelId, const std::string& strFileName)
{
    TRecord struRecord{};
    CopyText(struRecord.szChannelId, strChannelId);
    CopyText(struRecord.szFileName, strFileName);
    return struRecord;
}

std::string LockIdText(int32_t iResult, int32_t iLockId)
{
    return iResult == ZORVA_OK ? std::to_string(iLockId) : std::string();
}

std::vector<int32_t> ReadableLockIds(const RecordUnlockRecordReq& struReq)
{
    std::vector<int32_t> vecLockIds;
    for (const RecordUnlockItem& struItem : struReq.listLockItems)
    {
        if (const std::optional<int32_t> iLockId = ParseLockId(struItem.strLockId))
        {
            vecLockIds.push_back(*iLockId);
        }
    }
    return vecLockIds;
}

} // namespace

int32_t CRecordLock::OperateRecordLock(const RecordLockOperateParam& struParam)
{
    if (struParam.listLockItems.empty())
    {
        return ResultCode::Refused;
    }
    switch (struParam.iOperation)
    {
    case RecordLockOperation::Lock:
        return PostLocks(struParam) ? ResultCode::Ok : ResultCode::Refused;
    case RecordLockOperation::Unlock:
        for (const RecordUnlockRecordReq& struReq : MakeUnlockRequests(struParam))
        {
            AddDeleteRecordLockToMessageLoopForPlayBackRestSDK(struReq);
        }
        return ResultCode::Ok;
    case RecordLockOperation::ForceUnlock:
        AddForceUnlockToMessageLoopForPlayBackRestSDK(MakeForceUnlockRequest(struParam));
        return ResultCode::Ok;
    default:
        return ResultCode::Refused;
    }
}

bool CRecordLock::PostLocks(const RecordLockOperateParam& struParam)
{
    bool bPosted = false;
    for (const RecordLockRecordReq& struReq : MakeLockRequests(struParam))
    {
        bPosted |= AddSaveRecordLockToMessageLoopForPlayBackRestSDK(struReq);
    }
    return bPosted;
}

bool CRecordLock::AddSaveRecordLockToMessageLoopForPlayBackRestSDK(const RecordLockRecordReq& struReq)
{
    if (m_pGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pGroupManager is NULL!");
        return false;
    }
    PostLastingToPool(&CRecordLock::SaveRecordLockMessageLoopCallbackForSDK, struReq,
                      FetchDevice(m_pGroupManager, struReq.strChannelId, m_iSdkHandle));
    return true;
}

void CRecordLock::SaveRecordLockMessageLoopCallbackForSDK(const RecordLockRecordReq& struReq,
                                                          const Dorvik::Device_Info& struDevice)
{
    RecordLockResult struResult;
    const int32_t iResult = RecordLockRecord(struReq, struResult, struDevice);
    HandleSaveRecordLockResponce(iResult, struReq, struResult);
}

int32_t CRecordLock::RecordLockRecord(const RecordLockRecordReq& struReq, RecordLockResult& struResult,
                                      const Dorvik::Device_Info& struDevice) const
{
    int32_t iLockId = 0;
    if (!struReq.strFileName.empty())
    {
        const auto struRecord = MakeFileRecord<LockByFileRecord>(struReq.strChannelId, struReq.strFileName);
        const int32_t iResult = KELVANE_LOG_FAILURE(ZORVA_LockRecordFile(m_iSdkHandle, &struRecord, &iLockId),
                                                    "'ZORVA_LockRecordFile' is failed. the error rest value is %d");
        struResult.strFileLockId = LockIdText(iResult, iLockId);
        return iResult;
    }
    // A range that holds no recording is not held into a moment at a bound and locked there.
    if (IsReversed(struReq.tBeginTime, struReq.tEndTime) ||
        LiesOutsideRecordTimes(struReq.tBeginTime, struReq.tEndTime))
    {
        return ResultCode::Refused;
    }
    const LockByTimeRecord struRecord = MakeTimeRecord(struReq, struDevice);
    const int32_t iResult = KELVANE_LOG_FAILURE(ZORVA_LockRecord(m_iSdkHandle, &struRecord, &iLockId),
                                                "'ZORVA_LockRecord' is failed. the error rest value is %d");
    struResult.strLockId = LockIdText(iResult, iLockId);
    return iResult;
}

void CRecordLock::HandleSaveRecordLockResponce(int32_t iResult, const RecordLockRecordReq& struReq,
                                               const RecordLockResult& struResult)
{
    Param struParam = MakeParam(RecordLockKind::OwnResult, RecordLockOperation::Lock);
    struParam.iResult = iResult;
    struParam.struLockInfo = MakeLockInfo(struReq, struResult);
    struParam.struLockInfo.iSdkHandle = m_iSdkHandle;
    AddToMessageLoopForUI(std::move(struParam));
}

void CRecordLock::AddDeleteRecordLockToMessageLoopForPlayBackRestSDK(const RecordUnlockRecordReq& struReq)
{
    PostLastingToPool(&CRecordLock::DeleteRecordLockMessageLoopCallbackForSDK, struReq);
}

void CRecordLock::DeleteRecordLockMessageLoopCallbackForSDK(const RecordUnlockRecordReq& struReq)
{
    HandleDeleteRecordLockResponce(RecordUnlockRecord(struReq), struReq);
}

int32_t CRecordLock::RecordUnlockRecord(const RecordUnlockRecordReq& struReq) const
{
    if (!struReq.strFileName.empty())
    {
        const std::string& strChannelId = struReq.listLockItems.front().strChannelId;
        if (strChannelId.empty())
        {
            return RecordUnlockError::NoChannel;
        }
        const auto struRecord = MakeFileRecord<UnlockByFileRecord>(strChannelId, struReq.strFileName);
        int32_t iUnlockedCount = 0;
        return KELVANE_LOG_FAILURE(ZORVA_UnlockRecordFile(m_iSdkHandle, &struRecord, &iUnlockedCount),
                                   "'ZORVA_UnlockRecordFile' is failed. the error rest value is %d");
    }
    const std::vector<int32_t> vecLockIds = ReadableLockIds(struReq);
    if (vecLockIds.empty())
    {
        return ResultCode::Refused;
    }
    return KELVANE_LOG_FAILURE(
        ZORVA_UnlockRecord(m_iSdkHandle, vecLockIds.data(), static_cast<int32_t>(vecLockIds.size())),
        "'ZORVA_UnlockRecord' is failed. the error rest value is %d");
}

void CRecordLock::HandleDeleteRecordLockResponce(int32_t iResult, const RecordUnlockRecordReq& struReq)
{
    for (const RecordUnlockItem& struItem : struReq.listLockItems)
    {
        const bool bNamesALock = !struReq.strFileName.empty() || ParseLockId(struItem.strLockId);
        Param struParam = MakeParam(RecordLockKind::OwnResult, RecordLockOperation::Unlock);
        struParam.iResult = bNamesALock ? iResult : ResultCode::Refused;
        struParam.strChannelId = struItem.strChannelId;
        struParam.struLockInfo = MakeLockInfo(struReq, struItem);
        struParam.struLockInfo.iSdkHandle = m_iSdkHandle;
        AddToMessageLoopForUI(std::move(struParam));
    }
}

void CRecordLock::AddForceUnlockToMessageLoopForPlayBackRestSDK(const RecordForceUnlockRequestReq& struReq)
{
    PostLastingToPool(&CRecordLock::ForceUnlockMessageLoopCallbackForSDK, struReq);
}

void CRecordLock::ForceUnlockMessageLoopCallbackForSDK(const RecordForceUnlockRequestReq& struReq)
{
    // The platform has no call for it.
    HandleForceUnlockResponce(RecordUnlockError::ForceRefused, struReq);
}

void CRecordLock::HandleForceUnlockResponce(int32_t iResult, const RecordForceUnlockRequestReq& struReq)
{
    Param struParam = MakeParam(RecordLockKind::OwnResult, RecordLockOperation::Unlock);
    struParam.iResult = iResult;
    struParam.strChannelId = struReq.strChannelId;
    struParam.struLockInfo = MakeLockInfo(struReq);
    AddToMessageLoopForUI(std::move(struParam));
}

} // namespace Kelvane
