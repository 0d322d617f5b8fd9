#include "RecordAbstract/RecordAbstract.h"

#include "Frame/AnswerBuffer.h"
#include "Frame/Bounds.h"
#include "Frame/HostTime.h"
#include "Frame/Text.h"

#include <ZORVA/Synopsis.h>

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

using Lock = boost::lock_guard<boost::mutex>;

SynopsisQueryRecord MakeQueryRecord(const RecordAbstractReq& struReq)
{
    SynopsisQueryRecord struQuery{};
    CopyText(struQuery.szChannelId, struReq.strChannelId);
    struQuery.tBeginTime = BoundRecordTime(struReq.tBeginTime);
    struQuery.tEndTime = BoundRecordTime(struReq.tEndTime);
    return struQuery;
}

struct SortByBeginTime
{
    bool operator()(const AbstractTimeSec& struLeft, const AbstractTimeSec& struRight) const
    {
        return struLeft.tBeginTime < struRight.tBeginTime;
    }
    bool operator()(const AbstractSummaryInfo& struLeft, const AbstractSummaryInfo& struRight) const
    {
        return struLeft.nValue1 < struRight.nValue1;
    }
};

/// The results of one kind of query when it brings nothing.
struct EmptyResults
{
    int32_t iFailed;
    int32_t iNoneFound;
};
constexpr EmptyResults TimeSecResults{ResultCode::TimeSecQueryFailed, ResultCode::NoTimeSec};
constexpr EmptyResults SummaryResults{ResultCode::SummaryQueryFailed, ResultCode::NoSummary};

/// A channel's entry for what the platform answered. What a failed call has delivered does not count.
template <class TChannel, class TItem>
TChannel MakeEntry(const std::string& strChannelId, int32_t iCode, std::vector<TItem> vecItems,
                   const EmptyResults& struResults)
{
    if (iCode != ZORVA_OK || vecItems.empty())
    {
        return {strChannelId, 0, iCode != ZORVA_OK ? struResults.iFailed : struResults.iNoneFound, {}};
    }
    std::sort(vecItems.begin(), vecItems.end(), SortByBeginTime());
    return {strChannelId, static_cast<uint32_t>(vecItems.size()), ResultCode::Ok, std::move(vecItems)};
}

/// False, with nothing filed, when a newer query owns the cache by now.
template <class TChannel>
bool FileIfCurrent(boost::mutex& mutex, AbstractCache<TChannel>& struCache, const CRequestCounter& counter,
                   uint32_t iSequence, const TChannel& struEntry)
{
    const Lock lock(mutex);
    if (!counter.IsCurrent(iSequence))
    {
        return false;
    }
    struCache.vecChannels.push_back(struEntry);
    ++struCache.iCount;
    return true;
}

template <class TChannel>
bool ReadCache(const AbstractCache<TChannel>& struCache, const std::string& strChannelId,
               AbstractCache<TChannel>& struOut)
{
    if (strChannelId.empty())
    {
        struOut = struCache;
        return true;
    }
    const auto it = std::find_if(struCache.vecChannels.begin(), struCache.vecChannels.end(),
                                 [&](const TChannel& struEntry) { return struEntry.strChannelId == strChannelId; });
    if (it == struCache.vecChannels.end())
    {
        return false;
    }
    struOut.iCount = 1;
    struOut.tBeginTime = struCache.tBeginTime;
    struOut.tEndTime = struCache.tEndTime;
    struOut.vecChannels.push_back(*it);
    return true;
}

void AppendSummaries(const SynopsisSummaryList& struList, std::vector<AbstractSummaryInfo>& vecSummaries)
{
    for (const SynopsisSummaryEntry& struEntry : CBoundedArray(struList.pEntries, struList.iCount))
    {
        const CBoundedArray values(struEntry.pValues, struEntry.iCount);
        vecSummaries.push_back({struEntry.nValue1, struEntry.nValue2, static_cast<int32_t>(values.size()),
                                std::vector<int64_t>(values.begin(), values.end())});
    }
}

} // namespace

CRecordAbstract::CRecordAbstract(int32_t iObjectHandle)
    : CFeatureObject(iObjectHandle), m_timeSecQueue("CRecordAbstractTimeSec", iObjectHandle),
      m_summaryQueue("CRecordAbstractSummaryInfo", iObjectHandle)
{
}

int32_t CRecordAbstract::Init(const ResourceManagerList& vecManagers)
{
    m_pUserManager.Set(FindUserManager(vecManagers));
    return ResultCode::Ok;
}

int32_t CRecordAbstract::UnInit()
{
    m_pUserManager.Set(nullptr);
    m_timeSecQueue.Clear();
    m_summaryQueue.Clear();
    return ResultCode::Ok;
}

int32_t CRecordAbstract::FetchSdkHandle() const
{
    Brennic::IUserManager* pUserManager = m_pUserManager.Get();
    return pUserManager != nullptr ? pUserManager->GetSDKHandle() : 0;
}

uint32_t CRecordAbstract::QueryTimeSec(const RecordAbstractQueryParam& struParam)
{
    boost::unique_lock<boost::mutex> lock(m_mtxTimeSec);
    const uint32_t iSequence = m_iTimeSecSequence.Next();
    m_timeSecQueue.Drop();
    ResetTimeSecCache(struParam);
    lock.unlock();

    AddQueryTimeSecToMessageLoopForPlayBackRestSDK(
        {iSequence, struParam.tBeginTime, struParam.tEndTime, struParam.strChannelId});
    return iSequence;
}

void CRecordAbstract::ResetTimeSecCache(const RecordAbstractQueryParam& struParam)
{
    m_struTimeSecCache = {0, struParam.tBeginTime, struParam.tEndTime, {}};
}

void CRecordAbstract::AddQueryTimeSecToMessageLoopForPlayBackRestSDK(const RecordQueryTimeSecReq& struReq)
{
    m_timeSecQueue.Post(BindTask(&CRecordAbstract::RecordQueryTimeSec, struReq));
}

void CRecordAbstract::RecordQueryTimeSec(const RecordQueryTimeSecReq& struReq)
{
    if (IsReversed(struReq.tBeginTime, struReq.tEndTime))
    {
        HandleRecordQueryTimeSecResponce(ResultCode::Refused, struReq, {});
        return;
    }
    const auto pAnswer = AllocateAnswer<SynopsisSectionAnswer>();
    if (!pAnswer)
    {
        KELVANE_LOG(Error, "Can not Get Enough  Memory");
        HandleRecordQueryTimeSecResponce(ResultCode::OutOfMemory, struReq, {});
        return;
    }

    const SynopsisQueryRecord struQuery = MakeQueryRecord(struReq);
    const int32_t iCode = KELVANE_LOG_FAILURE(
        ZORVA_GetAbstractAnalysisTimeSec(FetchSdkHandle(), &struQuery, pAnswer.get(), sizeof(SynopsisSectionAnswer)),
        "'RecordQueryTimeSec' is failed. the rest error value is %d");

    std::vector<AbstractTimeSec> vecTimeSecs;
    for (const SynopsisSection& struSection : FirstItems(pAnswer->struSections, pAnswer->iCount))
    {
        vecTimeSecs.push_back({struSection.tBeginTime, struSection.tEndTime});
    }
    HandleRecordQueryTimeSecResponce(iCode, struReq, std::move(vecTimeSecs));
}

void CRecordAbstract::HandleRecordQueryTimeSecResponce(int32_t iCode, const RecordQueryTimeSecReq& struReq,
                                                       std::vector<AbstractTimeSec> vecTimeSecs)
{
    const auto struEntry =
        MakeEntry<AbstractChannelTimeSecs>(struReq.strChannelId, iCode, std::move(vecTimeSecs), TimeSecResults);
    if (FileIfCurrent(m_mtxTimeSec, m_struTimeSecCache, m_iTimeSecSequence, struReq.iSequence, struEntry))
    {
        AddToMessageLoopForUI(
            {m_iObjectHandle, AbstractKind::TimeSec, struEntry.iResult, struReq.strChannelId, struReq.iSequence});
    }
}

bool CRecordAbstract::GetTimeSec(AbstractTimeSecCache& struOut, const std::string& strChannelId)
{
    const Lock lock(m_mtxTimeSec);
    return ReadCache(m_struTimeSecCache, strChannelId, struOut);
}

uint32_t CRecordAbstract::QuerySummaryInfo(const RecordAbstractQueryParam& struParam)
{
    boost::unique_lock<boost::mutex> lock(m_mtxSummary);
    const uint32_t iSequence = m_iSummarySequence.Next();
    m_summaryQueue.Drop();
    ResetSummaryInfoCache(struParam);
    lock.unlock();

    AddQuerySummaryInfoToMessageLoopForPlayBackRestSDK(
        {iSequence, struParam.tBeginTime, struParam.tEndTime, struParam.strChannelId});
    return iSequence;
}

void CRecordAbstract::ResetSummaryInfoCache(const RecordAbstractQueryParam& struParam)
{
    m_struSummaryCache = {0, struParam.tBeginTime, struParam.tEndTime, {}};
}

void CRecordAbstract::AddQuerySummaryInfoToMessageLoopForPlayBackRestSDK(const RecordQuerySummaryInfoReq& struReq)
{
    m_summaryQueue.Post(BindTask(&CRecordAbstract::RecordQuerySummaryInfoMessageLoopCallbackForSDK, struReq));
}

void CRecordAbstract::RecordQuerySummaryInfoMessageLoopCallbackForSDK(const RecordQuerySummaryInfoReq& struReq)
{
    // This only spares the library a question. Whether the answer counts is judged when it is filed.
    if (m_iSummarySequence.IsCurrent(struReq.iSequence))
    {
        RecordQuerySummaryInfo(struReq);
    }
}

void CRecordAbstract::RecordQuerySummaryInfo(const RecordQuerySummaryInfoReq& struReq)
{
    const SynopsisQueryRecord struQuery = MakeQueryRecord(struReq);
    std::vector<AbstractSummaryInfo> vecSummaries;
    const int32_t iCode =
        IsReversed(struReq.tBeginTime, struReq.tEndTime)
            ? ResultCode::Refused
            : ZORVA_GetAbstractSummaryInfo(FetchSdkHandle(), &struQuery, &CommonSummaryInfoCallback, &vecSummaries);

    const auto struEntry =
        MakeEntry<AbstractChannelSummary>(struReq.strChannelId, iCode, std::move(vecSummaries), SummaryResults);
    if (FileIfCurrent(m_mtxSummary, m_struSummaryCache, m_iSummarySequence, struReq.iSequence, struEntry))
    {
        AddToMessageLoopForUI(
            {m_iObjectHandle, AbstractKind::SummaryInfo, struEntry.iResult, struReq.strChannelId, struReq.iSequence});
    }
}

void CRecordAbstract::CommonSummaryInfoCallback(int32_t iType, const void* pData, int64_t, void* pUser)
{
    if (iType == ZORVA_SYNOPSIS_SUMMARY_LIST)
    {
        GuardCollector<SynopsisSummaryList, std::vector<AbstractSummaryInfo>>(pData, pUser, AppendSummaries);
    }
}

bool CRecordAbstract::GetSummaryInfo(AbstractSummaryCache& struOut, const std::string& strChannelId)
{
    const Lock lock(m_mtxSummary);
    return ReadCache(m_struSummaryCache, strChannelId, struOut);
}

} // namespace Kelvane
