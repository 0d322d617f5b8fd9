// The start of one record file of the device, of central storage or of cloud storage.

#include "Playback/Playback.h"

#include "Frame/HostTime.h"
#include "Frame/StreamTimeout.h"
#include "Frame/Text.h"
#include "Playback/StartRules.h"

#include <ZORVA/Access.h>

namespace Kelvane
{
namespace
{

constexpr int32_t SecurityKeySize = 256;

void DescribeStream(const PlaybackStartPlaybackByFileReq& struReq, const Dorvik::Device_Info& struDevice,
                    PlaybackByFileStartRecord& struRecord)
{
    const auto platformTime = [&](int64_t tTime)
    { return RecordSource::IsCloud(struReq.iRecordSource) ? tTime : ToUtc(tTime, struDevice); };

    struRecord.nDisplayValue = struReq.nDisplayValue;
    struRecord.iBackPlay = struReq.bBackPlay != 0 ? 1 : 0;
    CopyText(struRecord.szChannelId, struReq.strChannelId);
    CopyText(struRecord.szDeviceId, DevicePartOf(struReq.strChannelId));
    struRecord.tBeginTime = platformTime(struReq.tBeginTime);
    struRecord.tEndTime = platformTime(struReq.tEndTime);
    struRecord.iRecordSource = struReq.iRecordSource;
    CopyText(struRecord.szFileName, struReq.strFileName);
    struRecord.nFileKey = struReq.nFileKey;
    CopyText(struRecord.szTimeText, RangeText(struRecord.tBeginTime, struRecord.tEndTime));
    CopyText(struRecord.szText1, struReq.strText1);
}

/// Whether a file has no key or the platform has it. Logs for the caller when not.
bool IsSecurityKeyAvailable(const LogSite& struCaller, int32_t iSdkHandle, const std::string& strKeyId)
{
    if (strKeyId.empty())
    {
        return true;
    }
    char szKey[SecurityKeySize] = {};
    const int32_t iResult = ZORVA_GetSecurityKey(iSdkHandle, strKeyId.c_str(), SecurityKeySize, szKey);
    if (iResult != ZORVA_OK || szKey[0] == '\0')
    {
        KELVANE_LOG_AT(struCaller, Error, "ZORVA_GetSecurityKey failed. Error Code: %d,VkekID:%s", iResult,
                       strKeyId.c_str());
        return false;
    }
    return true;
}

} // namespace

int32_t CPlayback::HandlePlaybackByFile(uint64_t nBegun)
{
    const PlaybackFileParam struFile = m_pInfo->GetByFileParam();
    if (RecordSource::IsCloud(struFile.iRecordSource))
    {
        return HandlePlaybackByOSS(struFile, nBegun);
    }
    if (struFile.iRecordSource != RecordSource::Device && struFile.iRecordSource != RecordSource::Center)
    {
        KELVANE_LOG(Error, "Record Source not support! SourceType: %d", struFile.iRecordSource);
        DropChoice(nBegun);
        return ResultCode::Refused;
    }
    if (struFile.tEndTime != OpenTime && IsReversed(struFile.tBeginTime, struFile.tEndTime))
    {
        DropChoice(nBegun);
        return ResultCode::Refused;
    }

    PlaybackStartPlaybackByFileReq struReq;
    struReq.nDisplayValue = m_pInfo->GetDisplayValue();
    struReq.strFileName = struFile.strFileName;
    struReq.nFileKey = struFile.nFileKey;
    struReq.strText1 = struFile.strText1;
    struReq.strText2 = struFile.strText2;
    struReq.tBeginTime = struFile.tBeginTime;
    struReq.tEndTime = struFile.tEndTime;
    struReq.iRecordSource = struFile.iRecordSource;
    struReq.strChannelId = m_pInfo->GetChannelId();
    return AddStartPlaybackByFileToMessageLoopForPlayBackRestSDK(struReq, false, nBegun);
}

int32_t CPlayback::HandlePlaybackByOSS(const PlaybackFileParam& struFile, uint64_t nBegun)
{
    const bool bHasTimes = struFile.tPlayTime != 0 && struFile.tEndTime != 0;
    const CloudOffsets struOffsets = bHasTimes ? CloudOffsetsOf(struFile) : CloudOffsets();
    PlaybackStartPlaybackByFileReq struReq = MakeCloudFileRequest(m_pInfo->GetChannelId(), struFile, struOffsets);
    struReq.nDisplayValue = m_pInfo->GetDisplayValue();

    // The request has only offsets, so daylight saving is judged here.
    Dorvik::Device_Info struDevice;
    if (const auto pTree = FindDeviceTree(m_pIGroupManager, m_iSdkHandle);
        pTree && pTree->GetDeviceInfo(struReq.strChannelId, struDevice))
    {
        // Judged where it plays: at the offset sent from the file's begin, which holds a play time outside the file
        // within it, and from its begin without a play time and an end. An open play time counts as daylight-saving
        // time wherever the file plays.
        const int64_t tPlayTime =
            struFile.tPlayTime == OpenTime ? OpenTime : BoundRecordTime(struFile.tBeginTime) + struOffsets.tBegin;
        SetDst(StartsInDst(struDevice, tPlayTime, struFile.tEndTime));
    }
    return AddStartPlaybackByFileToMessageLoopForPlayBackRestSDK(struReq, true, nBegun);
}

int32_t CPlayback::AddStartPlaybackByFileToMessageLoopForPlayBackRestSDK(const PlaybackStartPlaybackByFileReq& struReq,
                                                                         bool bKeepDstFlag, uint64_t nBegun)
{
    if (m_pIGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pIGroupManager is NULL");
        DropChoice(nBegun);
        return ResultCode::Refused;
    }
    Dorvik::Device_Info struDevice = FetchDevice(m_pIGroupManager, struReq.strChannelId, m_iSdkHandle);
    if (!bKeepDstFlag)
    {
        SetDst(StartsInDst(struDevice, struReq.tBeginTime, struReq.tEndTime));
    }
    CountPendingStarts(+1);
    const RunId nRun = JoinRun(PlaybackSource::ByFile);
    std::optional<uint64_t> nChoice;
    try
    {
        nChoice = HoldChoice(nBegun);
        PostToStream(nRun, &CPlayback::StartPlaybackByFileMessageLoopCallbackForSDK, struReq, std::move(struDevice),
                     *nChoice);
    }
    catch (...) // Memory ran out: nothing was posted.
    {
        if (nChoice)
        {
            EndChoice(*nChoice, true);
        }
        LeaveRun(nRun, PlaybackSource::ByFile);
        CountPendingStarts(-1);
        throw;
    }
    return ResultCode::Ok;
}

void CPlayback::StartPlaybackByFileMessageLoopCallbackForSDK(RunId nRun, const PlaybackStartPlaybackByFileReq& struReq,
                                                             const Dorvik::Device_Info& struDevice, uint64_t nChoice)
{
    bool bHasKey = true;
    const auto start = [&]
    {
        auto struRecord = MakeStartRecord<PlaybackByFileStartRecord>();
        DescribeStream(struReq, struDevice, struRecord);
        bHasKey = IsSecurityKeyAvailable(KELVANE_HERE, m_iSdkHandle, struReq.strSecurityKeyId);
        ApplyStreamTimeout(KELVANE_HERE, struReq.iRecordSource, struDevice, struRecord.iStreamTimeout);

        const int32_t iResult =
            KELVANE_LOG_FAILURE(ZORVA_StartPlaybackByFileEx(m_iSdkHandle, &struRecord, SessionId(), nullptr),
                                "ZORVA_StartPlaybackByFileEx failed. Error Code: %d");
        if (iResult == ZORVA_OK)
        {
            ApplyDecodeSettings(struRecord.iDecodeMode);
        }
        return iResult;
    };
    // Without its key a file starts all the same, and the host is told; a refusal is told as it is.
    const int32_t iResult = StartUnlessStopped(nRun, PlaybackSource::ByFile, true, nChoice, start);
    if (iResult == ZORVA_OK)
    {
        KeepNewP2PMapping();
    }
    Param struParam = MakeParamWithExtraInfo(iResult == ZORVA_OK && !bHasKey ? ResultCode::NoSecurityKey : iResult,
                                             PlaybackEvent::StartedByFile);
    struParam.strChannelId = struReq.strChannelId;
    CountPendingStarts(-1);
    AddToMessageLoopForUI(std::move(struParam));
}

} // namespace Kelvane
