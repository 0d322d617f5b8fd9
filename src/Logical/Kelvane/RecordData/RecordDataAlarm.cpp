// The query for a channel's alarm records.

#include "RecordData/RecordData.h"

#include "Frame/AnswerBuffer.h"
#include "Frame/Bounds.h"
#include "Frame/Text.h"
#include "RecordData/ChannelSets.h"
#include "RecordData/RecordEntry.h"

namespace Kelvane
{

uint32_t CRecordData::QueryAlarmRecords(const std::string& strChannelId)
{
    WriteLock lock(m_mtxRecordCache);
    const uint32_t iSequence = BeginRequest(m_iAlarmQuerySequence);
    m_struAlarmRecords.Clear();
    m_cache.ResetRecordFileSet();
    lock.unlock();

    AddRecordQueryAlarmRecordsToMessageLoopForPlayBackRestSDK({iSequence, strChannelId});
    return iSequence;
}

void CRecordData::AddRecordQueryAlarmRecordsToMessageLoopForPlayBackRestSDK(const RecordGetAlarmRecordsReq& struReq)
{
    PostToPool(&CRecordData::RecordGetAlarmRecordsMessageLoopCallbackForSDK, struReq);
}

void CRecordData::RecordGetAlarmRecordsMessageLoopCallbackForSDK(const RecordGetAlarmRecordsReq& struReq)
{
    std::vector<RecordFileInfo> vecFiles;
    const int32_t iResult = RecordGetAlarmRecords(struReq, vecFiles);
    HandleRecordGetAlarmRecordsResponce(iResult, struReq, std::move(vecFiles));
}

int32_t CRecordData::RecordGetAlarmRecords(const RecordGetAlarmRecordsReq& struReq,
                                           std::vector<RecordFileInfo>& vecFiles) const
{
    AlarmQueryRecord struQuery{};
    CopyText(struQuery.szChannelId, struReq.strChannelId);
    const auto pFound = AllocateAnswer<RecordAnswer>();
    if (!pFound)
    {
        KELVANE_LOG(Error, "Can not Get Enough Memory");
        return ResultCode::OutOfMemory;
    }
    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_QueryAlarmRecord(m_iSdkHandle, &struQuery, pFound.get(), sizeof(*pFound)),
                            "'ZORVA_QueryAlarmRecord' is failed. the error rest value is %d");
    if (iResult != ZORVA_OK)
    {
        return iResult;
    }
    const auto iCount = static_cast<uint32_t>(pFound->struHeader.iEntryCount);
    for (const RecordAnswerEntry& struEntry : FirstItems(pFound->struEntries, iCount))
    {
        const Dorvik::Device_Info struDevice =
            FetchDevice(m_pGroupManager.Get(), ReadText(struEntry.szDeviceId), m_iSdkHandle);
        vecFiles.push_back(ConvertAlarmEntry(struEntry, struDevice));
    }
    return ResultCode::Ok;
}

void CRecordData::HandleRecordGetAlarmRecordsResponce(int32_t iResult, const RecordGetAlarmRecordsReq& struReq,
                                                      std::vector<RecordFileInfo> vecFiles)
{
    const WriteLock lock(m_mtxRecordCache);
    if (!m_iAlarmQuerySequence.IsCurrent(struReq.iSequence))
    {
        return;
    }
    m_struAlarmRecords.strChannelId = struReq.strChannelId;
    m_struAlarmRecords.struChannelRecordFiles =
        MakeAnsweredSet(m_struAlarmRecords.strChannelId, iResult, std::move(vecFiles));
    m_cache.ReplaceRaw(std::move(m_struAlarmRecords.struChannelRecordFiles));
    m_struAlarmRecords.Clear();

    Param struParam = MakeParam(RecordDataKind::AlarmRecords, iResult);
    struParam.iSequence = struReq.iSequence;
    struParam.strAlarmChannelId = struReq.strChannelId;
    AddToMessageLoopForUI(struParam);
}

} // namespace Kelvane
