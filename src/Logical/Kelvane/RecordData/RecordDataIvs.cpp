// The intelligent search: a chain of tasks that starts an analysis, fetches its frames batch by batch, and stops it.
// Every link is a lasting task, because a broken chain would leave the search running for good; only a teardown
// breaks it, and then closes the analysis itself.

#include "RecordData/RecordData.h"

#include "Frame/Text.h"

#include <ZORVA/SmartAnalyze.h>

#include <boost/range/algorithm_ext/erase.hpp>

namespace Kelvane
{

uint32_t CRecordData::StartIvsRecordQuery(const IvsRecordQueryParam& struParam)
{
    const auto pSearch = boost::make_shared<CIvsSearch>(struParam);
    pSearch->SetRunning(true);
    {
        const boost::lock_guard<boost::mutex> lock(m_mtxIvsSearch);
        if (m_pIvsSearch->IsRunning())
        {
            return IvsSearchBusy;
        }
        m_pIvsSearch = pSearch;
        boost::remove_erase_if(m_vecIvsSearches, [](const auto& pKept) { return pKept.expired(); });
        m_vecIvsSearches.push_back(pSearch);
    }
    AddRecordStartIvsRecordsToMessageLoopForPlayBackRestSDK(pSearch);
    return ResultCode::Ok;
}

int32_t CRecordData::StopIvsRecordQuery()
{
    AddRecordStopIvsRecordsToMessageLoopForPlayBackRestSDK(LatestIvsSearch());
    return ResultCode::Ok;
}

int32_t CRecordData::GetIvsResults(std::vector<std::string>* pResults1, std::vector<std::string>* pResults2,
                                   std::vector<std::string>* pResults3) const
{
    if (pResults1 != nullptr && pResults2 != nullptr && pResults3 != nullptr)
    {
        LatestIvsSearch()->CopyResults(*pResults1, *pResults2, *pResults3);
    }
    return ResultCode::Ok;
}

void CRecordData::AbandonIvsSearches()
{
    std::vector<boost::weak_ptr<CIvsSearch>> vecSearches;
    {
        const boost::lock_guard<boost::mutex> lock(m_mtxIvsSearch);
        vecSearches.swap(m_vecIvsSearches);
    }
    for (const auto& pKept : vecSearches)
    {
        const IvsSearchPtr pSearch = pKept.lock();
        if (pSearch && pSearch->Abandon())
        {
            SendIvsStop(pSearch->GetParam());
        }
    }
}

CRecordData::IvsSearchPtr CRecordData::LatestIvsSearch() const
{
    const boost::lock_guard<boost::mutex> lock(m_mtxIvsSearch);
    return m_pIvsSearch;
}

void CRecordData::AddRecordStartIvsRecordsToMessageLoopForPlayBackRestSDK(const IvsSearchPtr& pSearch)
{
    PostLastingToPool(&CRecordData::HandleRecordStartIvsRecordsResponce, pSearch);
}

void CRecordData::AddRecordQueryIvsRecordsToMessageLoopForPlayBackRestSDK(const IvsSearchPtr& pSearch)
{
    PostLastingToPool(&CRecordData::RecordQueryIvsRecordsMessageLoopCallbackForSDK, pSearch);
}

void CRecordData::AddRecordStopIvsRecordsToMessageLoopForPlayBackRestSDK(const IvsSearchPtr& pSearch)
{
    PostLastingToPool(&CRecordData::RecordStopIvsRecordsMessageLoopCallbackForSDK, pSearch);
}

template <class TBody>
void CRecordData::RunIvsTask(const IvsSearchPtr& pSearch, TBody body)
{
    if (!pSearch->EnterTask())
    {
        return;
    }
    body();
    if (pSearch->LeaveTask())
    {
        SendIvsStop(pSearch->GetParam());
    }
}

void CRecordData::HandleRecordStartIvsRecordsResponce(const IvsSearchPtr& pSearch)
{
    RunIvsTask(pSearch,
               [&]
               {
                   IvsStartResult struAnswer;
                   const int32_t iResult = RecordStartIvsRecords(pSearch->GetParam(), struAnswer);
                   if (iResult != ZORVA_OK)
                   {
                       EndIvsSearch(*pSearch, IvsSearchEnd::StartFailed, struAnswer.strAnswerText, iResult);
                       KELVANE_LOG(Error, "ZORVA_SmartAnalyzeStart return err code %d", iResult);
                       return;
                   }
                   pSearch->SetRunning(true); // A stop that overtook the start has not stopped this analysis.
                   KELVANE_LOG(Info, "ZORVA_SmartAnalyzeStart begin Smart query");
                   pSearch->Open(struAnswer.strTaskId);
                   AddRecordQueryIvsRecordsToMessageLoopForPlayBackRestSDK(pSearch);
               });
}

void CRecordData::RecordQueryIvsRecordsMessageLoopCallbackForSDK(const IvsSearchPtr& pSearch)
{
    RunIvsTask(pSearch,
               [&]
               {
                   const IvsRecordQueryParam struParam = pSearch->GetParam();
                   IvsFrameBatch struBatch;
                   const int32_t iResult = RecordQueryIvsRecords(struParam, struBatch);
                   if (iResult != ZORVA_OK)
                   {
                       pSearch->Close(); // The search ends without a stop.
                       EndIvsSearch(*pSearch, IvsSearchEnd::FramesFailed, struParam.strChannelId, iResult);
                       return;
                   }
                   pSearch->Collect(struBatch.vecFrames);
                   if (struBatch.iCount < ZORVA_FULL_FRAME_BATCH)
                   {
                       AddRecordStopIvsRecordsToMessageLoopForPlayBackRestSDK(pSearch);
                   }
                   else
                   {
                       AddRecordQueryIvsRecordsToMessageLoopForPlayBackRestSDK(pSearch);
                   }
               });
}

void CRecordData::RecordStopIvsRecordsMessageLoopCallbackForSDK(const IvsSearchPtr& pSearch)
{
    RunIvsTask(pSearch,
               [&]
               {
                   bool bClosesAnalysis = false;
                   const IvsRecordQueryParam struParam = pSearch->GetParamForStop(bClosesAnalysis);
                   const bool bStopped = SendIvsStop(struParam);
                   if (bClosesAnalysis)
                   {
                       pSearch->Close();
                   }
                   EndIvsSearch(*pSearch, bStopped ? IvsSearchEnd::Stopped : IvsSearchEnd::StopFailed,
                                struParam.strChannelId);
               });
}

bool CRecordData::SendIvsStop(const IvsRecordQueryParam& struParam) const
{
    SmartAnalyzeStopRecord struRecord{};
    CopyText(struRecord.szChannelId, struParam.strChannelId);
    CopyText(struRecord.szTaskId, struParam.strTaskId);
    return ZORVA_SmartAnalyzeStop(m_iSdkHandle, &struRecord) == ZORVA_OK;
}

int32_t CRecordData::RecordStartIvsRecords(const IvsRecordQueryParam& struParam, IvsStartResult& struResult) const
{
    SmartAnalyzeStartRecord struRecord{};
    CopyText(struRecord.szChannelId, struParam.strChannelId);
    CopyText(struRecord.szStartValue, std::to_string(struParam.iStartValue));
    struRecord.iStartValue2 = struParam.iStartValue2;
    CopyText(struRecord.szStartText1, struParam.strStartText1);
    CopyText(struRecord.szStartText2, struParam.strStartText2);
    IvsAnswers struAnswers;
    const int32_t iResult = ZORVA_SmartAnalyzeStart(m_iSdkHandle, &struRecord, CommonIvsCallback, &struAnswers);
    struResult = std::move(struAnswers.struStart);
    return iResult;
}

int32_t CRecordData::RecordQueryIvsRecords(const IvsRecordQueryParam& struParam, IvsFrameBatch& struBatch) const
{
    SmartAnalyzeFramesRecord struRecord{};
    CopyText(struRecord.szChannelId, struParam.strChannelId);
    struRecord.iFramesValue = struParam.iFramesValue;
    CopyText(struRecord.szTaskId, struParam.strTaskId);
    IvsAnswers struAnswers;
    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_SmartAnalyzeGetFrames(m_iSdkHandle, &struRecord, CommonIvsCallback, &struAnswers),
                            "ZORVA_SmartAnalyzeGetFrames return err code %d");
    struBatch = std::move(struAnswers.struBatch);
    return iResult;
}

void CRecordData::EndIvsSearch(CIvsSearch& search, int32_t iEnd, const std::string& strText, int32_t iPlatformResult)
{
    search.SetRunning(false);
    Param struParam = MakeParam(RecordDataKind::IvsSearchEnded, iEnd);
    struParam.strChannelId = strText;
    struParam.iSequence = static_cast<uint32_t>(iPlatformResult);
    AddToMessageLoopForUI(struParam);
}

} // namespace Kelvane
