#include "Shared.h"

#include <StandIn/SmartAnalyze.h>
#include <ZORVA/SmartAnalyze.h>

#include <utility>

namespace StandIn
{

void CSmartAnalyzer::AddFrame(const std::string& strChannelId, AnalysedFrame struFrame)
{
    const std::lock_guard lock(m_mutex);
    m_mapFrames[strChannelId].push_back(std::move(struFrame));
}

size_t CSmartAnalyzer::OpenTaskCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_mapTasks.size();
}

std::string CSmartAnalyzer::Start(const std::string& strChannelId)
{
    const std::lock_guard lock(m_mutex);
    std::string strTaskId = "task" + std::to_string(++m_nStarted);
    m_mapTasks.emplace(strTaskId, Task{strChannelId});
    return strTaskId;
}

std::optional<std::vector<AnalysedFrame>> CSmartAnalyzer::NextBatch(const std::string& strTaskId)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapTasks.find(strTaskId);
    if (it == m_mapTasks.end())
    {
        return std::nullopt;
    }
    Task& struTask = it->second;
    const std::vector<AnalysedFrame>& vecFrames = m_mapFrames[struTask.strChannelId];
    std::vector<AnalysedFrame> vecBatch;
    while (struTask.nNextFrame < vecFrames.size() && vecBatch.size() < ZORVA_FULL_FRAME_BATCH)
    {
        vecBatch.push_back(vecFrames[struTask.nNextFrame++]);
    }
    return vecBatch;
}

void CSmartAnalyzer::Stop(const std::string& strTaskId)
{
    const std::lock_guard lock(m_mutex);
    m_mapTasks.erase(strTaskId);
}

namespace
{

CSmartAnalyzer& Analyzer()
{
    return CPlatform::Current().Service<CSmartAnalyzer>();
}

SmartAnalyzeFrame Describe(const AnalysedFrame& struFrame)
{
    SmartAnalyzeFrame struRecord{};
    PutText(struRecord.szFrameText, struFrame.strText);
    struRecord.iRows = struFrame.iRows;
    struRecord.iColumns = struFrame.iColumns;
    struRecord.iMaskCount1 = static_cast<int32_t>(struFrame.vecRowMasks1.size());
    struRecord.pRowMasks1 = struFrame.vecRowMasks1.data();
    struRecord.iMaskCount2 = static_cast<int32_t>(struFrame.vecRowMasks2.size());
    struRecord.pRowMasks2 = struFrame.vecRowMasks2.data();
    struRecord.iMaskCount3 = static_cast<int32_t>(struFrame.vecRowMasks3.size());
    struRecord.pRowMasks3 = struFrame.vecRowMasks3.data();
    return struRecord;
}

int32_t StartTask(const SmartAnalyzeStartRecord& struRecord, ZORVA_Collector pfnCollect, void* pUser)
{
    SmartAnalyzeStartAnswer struAnswer{"started", ""};
    PutText(struAnswer.szTaskId, Analyzer().Start(struRecord.szChannelId));
    pfnCollect(ZORVA_SmartAnalyzeData::StartAnswer, &struAnswer, 0, pUser);
    return ZORVA_OK;
}

int32_t GetFrames(const SmartAnalyzeFramesRecord& struRecord, ZORVA_Collector pfnCollect, void* pUser)
{
    const auto vecFrames = Analyzer().NextBatch(struRecord.szTaskId);
    if (!vecFrames)
    {
        return PlatformError::NotFound;
    }
    std::vector<SmartAnalyzeFrame> vecRecords;
    for (const AnalysedFrame& struFrame : *vecFrames)
    {
        vecRecords.push_back(Describe(struFrame));
    }
    const SmartAnalyzeBatch struBatch{static_cast<int32_t>(vecRecords.size()), {}, vecRecords.data()};
    pfnCollect(ZORVA_SmartAnalyzeData::Batch, &struBatch, 0, pUser);
    return ZORVA_OK;
}

/// Stopping a task that is not open is no error.
int32_t StopTask(const SmartAnalyzeStopRecord& struRecord)
{
    Analyzer().Stop(struRecord.szTaskId);
    return ZORVA_OK;
}

} // namespace
} // namespace StandIn

using namespace StandIn;

int32_t ZORVA_SmartAnalyzeStart(int32_t iSdkHandle, const SmartAnalyzeStartRecord* pRecord, ZORVA_Collector pfnCollect,
                                void* pUser)
{
    return CPlatform::Serve(
        __func__, [&] { return StartTask(*pRecord, pfnCollect, pUser); }, iSdkHandle, pRecord, pfnCollect, pUser);
}

int32_t ZORVA_SmartAnalyzeGetFrames(int32_t iSdkHandle, const SmartAnalyzeFramesRecord* pRecord,
                                    ZORVA_Collector pfnCollect, void* pUser)
{
    return CPlatform::Serve(
        __func__, [&] { return GetFrames(*pRecord, pfnCollect, pUser); }, iSdkHandle, pRecord, pfnCollect, pUser);
}

int32_t ZORVA_SmartAnalyzeStop(int32_t iSdkHandle, const SmartAnalyzeStopRecord* pRecord)
{
    return CPlatform::Serve(
        __func__, [&] { return StopTask(*pRecord); }, iSdkHandle, pRecord);
}
