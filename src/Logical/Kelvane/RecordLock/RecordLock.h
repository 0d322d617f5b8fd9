#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/HostManagers.h"
#include "Frame/RequestCounter.h"
#include "RecordLock/LockRequests.h"

#include <Brennic/LockMessages.h>

#include <boost/thread/mutex.hpp>

#include <atomic>

namespace Kelvane
{

/// The implementation of `IRecordLock`. The host's threads enter it with calls and pushes, the pool's with its tasks.
/// The cache mutex comes before the task queue's, and is never held across a platform call.
class CRecordLock final : public CPostingObject<CRecordLock, IRecordLockObserver>, public Brennic::ILoginManagerObserver
{
public:
    CRecordLock(int32_t iObjectHandle, int32_t iSdkHandle);

    int32_t Init(const ResourceManagerList& vecManagers, Brennic::IUserManager* pUserManager);
    int32_t UnInit();

    int32_t OperateRecordLock(const RecordLockOperateParam& struParam);
    uint32_t QueryRecordLocks(const RecordLockQueryParam& struParam);
    bool GetRecordLockInfo(int32_t iLockId, RecordLockInfo* pLockInfo);
    bool GetRecordLockGroups(RecordLockGroupSet* pGroupSet, const std::string& strChannelId);
    bool SetRecordLockOption(uint8_t bOption);
    void GetRecordLockOption(uint8_t* pOption) const;

    void NotifyLoginState(const Brennic::LoginStateMessage* pMessage) override;

private:
    Param MakeParam(int32_t iKind, int32_t iOperation) const;

    // Queries.
    void AddQueryRecordLockToMessageLoopForPlayBackRestSDK(const RecordQueryLockInfosReq& struReq);
    void QueryRecordLocksMessageLoopCallbackForSDK(const RecordQueryLockInfosReq& struReq,
                                                   const Dorvik::Device_Info& struDevice);
    int32_t RecordQueryLockInfos(const RecordQueryLockInfosReq& struReq, std::vector<RecordLockInfo>& vecLocks,
                                 const Dorvik::Device_Info& struDevice) const;
    void HandleQueryRecordLockResponce(int32_t iResult, const RecordQueryLockInfosReq& struReq,
                                       std::vector<RecordLockInfo> vecLocks);

    // Pushes.
    void HandleLockMade(const Brennic::LockMadePayload& struPayload);
    void HandleLocksRemoved(const Brennic::LocksRemovedPayload& struPayload);
    void NotifyPush(int32_t iOperation, const RecordLockInfo& struLock);

    // Locks. The two that post say whether they did.
    bool PostLocks(const RecordLockOperateParam& struParam);
    bool AddSaveRecordLockToMessageLoopForPlayBackRestSDK(const RecordLockRecordReq& struReq);
    void SaveRecordLockMessageLoopCallbackForSDK(const RecordLockRecordReq& struReq,
                                                 const Dorvik::Device_Info& struDevice);
    int32_t RecordLockRecord(const RecordLockRecordReq& struReq, RecordLockResult& struResult,
                             const Dorvik::Device_Info& struDevice) const;
    void HandleSaveRecordLockResponce(int32_t iResult, const RecordLockRecordReq& struReq,
                                      const RecordLockResult& struResult);

    // Unlocks.
    void AddDeleteRecordLockToMessageLoopForPlayBackRestSDK(const RecordUnlockRecordReq& struReq);
    void DeleteRecordLockMessageLoopCallbackForSDK(const RecordUnlockRecordReq& struReq);
    int32_t RecordUnlockRecord(const RecordUnlockRecordReq& struReq) const;
    void HandleDeleteRecordLockResponce(int32_t iResult, const RecordUnlockRecordReq& struReq);

    // Forced unlocks.
    void AddForceUnlockToMessageLoopForPlayBackRestSDK(const RecordForceUnlockRequestReq& struReq);
    void ForceUnlockMessageLoopCallbackForSDK(const RecordForceUnlockRequestReq& struReq);
    void HandleForceUnlockResponce(int32_t iResult, const RecordForceUnlockRequestReq& struReq);

    const int32_t m_iSdkHandle;
    Brennic::IUserManager* m_pUserManager = nullptr;  ///< For Init and UnInit only.
    Dorvik::IGroupManager* m_pGroupManager = nullptr; ///< Set before the first push or task, and never changed.

    boost::mutex m_mutexLockCache;
    // Guarded by m_mutexLockCache.
    RecordLockGroupSet m_struLockGroupSet;
    CRequestCounter m_iQuerySequence;

    std::atomic<uint8_t> m_bLockOption{0};
};

} // namespace Kelvane
