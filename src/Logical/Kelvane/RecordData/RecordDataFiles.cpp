// Deleting a recording, and checking for a cloud file.

#include "RecordData/RecordData.h"

#include "Frame/Text.h"

#include <ZORVA/RecordQuery.h>

namespace Kelvane
{
namespace
{

FileAddressRecord MakeAddressRecord(const PlaybackStartPlaybackByFileReq& struReq)
{
    FileAddressRecord struRecord{};
    CopyText(struRecord.szDeviceId, DevicePartOf(struReq.strChannelId));
    if (RecordSource::IsCloud(struReq.iRecordSource))
    {
        struRecord.tBeginOffset = struReq.tBeginTime;
        struRecord.tEndOffset = struReq.tEndTime;
    }
    struRecord.iRecordSource = struReq.iRecordSource;
    CopyText(struRecord.szFileName, struReq.strFileName);
    struRecord.nFileKey = struReq.nFileKey;
    CopyText(struRecord.szOffsets, RangeText(struRecord.tBeginOffset, struRecord.tEndOffset));
    CopyText(struRecord.szText1, struReq.strText1);
    return struRecord;
}

} // namespace

int32_t CRecordData::DeleteRecord(const RecordDeleteParam& struParam)
{
    PostLastingToPool(&CRecordData::HandleRecordDeleteRecord, struParam);
    return ResultCode::Ok;
}

void CRecordData::HandleRecordDeleteRecord(const RecordDeleteParam& struDelete)
{
    RecordDeleteRecord struRecord{};
    CopyText(struRecord.szChannelId, struDelete.strChannelId);
    CopyText(struRecord.szRecordInfo, struDelete.strRecordInfo);
    const int32_t iResult = KELVANE_LOG_FAILURE(ZORVA_DeleteRecord(m_iSdkHandle, &struRecord),
                                                "'ZORVA_DeleteRecord' is failed. the rest error value is %d");
    Param struParam = MakeParam(RecordDataKind::Deleted, iResult);
    struParam.strChannelId = struDelete.strChannelId;
    AddToMessageLoopForUI(struParam);
}

uint32_t CRecordData::QueryOssFileExist(const std::string& strChannelId, const PlaybackFileParam* pFile,
                                        uint32_t iSequence)
{
    // Refused before a number is drawn, or a month calendar under way would lose its answer for nothing.
    if (pFile == nullptr)
    {
        return NoSequence;
    }
    if (iSequence == NoSequence)
    {
        const boost::lock_guard<boost::mutex> lock(m_mtxMonthRequest);
        iSequence = m_iMonthQuerySequence.Next();
    }
    AddQueryOssFileExistToMessageLoopForPlayBackRestSDK(
        MakeCloudFileRequest(strChannelId, *pFile, CloudOffsetsOf(*pFile)), iSequence);
    return iSequence;
}

void CRecordData::AddQueryOssFileExistToMessageLoopForPlayBackRestSDK(const PlaybackStartPlaybackByFileReq& struReq,
                                                                      uint32_t iSequence)
{
    Dorvik::IGroupManager* pGroupManager = m_pGroupManager.Get();
    if (pGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pIGroupManager is NULL");
        return;
    }
    PostToPool(&CRecordData::QueryOssFileExistMessageLoopCallbackForSDK, struReq,
               FetchDevice(pGroupManager, struReq.strChannelId, m_iSdkHandle), iSequence);
}

void CRecordData::QueryOssFileExistMessageLoopCallbackForSDK(const PlaybackStartPlaybackByFileReq& struReq,
                                                             const Dorvik::Device_Info&, uint32_t iSequence)
{
    const FileAddressRecord struRecord = MakeAddressRecord(struReq);
    char szAddress[ZORVA_FILE_ADDRESS_SIZE] = {};
    const int32_t iResult = KELVANE_LOG_FAILURE(ZORVA_GetRecordUrlByFile(m_iSdkHandle, &struRecord, szAddress),
                                                "'ZORVA_GetRecordUrlByFile' is failed. the rest error value is %d");
    const bool bAbsent = iResult == ZORVA_FILE_ABSENT_1 || iResult == ZORVA_FILE_ABSENT_2;
    Param struParam =
        MakeParam(RecordDataKind::CloudFileChecked, bAbsent ? CloudFileState::Absent : CloudFileState::NotKnownAbsent);
    struParam.strChannelId = struReq.strChannelId;
    struParam.iSequence = iSequence;
    AddToMessageLoopForUI(struParam);
}

} // namespace Kelvane
