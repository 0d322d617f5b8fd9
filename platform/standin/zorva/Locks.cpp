#include "Rows.h"
#include "Shared.h"

#include <Brennic/LockMessages.h>
#include <StandIn/Locks.h>
#include <ZORVA/RecordLock.h>
#include <norv/NTime.h>

#include <limits>
#include <memory>

namespace StandIn
{
namespace
{

CLocks& Locks()
{
    return CPlatform::Current().Service<CLocks>();
}

template <class TRecord>
TRecord Describe(const Lock& struLock)
{
    TRecord struRecord{};
    struRecord.iLockType = static_cast<decltype(struRecord.iLockType)>(struLock.iLockType);
    PutText(struRecord.szChannelId, struLock.strChannelId);
    PutText(struRecord.szShortText, struLock.strShortText);
    PutText(struRecord.szLongText, struLock.strLongText);
    PutText(struRecord.szRemark, struLock.strRemark);
    return struRecord;
}

LockRow MakeRow(const Lock& struLock)
{
    auto struRow = Describe<LockRow>(struLock);
    struRow.iLockId = struLock.iId;
    PutText(struRow.szRefId, std::to_string(struLock.iRefId));
    struRow.tBeginTime = struLock.tBeginTime;
    struRow.tEndTime = struLock.tEndTime;
    struRow.tStampTime = struLock.tStampTime;
    PutText(struRow.szFileName, struLock.strFileName);
    return struRow;
}

Brennic::LockMadePayload MakePayload(const Lock& struLock)
{
    auto struPayload = Describe<Brennic::LockMadePayload>(struLock);
    PutText(struPayload.szLockId, std::to_string(struLock.iId));
    struPayload.iRefId = struLock.iRefId;
    PutText(struPayload.szBeginTime, std::to_string(struLock.tBeginTime));
    PutText(struPayload.szEndTime, std::to_string(struLock.tEndTime));
    PutText(struPayload.szStampTime, std::to_string(struLock.tStampTime));
    return struPayload;
}

int32_t MakeLock(Lock struLock, int32_t& iLockId)
{
    struLock.tStampTime = norv::NTime::Now() / 1000;
    iLockId = Locks().Save(std::move(struLock));
    return ZORVA_OK;
}

int32_t LockByTime(const LockByTimeRecord& struRecord, int32_t& iLockId)
{
    Lock struLock{struRecord.szChannelId, struRecord.tBeginTime, struRecord.tEndTime, struRecord.szRemark};
    struLock.iLockType = static_cast<int32_t>(struRecord.iLockType);
    return struLock.tBeginTime <= struLock.tEndTime ? MakeLock(struLock, iLockId) : PlatformError::BadArgument;
}

int32_t LockByFile(const LockByFileRecord& struRecord, int32_t& iLockId)
{
    using Limits = std::numeric_limits<int64_t>;
    Lock struLock{struRecord.szChannelId, Limits::max(), Limits::min(), {}, struRecord.szFileName};
    const auto takeIn = [&](const Recording& struRecording)
    {
        if (struRecording.strFileName == struLock.strFileName)
        {
            struLock.tBeginTime = std::min(struLock.tBeginTime, struRecording.tBeginTime);
            struLock.tEndTime = std::max(struLock.tEndTime, struRecording.tEndTime);
        }
    };
    Recordings().Visit(struLock.strChannelId, Limits::min(), Limits::max(), takeIn);
    return struLock.tBeginTime <= struLock.tEndTime ? MakeLock(struLock, iLockId) : PlatformError::NotFound;
}

int32_t UnlockByIds(const std::vector<int32_t>& vecIds)
{
    Locks().Remove(vecIds);
    return ZORVA_OK;
}

int32_t UnlockByFile(const UnlockByFileRecord& struRecord, int32_t& iUnlockedCount)
{
    const std::vector<Lock> vecLocks = Locks().Find(
        [&](const Lock& struLock)
        { return struLock.strChannelId == struRecord.szChannelId && struLock.strFileName == struRecord.szFileName; });
    for (const Lock& struLock : vecLocks)
    {
        Locks().Remove({struLock.iId});
    }
    iUnlockedCount = static_cast<int32_t>(vecLocks.size());
    return vecLocks.empty() ? PlatformError::NotFound : ZORVA_OK;
}

int32_t Query(const LockQueryRecord& struQuery, LockQueryAnswer*& pAnswer)
{
    const auto isAsked = [&](const Lock& struLock)
    { return AsksFor(struQuery, struLock.strChannelId, struLock.tBeginTime, struLock.tEndTime); };
    pAnswer = AllocateRows(Locks().Find(isAsked), MakeRow);
    return ZORVA_OK;
}

} // namespace

int32_t CLocks::SaveElsewhere(Lock struLock)
{
    struLock.iId = Save(struLock);
    PushLater(Brennic::LockMessage::Made, [struLock] { return MakePayload(struLock); });
    return struLock.iId;
}

void CLocks::RemoveElsewhere(const std::vector<int32_t>& vecIds)
{
    Remove(vecIds);
    const std::shared_ptr<Brennic::LockIdText[]> pTexts = std::make_unique<Brennic::LockIdText[]>(vecIds.size());
    for (size_t nIndex = 0; nIndex < vecIds.size(); ++nIndex)
    {
        PutText(pTexts.get()[nIndex], std::to_string(vecIds[nIndex]));
    }
    PushLater(Brennic::LockMessage::Removed,
              [iCount = static_cast<int32_t>(vecIds.size()), pTexts] {
                  return Brennic::LocksRemovedPayload{iCount, {}, pTexts.get()};
              });
}

} // namespace StandIn

using namespace StandIn;

int32_t ZORVA_LockRecord(int32_t iSdkHandle, const LockByTimeRecord* pRecord, int32_t* pLockId)
{
    return CPlatform::Serve(
        __func__, [&] { return LockByTime(*pRecord, *pLockId); }, iSdkHandle, pRecord, pLockId);
}

int32_t ZORVA_LockRecordFile(int32_t iSdkHandle, const LockByFileRecord* pRecord, int32_t* pLockId)
{
    return CPlatform::Serve(
        __func__, [&] { return LockByFile(*pRecord, *pLockId); }, iSdkHandle, pRecord, pLockId);
}

int32_t ZORVA_UnlockRecord(int32_t iSdkHandle, const int32_t* pLockIds, int32_t iCount)
{
    const auto unlock = [&] { return UnlockByIds(std::vector<int32_t>(pLockIds, pLockIds + iCount)); };
    return CPlatform::Serve(__func__, unlock, iSdkHandle, pLockIds, iCount);
}

int32_t ZORVA_UnlockRecordFile(int32_t iSdkHandle, const UnlockByFileRecord* pRecord, int32_t* pUnlockedCount)
{
    return CPlatform::Serve(
        __func__, [&] { return UnlockByFile(*pRecord, *pUnlockedCount); }, iSdkHandle, pRecord, pUnlockedCount);
}

int32_t ZORVA_QueryLockRecord(int32_t iSdkHandle, const LockQueryRecord* pRecord, LockQueryAnswer** ppAnswer)
{
    return CPlatform::Serve(
        __func__, [&] { return Query(*pRecord, *ppAnswer); }, iSdkHandle, pRecord, ppAnswer);
}
