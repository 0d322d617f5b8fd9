// The search by time.

#include "RecordData/RecordData.h"

#include "Frame/HostTime.h"
#include "Frame/Text.h"
#include "RecordData/ChannelSearch.h"
#include "RecordData/ChannelSets.h"

#include <algorithm>

namespace Kelvane
{
namespace
{

// The two failures of the last channel that the end of a search repeats.
constexpr int32_t WholeSearchFailure1 = 111024;
constexpr int32_t WholeSearchFailure2 = 111026;

/// The request for a channel, with the fields that every form of the search fills.
template <class TParam>
RecordQueryRecordsReq MakeRequest(const std::string& strChannelId, const TParam& struParam)
{
    RecordQueryRecordsReq struReq;
    struReq.tBeginTime = struParam.tBeginTime;
    struReq.tEndTime = struParam.tEndTime;
    struReq.strChannelId = strChannelId;
    struReq.iQueryValue = struParam.iQueryValue;
    struReq.iStreamType = struParam.iStreamType;
    struReq.iRecordSource = struParam.iRecordSource;
    struReq.bOwnStreamType = struParam.bOwnStreamType;
    return struReq;
}

template <class TParam>
void NoteQuery(RecordFileSet& struHead, const TParam& struParam)
{
    struHead.iQueryValue = struParam.iQueryValue;
    struHead.iStreamType = struParam.iStreamType;
    struHead.iRecordSource = struParam.iRecordSource;
    struHead.bQueryFlag = struParam.bQueryFlag;
}

template <class TParam>
void BeginNewResult(CRecordCache& cache, const TParam& struParam)
{
    cache.ResetRecordFileSet();
    cache.RawHead().tBeginTime = struParam.tBeginTime;
    cache.RawHead().tEndTime = struParam.tEndTime;
    NoteQuery(cache.RawHead(), struParam);
}

void PrepareForOneChannel(CRecordCache& cache, const RecordQueryParam& struParam)
{
    if (struParam.bMerge == 0 && struParam.bAppend == 0)
    {
        BeginNewResult(cache, struParam);
        return;
    }
    RecordFileSet& struHead = cache.RawHead();
    // A batch or an alarm answer stores (0, 0), which no search can have asked, so there is nothing to widen either.
    const bool bNoRange = struHead.tBeginTime == 0 && struHead.tEndTime == 0;
    if (struParam.bMerge == 0 && (!cache.HasChannelSets() || bNoRange))
    {
        // Nothing was searched that the range could take in.
        struHead.tBeginTime = struParam.tBeginTime;
        struHead.tEndTime = struParam.tEndTime;
    }
    else if (struParam.bMerge == 0)
    {
        struHead.tBeginTime = std::min(struHead.tBeginTime, struParam.tBeginTime);
        struHead.tEndTime = std::max(struHead.tEndTime, struParam.tEndTime);
    }
    NoteQuery(struHead, struParam);
}

ChannelRecordFiles MakeChannelSet(int32_t iResult, const RecordQueryRecordsReq& struReq,
                                  std::vector<RecordFileInfo> vecFiles)
{
    ChannelRecordFiles struChannel = MakeAnsweredSet(struReq.strChannelId, iResult, std::move(vecFiles));
    struChannel.strSecondKey = struReq.strSecondKey;
    struChannel.tBeginTime = struReq.tBeginTime;
    struChannel.tEndTime = struReq.tEndTime;
    struChannel.nQueryValue = struReq.nSetValue;
    SortRecordsByBeginTime(struChannel);
    return struChannel;
}

} // namespace

template <class TPrepare>
uint32_t CRecordData::StartSearch(std::vector<RecordQueryRecordsReq> vecReqs, TPrepare prepareRaw)
{
    WriteLock lock(m_mtxRecordCache);
    const uint32_t iSequence = BeginRequest(m_iRecordQuerySequence);
    prepareRaw();
    m_iPendingCount = static_cast<int32_t>(vecReqs.size());
    lock.unlock();

    for (RecordQueryRecordsReq& struReq : vecReqs)
    {
        // An observer may have destroyed the object on the first answer: the other channels are not asked for.
        if (!IsLive())
        {
            break;
        }
        struReq.iSequence = iSequence;
        AddRecordQueryRecordToMessageLoopForPlayBackRestSDK(struReq);
    }
    return iSequence;
}

uint32_t CRecordData::StartRecordQueryOfChannels(const RecordQueryChannelsParam& struParam)
{
    std::vector<RecordQueryRecordsReq> vecReqs;
    vecReqs.reserve(struParam.vecChannelIds.size());
    for (const std::string& strChannelId : struParam.vecChannelIds)
    {
        vecReqs.push_back(MakeRequest(strChannelId, struParam));
    }
    return StartSearch(std::move(vecReqs), [&] { BeginNewResult(m_cache, struParam); });
}

uint32_t CRecordData::StartRecordQuery(const RecordQueryParam& struParam)
{
    RecordQueryRecordsReq struReq = MakeRequest(struParam.strChannelId, struParam);
    struReq.bAppend = struParam.bAppend;
    struReq.iCallerValue = struParam.iCallerValue;
    struReq.bMerge = struParam.bMerge;
    struReq.bCallerFlag = struParam.bCallerFlag;
    struReq.iTryCount = struParam.iTryCount;
    return StartSearch({struReq}, [&] { PrepareForOneChannel(m_cache, struParam); });
}

uint32_t CRecordData::BatchStartRecordQuery(const std::vector<RecordQueryParam>& vecParams)
{
    std::vector<RecordQueryRecordsReq> vecReqs;
    for (const RecordQueryParam& struParam : vecParams)
    {
        RecordQueryRecordsReq& struReq = vecReqs.emplace_back(MakeRequest(struParam.strChannelId, struParam));
        struReq.strSecondKey = struParam.strSecondKey;
        struReq.nSetValue = struParam.nSetValue;
    }
    return StartSearch(std::move(vecReqs), [&] { m_cache.ResetRecordFileSet(); });
}

void CRecordData::AddRecordQueryRecordToMessageLoopForPlayBackRestSDK(const RecordQueryRecordsReq& struReq)
{
    Dorvik::IGroupManager* pGroupManager = m_pGroupManager.Get();
    if (pGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pGroupManager is NULL");
        return;
    }
    PostToPool(&CRecordData::QueryRecordsMessageLoopCallbackForSDK, struReq,
               FetchDevice(pGroupManager, struReq.strChannelId, m_iSdkHandle));
}

void CRecordData::QueryRecordsMessageLoopCallbackForSDK(const RecordQueryRecordsReq& struReq,
                                                        const Dorvik::Device_Info& struDevice)
{
    RecordQueryAnswer struAnswer;
    const int32_t iResult = RecordQueryRecords(struReq, struAnswer, struDevice);
    HandleRecordQueryRecordResponce(iResult, struReq, std::move(struAnswer));
}

int32_t CRecordData::RecordQueryRecords(const RecordQueryRecordsReq& struReq, RecordQueryAnswer& struAnswer,
                                        const Dorvik::Device_Info& struDevice) const
{
    const int64_t tUtcBegin = ToUtc(struReq.tBeginTime, struDevice);
    const int64_t tUtcEnd = ToUtc(struReq.tEndTime, struDevice);
    KELVANE_LOG(Info, "converttime:local tBeginTime=%d tEndTime=%d", static_cast<int32_t>(struReq.tBeginTime),
                static_cast<int32_t>(struReq.tEndTime));
    KELVANE_LOG(Info, "converttime:devname = %s ip=%s zoneoffet = %s dst=%d", struDevice.strDevName.c_str(),
                ReadText(struDevice.szDevIp).c_str(), struDevice.struTimeZone.strZoneOffset.c_str(),
                struDevice.struTimeZone.iDst);
    KELVANE_LOG(Info, "converttime:tBeginTime=%d tEndTime=%d", static_cast<int32_t>(tUtcBegin),
                static_cast<int32_t>(tUtcEnd));
    // A moment or a reversed range is refused wherever it lies, before it is asked whether any recording can be there.
    if (struReq.tBeginTime >= struReq.tEndTime)
    {
        return ResultCode::Refused;
    }
    if (LiesOutsideRecordTimes(struReq.tBeginTime, struReq.tEndTime))
    {
        return ResultCode::NoRecord;
    }
    // This only spares the platform the chunks whose answer nobody would see.
    const auto isWanted = [&] { return IsLive() && m_iRecordQuerySequence.IsCurrent(struReq.iSequence); };
    return CChannelSearch(m_iSdkHandle, m_pLocalConfig, struReq, struDevice)
        .Run(tUtcBegin, tUtcEnd, isWanted, struAnswer);
}

void CRecordData::HandleRecordQueryRecordResponce(int32_t iResult, const RecordQueryRecordsReq& struReq,
                                                  RecordQueryAnswer struAnswer)
{
    ChannelRecordFiles struChannel = MakeChannelSet(iResult, struReq, std::move(struAnswer.vecFiles));
    Param struParam = MakeAnswerParam(struReq, struChannel.iResult, struAnswer.iRecordSource);

    const WriteLock lock(m_mtxRecordCache);
    if (!m_iRecordQuerySequence.IsCurrent(struReq.iSequence))
    {
        return;
    }
    KELVANE_LOG(Info, "Qery Responce m_struRecordFileSet.iAppend=%d", m_cache.RawHead().iAppend);
    --m_iPendingCount;
    m_cache.RawHead().iRecordSource = struAnswer.iRecordSource;
    switch (struParam.iKind)
    {
    case RecordDataKind::Merged:
        m_cache.Merge(struChannel);
        break;
    case RecordDataKind::Appended:
        m_cache.Append(std::move(struChannel), struReq.iRecordSource, KELVANE_HERE);
        break;
    default:
        m_cache.Add(std::move(struChannel), struReq.iRecordSource);
    }
    AddToMessageLoopForUI(struParam);

    if (struParam.iKind == RecordDataKind::ChannelAnswered && m_iPendingCount == 0)
    {
        KELVANE_LOG(Info, "try count %d", struReq.iTryCount);
        struParam.iKind = RecordDataKind::AllAnswered;
        struParam.iResult = iResult == WholeSearchFailure1 || iResult == WholeSearchFailure2 ? iResult : ResultCode::Ok;
        struParam.iTryCount = struReq.iTryCount;
        AddToMessageLoopForUI(struParam);
    }
}

CRecordData::Param CRecordData::MakeAnswerParam(const RecordQueryRecordsReq& struReq, int32_t iResult,
                                                int32_t iRecordSource) const
{
    Param struParam = MakeParam(RecordDataKind::ChannelAnswered, iResult);
    struParam.strChannelId = struReq.strChannelId;
    struParam.strSecondKey = struReq.strSecondKey;
    struParam.iSequence = struReq.iSequence;
    struParam.tBeginTime = struReq.tBeginTime;
    struParam.tEndTime = struReq.tEndTime;
    struParam.iRecordSource = iRecordSource;
    struParam.bAppend = struReq.bAppend;
    struParam.bCallerFlag = struReq.bCallerFlag;
    if (struReq.bMerge != 0)
    {
        struParam.iKind = RecordDataKind::Merged;
    }
    else if (struReq.bAppend != 0)
    {
        struParam.iKind = RecordDataKind::Appended;
        struParam.iCallerValue = struReq.iCallerValue;
    }
    return struParam;
}

} // namespace Kelvane
