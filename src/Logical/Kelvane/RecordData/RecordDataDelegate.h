#pragma once

#include "Frame/FeatureDelegate.h"
#include "RecordData/RecordData.h"

namespace Kelvane
{

class CRecordDataDelegate final : public CFeatureDelegate<IRecordData, CRecordData>
{
public:
    CRecordDataDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers, uint32_t iSdkHandle)
        : CFeatureDelegate(iObjectHandle, static_cast<int32_t>(iSdkHandle))
    {
        m_pObject->Init(vecManagers);
    }

    uint32_t StartRecordQueryOfChannels(const RecordQueryChannelsParam& struParam) override
    {
        return m_pObject->StartRecordQueryOfChannels(struParam);
    }
    uint32_t StartRecordQuery(const RecordQueryParam& struParam) override
    {
        return m_pObject->StartRecordQuery(struParam);
    }
    int32_t DeleteRecord(const RecordDeleteParam& struParam) override { return m_pObject->DeleteRecord(struParam); }
    uint32_t BatchStartRecordQuery(const std::vector<RecordQueryParam>& vecParams) override
    {
        return m_pObject->BatchStartRecordQuery(vecParams);
    }
    uint32_t QueryOssFileExist(const std::string& strChannelId, const PlaybackFileParam* pFile,
                               uint32_t iSequence) override
    {
        return m_pObject->QueryOssFileExist(strChannelId, pFile, iSequence);
    }
    uint32_t QueryAlarmRecords(const std::string& strChannelId) override
    {
        return m_pObject->QueryAlarmRecords(strChannelId);
    }
    uint32_t QueryRecordMonthStatusBatch(const RecordQueryChannelsParam& struParam) override
    {
        return m_pObject->QueryRecordMonthStatusBatch(struParam);
    }
    uint32_t QueryRecordMonthStatus(const RecordQueryParam& struParam) override
    {
        return m_pObject->QueryRecordMonthStatus(struParam);
    }
    uint32_t StartIvsRecordQuery(const IvsRecordQueryParam& struParam) override
    {
        return m_pObject->StartIvsRecordQuery(struParam);
    }
    int32_t StopIvsRecordQuery() override { return m_pObject->StopIvsRecordQuery(); }
    void SetRecordFileSet(const RecordFileSet& struSet) override { m_pObject->SetRecordFileSet(struSet); }
    bool GetRecordFiles(std::vector<RecordFileInfo>* pFiles) override { return m_pObject->GetRecordFiles(pFiles); }
    bool GetRecordChannelFiles(RecordFileSet* pSet, const std::string& strChannelId) override
    {
        return m_pObject->GetRecordChannelFiles(pSet, strChannelId);
    }
    bool GetRecordFilesBySecondKey(RecordFileSet* pSet, const std::string& strSecondKey) override
    {
        return m_pObject->GetRecordFilesBySecondKey(pSet, strSecondKey);
    }
    bool GetRecordFilesForDisplay(std::vector<RecordFileInfo>* pFiles) override
    {
        return m_pObject->GetRecordFilesForDisplay(pFiles);
    }
    void ClearRecords() override { m_pObject->ClearRecords(); }
    int32_t GetIvsResults(std::vector<std::string>* pResults1, std::vector<std::string>* pResults2,
                          std::vector<std::string>* pResults3) override
    {
        return m_pObject->GetIvsResults(pResults1, pResults2, pResults3);
    }
    void CropRecordsByTime(int64_t tBeginTime, int64_t tEndTime) override
    {
        m_pObject->CropRecordsByTime(tBeginTime, tEndTime);
    }
    void SetRecordFilterAlarmTypes(const std::map<int32_t, bool>& mapAlarmTypes) override
    {
        m_pObject->SetRecordFilterAlarmTypes(mapAlarmTypes);
    }
    void SetRecordTypeFilter(const int32_t* pFilter) override { m_pObject->SetRecordTypeFilter(pFilter); }
    int32_t GetRecordTypeFilter() override { return m_pObject->GetRecordTypeFilter(); }
    std::vector<int32_t> GetCoveringRecordTypes(int64_t tTime) override
    {
        return m_pObject->GetCoveringRecordTypes(tTime);
    }
    int32_t IsFilterApplied() override { return m_pObject->IsFilterApplied(); }
    bool CheckRecordAtTimeByType(uint32_t tTime, const uint32_t* pStreamType, RecordFileSet* pSet, bool bToEnd) override
    {
        return m_pObject->CheckRecordAtTimeByType(tTime, pStreamType, pSet, bToEnd);
    }
    bool CheckRecordInRange(uint32_t tBeginTime, uint32_t tEndTime) override
    {
        return m_pObject->CheckRecordInRange(tBeginTime, tEndTime);
    }
    bool CheckRecordOfTime(uint32_t tTime, RecordFileSet* pSet, bool bToEnd) override
    {
        return m_pObject->CheckRecordOfTime(tTime, pSet, bToEnd);
    }
    int32_t GetRecordNameAt(uint32_t tTime, std::string* pFileName) override
    {
        return m_pObject->GetRecordNameAt(tTime, pFileName);
    }
    bool GetNearestRecord(uint64_t tTime, RecordFileSet* pSet) override
    {
        return m_pObject->GetNearestRecord(tTime, pSet);
    }
    bool GetNearestTime(int64_t tTime, int64_t* pNearest, bool bBefore) override
    {
        return m_pObject->GetNearestTime(tTime, pNearest, bBefore);
    }
    bool GetPrevSegment(int64_t tTime, RecordedSegment* pSegment) override
    {
        return m_pObject->GetPrevSegment(tTime, pSegment);
    }
    bool GetNextSegment(int64_t tTime, RecordedSegment* pSegment) override
    {
        return m_pObject->GetNextSegment(tTime, pSegment);
    }
    bool HasAnyRecord() override { return m_pObject->HasAnyRecord(); }
};

} // namespace Kelvane
