#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/HostManagers.h"
#include "Frame/RequestCounter.h"

#include <Kelvane/IRecordAbstract.h>

#include <boost/thread/mutex.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Kelvane
{

/// A query on its way to the pool.
struct RecordAbstractReq
{
    uint32_t iSequence = std::numeric_limits<uint32_t>::max();
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::string strChannelId;
};

using RecordQueryTimeSecReq = RecordAbstractReq;
using RecordQuerySummaryInfoReq = RecordAbstractReq;

/// The operations run on the caller's thread, the platform calls and the filing on the pool. The two mutexes are never
/// held together, nor during a platform call. A query draws its number, drops the queued tasks and resets the cache in
/// one hold of its mutex, so that of two queries at once the older cannot undo the newer.
class CRecordAbstract final : public CFeatureObject<CRecordAbstract, IRecordAbstractObserver>
{
public:
    explicit CRecordAbstract(int32_t iObjectHandle);

    int32_t Init(const ResourceManagerList& vecManagers);
    int32_t UnInit();

    uint32_t QueryTimeSec(const RecordAbstractQueryParam& struParam);
    bool GetTimeSec(AbstractTimeSecCache& struOut, const std::string& strChannelId);
    uint32_t QuerySummaryInfo(const RecordAbstractQueryParam& struParam);
    bool GetSummaryInfo(AbstractSummaryCache& struOut, const std::string& strChannelId);

private:
    /// Empties the cache and gives it the range of the new query. The caller holds the cache's mutex.
    void ResetTimeSecCache(const RecordAbstractQueryParam& struParam);
    void ResetSummaryInfoCache(const RecordAbstractQueryParam& struParam);
    void AddQueryTimeSecToMessageLoopForPlayBackRestSDK(const RecordQueryTimeSecReq& struReq);
    void AddQuerySummaryInfoToMessageLoopForPlayBackRestSDK(const RecordQuerySummaryInfoReq& struReq);

    // On the pool.
    void RecordQueryTimeSec(const RecordQueryTimeSecReq& struReq);
    void HandleRecordQueryTimeSecResponce(int32_t iCode, const RecordQueryTimeSecReq& struReq,
                                          std::vector<AbstractTimeSec> vecTimeSecs);
    void RecordQuerySummaryInfoMessageLoopCallbackForSDK(const RecordQuerySummaryInfoReq& struReq);
    void RecordQuerySummaryInfo(const RecordQuerySummaryInfoReq& struReq);
    static void CommonSummaryInfoCallback(int32_t iType, const void* pData, int64_t, void* pUser);
    int32_t FetchSdkHandle() const;

    CBorrowed<Brennic::IUserManager> m_pUserManager;

    CTaskQueue m_timeSecQueue;
    CRequestCounter m_iTimeSecSequence;
    boost::mutex m_mtxTimeSec;
    // Guarded by m_mtxTimeSec.
    AbstractTimeSecCache m_struTimeSecCache;

    CTaskQueue m_summaryQueue;
    CRequestCounter m_iSummarySequence;
    boost::mutex m_mtxSummary;
    // Guarded by m_mtxSummary.
    AbstractSummaryCache m_struSummaryCache;
};

} // namespace Kelvane
