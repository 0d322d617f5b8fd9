#include "Download/DownloadReports.h"

#include "Frame/Bounds.h"
#include "Frame/HostTime.h"
#include "Frame/Text.h"

namespace Kelvane
{
namespace
{

constexpr uint64_t BytesPerKB = 1024;

std::optional<int32_t> StateOf(int32_t iCode)
{
    if (iCode >= ZORVA_DownloadStatus::Status130 && iCode <= ZORVA_DownloadStatus::Status140)
    {
        return DownloadState::State2 + (iCode - ZORVA_DownloadStatus::Status130);
    }
    switch (iCode)
    {
    case ZORVA_DownloadStatus::Progress:
    case ZORVA_DownloadStatus::NextFile:
        return DownloadState::Progress;
    case ZORVA_DownloadStatus::File:
        return DownloadState::File;
    case ZORVA_DownloadStatus::Status80:
        return DownloadState::State13;
    case ZORVA_DownloadStatus::Status168:
        return DownloadState::State14;
    case ZORVA_DownloadStatus::Status380:
    case ZORVA_DownloadStatus::Status381:
        return DownloadState::State15;
    default:
        return std::nullopt;
    }
}

int32_t PercentOf(const DownloadStatusRecord& struStatus)
{
    if (struStatus.iStatusValue == ZORVA_DOWNLOAD_FINISHED)
    {
        return DownloadPercent::Finished;
    }
    return struStatus.nTotalBytes != 0 ? static_cast<int32_t>(struStatus.nDoneBytes * 100 / struStatus.nTotalBytes)
                                       : DownloadPercent::Unknown;
}

} // namespace

std::optional<IDownloadManagerObserver::Param> MakeNotification(int32_t iCode, const DownloadStatusRecord& struStatus,
                                                                int32_t iSdkHandle)
{
    const std::optional<int32_t> iState = StateOf(iCode);
    if (!iState)
    {
        return std::nullopt;
    }

    IDownloadManagerObserver::Param struParam;
    struParam.iState = *iState;
    struParam.iStatusValue = struStatus.iStatusValue;
    struParam.strText = ReadText(struStatus.szText);
    struParam.iSequence = struStatus.iSequence;
    struParam.iSdkHandle = iSdkHandle;
    if (iCode == ZORVA_DownloadStatus::Progress)
    {
        struParam.iPercent = PercentOf(struStatus);
        struParam.iDownloadedBytes = static_cast<int64_t>(struStatus.nDoneBytes);
        struParam.strFilePath = ReadText(struStatus.szFilePath);
    }
    else if (iCode == ZORVA_DownloadStatus::File)
    {
        struParam.iStateValue = struStatus.nStateValue;
        struParam.strFilePath = ReadText(struStatus.szFilePath);
    }
    return struParam;
}

DownloadTask MakeProgress(const DownloadProgressAnswer& struAnswer, const DownloadTask& struKept,
                          const Dorvik::Device_Info& struDevice)
{
    DownloadTask struTask;
    struTask.iSequence = struAnswer.iSequence;
    struTask.iTaskValue1 = struAnswer.iTaskValue1;
    struTask.iDownloadType = struAnswer.iDownloadType;
    struTask.iRecordSource = struAnswer.iRecordSource;
    struTask.iRecordType = struAnswer.iRecordType;
    struTask.iTaskValue2 = struAnswer.iTaskValue2;
    struTask.iTotalSize = struKept.iTotalSize;
    struTask.iDownloadedKB = static_cast<int64_t>(struAnswer.nDoneBytes / BytesPerKB);
    struTask.iTaskValue3 = struAnswer.nTaskValue3;
    struTask.iPercent =
        TruncateToInt32(static_cast<float>(struAnswer.nDoneBytes) / static_cast<float>(struKept.iTotalSize) * 100.0F);

    // Of a cloud file the platform knows only offsets.
    const bool bCloud = RecordSource::IsCloud(struAnswer.iRecordSource);
    struTask.tBeginTime = bCloud ? struKept.tBeginTime : ToTimeline(struAnswer.tBeginTime, struDevice);
    struTask.tEndTime = bCloud ? struKept.tEndTime : ToTimeline(struAnswer.tEndTime, struDevice);

    struTask.iTaskValue4 = struAnswer.iTaskValue4;
    struTask.strChannelId = ReadText(struAnswer.szChannelId);
    for (const auto& szFilePath : FirstItems(struAnswer.szFilePaths, struAnswer.iFileCount))
    {
        struTask.lstFilePaths.push_back(ReadText(szFilePath));
    }
    struTask.iFileKey = struAnswer.nFileKey;
    struTask.strFileText = ReadText(struAnswer.szFileText);
    struTask.strTaskText = struKept.strTaskText;
    return struTask;
}

} // namespace Kelvane
