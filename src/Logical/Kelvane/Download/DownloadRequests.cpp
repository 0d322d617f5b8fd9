#include "Download/DownloadRequests.h"

#include "Frame/FileRequest.h"
#include "Frame/HostTime.h"
#include "Frame/Text.h"

namespace Kelvane
{
namespace
{

constexpr int32_t StreamTimeoutSeconds = 10;

/// Writes the fields alone, since in a callback record the bytes between them belong to the status.
void DescribeFile(const PlaybackFileParam& struFile, int64_t tBegin, int64_t tEnd, const std::string& strTimeText,
                  DownloadFileFields& struFields)
{
    struFields.iRecordSource = struFile.iRecordSource;
    struFields.tBeginTime = tBegin;
    struFields.tEndTime = tEnd;
    CopyText(struFields.szFileName, struFile.strFileName);
    struFields.nFileKey = struFile.nFileKey;
    CopyText(struFields.szTimeText, strTimeText);
    CopyText(struFields.szText1, struFile.strText1);
}

void FillItem(DownloadItemFields& struFields, const DownloadRecordItem& struItem)
{
    CopyText(struFields.szItemText, struItem.strItemText);
    struFields.iItemValue1 = struItem.iItemValue1;
    struFields.iItemValue2 = struItem.iItemValue2;
    struFields.iItemValue3 = struItem.iItemValue3;
    struFields.iItemValue4 = struItem.iItemValue4;
    struFields.iItemValue5 = struItem.iItemValue5;
    struFields.iItemValue6 = struItem.iItemValue6;
}

/// The fields that both start records have, each at its own offsets.
template <class TRecord>
TRecord MakeCommonRecord(const DownloadRecordParam& struDownload, int32_t iFileStorageValue)
{
    TRecord struRecord{};
    CopyText(struRecord.struHead.szChannelId, struDownload.strChannelId);
    CopyText(struRecord.struHead.szDeviceId, DevicePartOf(struDownload.strChannelId));
    CopyText(struRecord.szLocalPath, struDownload.strLocalPath);
    struRecord.iFileStorageValue = iFileStorageValue;
    struRecord.iParamValue1 = struDownload.iParamValue1;
    struRecord.bParamFlag1 = struDownload.bParamFlag1;
    struRecord.nExpectedSize = struDownload.iExpectedSize;
    struRecord.bParamFlag2 = struDownload.bParamFlag2;
    if (!struDownload.vecItems.empty())
    {
        FillItem(struRecord.struItem, struDownload.vecItems.front());
    }
    struRecord.iParamShort1 = struDownload.iParamShort1;
    struRecord.iParamShort2 = struDownload.iParamShort2;
    struRecord.nParamValue2 = struDownload.iParamValue2;
    struRecord.iStreamTimeout = StreamTimeoutSeconds;
    return struRecord;
}

DownloadTask MakeCommonTask(int32_t iDownloadType, const DownloadRecordParam& struDownload)
{
    DownloadTask struTask;
    struTask.iTaskValue1 = 0;
    struTask.iDownloadType = iDownloadType;
    struTask.iTotalSize = struDownload.iExpectedSize;
    struTask.strChannelId = struDownload.strChannelId;
    struTask.lstFilePaths = {struDownload.strLocalPath};
    struTask.strTaskText = struDownload.strTaskText;
    return struTask;
}

} // namespace

void WriteFileFields(const PlaybackFileParam& struFile, const Dorvik::Device_Info& struDevice,
                     DownloadFileFields& struFields)
{
    DescribeFile(struFile, ToUtc(struFile.tBeginTime, struDevice), ToUtc(struFile.tEndTime, struDevice),
                 struFile.strText2, struFields);
}

DownloadFileFields MakeFileFields(const PlaybackFileParam& struFile, const Dorvik::Device_Info& struDevice)
{
    DownloadFileFields struFields{};
    WriteFileFields(struFile, struDevice, struFields);
    return struFields;
}

DownloadFileFields MakeCloudFileFields(const PlaybackFileParam& struFile)
{
    const auto [tBegin, tEnd] = CloudOffsetsOf(struFile);
    DownloadFileFields struFields{};
    DescribeFile(struFile, tBegin, tEnd, RangeText(tBegin, tEnd), struFields);
    return struFields;
}

DownloadByTimeStartRecord MakeStartRecord(const DownloadTimeParam& struTime, const Dorvik::Device_Info& struDevice,
                                          const DownloadRecordParam& struDownload, int32_t iFileStorageValue)
{
    auto struRecord = MakeCommonRecord<DownloadByTimeStartRecord>(struDownload, iFileStorageValue);
    struRecord.iRecordSource = struTime.iRecordSource;
    struRecord.iTimeValue1 = struTime.iTimeValue1;
    struRecord.iTimeValue2 = struTime.iTimeValue2;
    struRecord.tBeginTime = ToUtc(struTime.tBeginTime, struDevice);
    struRecord.tEndTime = ToUtc(struTime.tEndTime, struDevice);
    return struRecord;
}

DownloadByFileStartRecord MakeStartRecord(const DownloadFileFields& struFile, const DownloadRecordParam& struDownload,
                                          int32_t iFileStorageValue)
{
    auto struRecord = MakeCommonRecord<DownloadByFileStartRecord>(struDownload, iFileStorageValue);
    struRecord.struFile = struFile;
    return struRecord;
}

DownloadTask MakeTask(const DownloadTimeParam& struTime, const DownloadRecordParam& struDownload)
{
    DownloadTask struTask = MakeCommonTask(DownloadType::ByTime, struDownload);
    struTask.iRecordSource = struTime.iRecordSource;
    struTask.iRecordType = struTime.iTimeValue2;
    struTask.iTaskValue2 = struTime.iTimeValue1;
    struTask.tBeginTime = struTime.tBeginTime;
    struTask.tEndTime = struTime.tEndTime;
    return struTask;
}

DownloadTask MakeTask(const PlaybackFileParam& struFile, const DownloadRecordParam& struDownload)
{
    DownloadTask struTask = MakeCommonTask(DownloadType::ByFile, struDownload);
    struTask.iRecordSource = struFile.iRecordSource;
    struTask.iRecordType = struFile.iRecordType;
    if (RecordSource::IsCloud(struFile.iRecordSource))
    {
        struTask.tBeginTime = struFile.tBeginTime;
        struTask.tEndTime = struFile.tEndTime;
    }
    struTask.iFileKey = struFile.nFileKey;
    struTask.strFileText = struFile.strText2;
    return struTask;
}

} // namespace Kelvane
