// The start by time: through the platform, directly from the device, and as the continuation of a running stream.

#include "Playback/Playback.h"

#include "Frame/HostTime.h"
#include "Frame/StreamTimeout.h"
#include "Frame/Text.h"
#include "Playback/StartRules.h"

#include <ZORVA/Access.h>

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

constexpr char MappedAddress[] = "127.0.0.1";
constexpr int32_t FlaggedLoginType = 1;

/// What the starts from a `RecordFileInfo` and from a `PlaybackFileParam` have in common.
template <class TChosen>
PlaybackStartPlaybackByTimeReq MakeStartRequest(const std::string& strChannelId, const PlaybackByTimeParam& struRequest,
                                                const TChosen& struChosen)
{
    PlaybackStartPlaybackByTimeReq struReq;
    struReq.enumStreamType = struRequest.iStreamType;
    struReq.enumCurStreamType = struChosen.iStreamType;
    struReq.iRecordType = struRequest.iRecordType;
    struReq.iRecordSource = struRequest.iRecordSource;
    struReq.strChannelId = strChannelId;
    struReq.tBeginTime = struChosen.tBeginTime;
    struReq.tPlayTime = struRequest.tPlayTime;
    struReq.tEndTime = struChosen.tEndTime;
    struReq.bBackPlay = struRequest.bBackPlay;
    struReq.bPassThroughFlag = struRequest.bPassThroughFlag;
    return struReq;
}

void DescribeStream(const PlaybackStartPlaybackByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                    PlaybackByTimeStartRecord& struRecord)
{
    struRecord.iBackPlay = struReq.bBackPlay != 0 ? 1 : 0;
    struRecord.bPassThroughFlag = struReq.bPassThroughFlag;
    CopyText(struRecord.szChannelId, struReq.strChannelId);
    CopyText(struRecord.szDeviceId, struDevice.strDevId);
    CopyText(struRecord.szFileName, struReq.strFileName);
    struRecord.nFileKey = struReq.nFileKey;
    struRecord.iRecordSource = struReq.iRecordSource;
    struRecord.iStreamType = struReq.enumStreamType;
    struRecord.iRecordType = struReq.iRecordType;
}

void SetTimesInUtc(const PlaybackStartPlaybackByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                   PlaybackByTimeStartRecord& struRecord)
{
    const bool bNoPlayTime = struReq.bContinue != 0 && struReq.tPlayTime == 0;
    struRecord.tBeginTime = ToUtc(struReq.tBeginTime, struDevice);
    struRecord.tPlayTime = bNoPlayTime ? 0 : ToUtc(struReq.tPlayTime, struDevice);
    struRecord.tEndTime = ToUtc(struReq.tEndTime, struDevice);
}

/// For a record whose times are in UTC.
void SetUtcCopies(PlaybackByTimeStartRecord& struRecord)
{
    struRecord.bHasUtcTimes = 1;
    struRecord.tUtcBeginTime = struRecord.tBeginTime;
    struRecord.tUtcPlayTime = struRecord.tPlayTime;
    struRecord.tUtcEndTime = struRecord.tEndTime;
}

int32_t ResultOf(int32_t iCallResult, const PlaybackStartAnswer& struAnswer)
{
    const bool bRefused = ZORVA_StartRefusal::First <= struAnswer.iCode && struAnswer.iCode <= ZORVA_StartRefusal::Last;
    return bRefused ? struAnswer.iCode : iCallResult;
}

bool CanLogIn(const PlaybackByTimeStartRecord& struRecord)
{
    return struRecord.szDeviceIp[0] != '\0' && struRecord.iDevicePort >= 1 && struRecord.szUser[0] != '\0' &&
           struRecord.szPassword[0] != '\0' && struRecord.iChannelNumber >= 0;
}

P2PMappingRequest MakeMappingRequest(const Dorvik::Device_Info& struDevice)
{
    P2PMappingRequest struRequest{};
    struRequest.iPort = struDevice.nConnectPort;
    CopyText(struRequest.szDeviceId, struDevice.strDevId);
    CopyText(struRequest.szMappingKey, struDevice.strMappingKey);
    CopyText(struRequest.szDeviceIp, ReadText(struDevice.szConnectIp));
    CopyText(struRequest.szUser, struDevice.strUser);
    CopyText(struRequest.szPassword, struDevice.strPassword);
    return struRequest;
}

void DeleteP2PMapping(int32_t iSdkHandle, const std::optional<std::string>& strKey)
{
    if (strKey)
    {
        P2PMappingKey szKey = {};
        CopyText(szKey, *strKey);
        ZORVA_DelP2PMapping(iSdkHandle, szKey);
    }
}

/// Where the picture begins, going backwards: at the play time; moving on through device records, whose play time is
/// the file's begin, at the end of the file before.
int64_t FirstPlayedTime(const PlaybackStartPlaybackByTimeReq& struReq)
{
    if (struReq.bBackPlay == 0 || struReq.tBeginTime == OpenTime)
    {
        return struReq.tBeginTime;
    }
    if (struReq.bContinue != 0 && struReq.iRecordSource == RecordSource::Device)
    {
        return struReq.tEndTime;
    }
    return struReq.tPlayTime != 0 ? struReq.tPlayTime : struReq.tBeginTime;
}

/// The steps of the start task log under its name.
#define KELVANE_IN_START_TASK KELVANE_HERE_AS("Kelvane::CPlayback::StartPlaybackByTimeMessageLoopCallbackForSDK")

} // namespace

int32_t CPlayback::HandlePlaybackByTime(uint64_t nBegun)
{
    const PlaybackByTimeParam struRequest = m_pInfo->GetByTimeParam();
    PlaybackStartPlaybackByTimeReq struReq;
    PlaybackFileParam struFile;
    RecordFileInfo struRange;
    if (struRequest.iRecordSource == RecordSource::Device &&
        GetPlaybackFileParam(struRequest, struFile) == PickResult::Found)
    {
        SetPlayingFile(struFile);
        struReq = MakeStartRequest(m_pInfo->GetChannelId(), struRequest, struFile);
        KELVANE_LOG(Detail,
                    "PLAYBACKSEEK playback bBackPlay is [%d], struParam.tBeginTime is [%d], struParam.tPlayTime is "
                    "[%d], struParam.tEndTime is [%d]",
                    struReq.bBackPlay, static_cast<int32_t>(struReq.tBeginTime),
                    static_cast<int32_t>(struReq.tPlayTime), static_cast<int32_t>(struReq.tEndTime));
    }
    else if (struRequest.iRecordSource == RecordSource::Center &&
             GetPlaybackRange(struRequest, struRange) == PickResult::Found)
    {
        struReq = MakeStartRequest(m_pInfo->GetChannelId(), struRequest, struRange);
        struReq.strFileName = struRange.strFileName;
        struReq.nFileKey = struRange.iFileKey;
        KELVANE_LOG(Detail, "HandlePlaybackByTime enumCurStreamType = %d enumStreamType = %d",
                    struReq.enumCurStreamType, struReq.enumStreamType);
    }
    else
    {
        DropChoice(nBegun);
        return ResultCode::Refused;
    }
    const RunId nRun = JoinRun(PlaybackSource::ByTime);
    int32_t iResult = ResultCode::Refused;
    try
    {
        iResult = AddStartPlaybackByTimeToMessageLoopForPlayBackRestSDK(nRun, struReq, nBegun);
    }
    catch (...)
    {
        LeaveRun(nRun, PlaybackSource::ByTime);
        throw;
    }
    if (iResult != ResultCode::Ok) // Nothing was posted, so no stream of the run comes from it.
    {
        LeaveRun(nRun, PlaybackSource::ByTime);
    }
    return iResult;
}

void CPlayback::SetPlayingFile(const PlaybackFileParam& struFile)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    m_struFileParam = struFile;
    SetPlayPosition({struFile.iFileIndex, struFile.iSetIndex, PlayPosition::Kind::File});
}

int32_t CPlayback::AddStartPlaybackByTimeToMessageLoopForPlayBackRestSDK(RunId nRun,
                                                                         const PlaybackStartPlaybackByTimeReq& struReq,
                                                                         uint64_t nBegun)
{
    if (m_pIGroupManager == nullptr)
    {
        KELVANE_LOG(Error, "m_pIGroupManager is NULL");
        DropChoice(nBegun);
        return ResultCode::Refused;
    }
    CountPendingStarts(+1);
    std::optional<uint64_t> nChoice;
    try
    {
        Dorvik::Device_Info struDevice = FetchDevice(m_pIGroupManager, struReq.strChannelId, m_iSdkHandle);
        // A start of the host's may have begun while a continuation looked up the device.
        SetDstOfChoice(nBegun, StartsInDst(struDevice, FirstPlayedTime(struReq), struReq.tEndTime));
        nChoice = HoldChoice(nBegun);
        PostToStream(nRun, &CPlayback::StartPlaybackByTimeMessageLoopCallbackForSDK, struReq, std::move(struDevice),
                     *nChoice);
    }
    catch (...) // Memory ran out: nothing was posted.
    {
        if (nChoice)
        {
            EndChoice(*nChoice, true);
        }
        CountPendingStarts(-1);
        throw;
    }
    return ResultCode::Ok;
}

void CPlayback::StartPlaybackByTimeMessageLoopCallbackForSDK(RunId nRun, const PlaybackStartPlaybackByTimeReq& struReq,
                                                             const Dorvik::Device_Info& struDevice, uint64_t nChoice)
{
    auto struRecord = MakeStartRecord<PlaybackByTimeStartRecord>();
    // Drawn where the by-time request said, though a file or a local file has been set for the next start since.
    struRecord.nDisplayValue = m_pInfo->GetByTimeDisplayValue();
    DescribeStream(struReq, struDevice, struRecord);
    PlaybackStartAnswer struAnswer{};
    const auto start = [&]
    {
        return struReq.bContinue != 0 ? ContinueStream(nRun, struReq, struDevice, struRecord, struAnswer)
                                      : OpenStream(struReq, struDevice, struRecord, struAnswer);
    };
    const int32_t iResult = StartUnlessStopped(nRun, PlaybackSource::ByTime, struReq.bContinue == 0, nChoice, start);
    if (IsStopped(nRun)) // The stop may have come too early for a mapping made here.
    {
        DeleteP2PMappings();
    }
    else if (iResult == ZORVA_OK && struReq.bContinue == 0) // A continuation goes on in the stream that plays.
    {
        KeepNewP2PMapping();
    }
    Param struParam = MakeParamWithExtraInfo(iResult, PlaybackEvent::StartedByTime);

    const bool bAnswered = struAnswer.tBeginTime != 0 && struAnswer.tEndTime != 0;
    struParam.tBeginTime = bAnswered ? ToTimeline(struAnswer.tBeginTime, struDevice) : struReq.tBeginTime;
    struParam.tEndTime = bAnswered ? ToTimeline(struAnswer.tEndTime, struDevice) : struReq.tEndTime;
    struParam.strChannelId = ReadText(struRecord.szChannelId);
    struParam.iSdkHandle = m_iSdkHandle;
    struParam.iStreamType = struReq.enumCurStreamType;
    // A refusal may come with a range too, but what plays then is what played before, as it was.
    if (struReq.iRecordSource == RecordSource::Device && iResult == ZORVA_OK)
    {
        NarrowPlayingFile(nRun, struReq, struParam.tBeginTime, struParam.tEndTime);
    }
    CountPendingStarts(-1);
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::NarrowPlayingFile(RunId nRun, const PlaybackStartPlaybackByTimeReq& struReq, int64_t tBeginTime,
                                  int64_t tEndTime)
{
    const auto narrow = [&](PlaybackFileParam& struFile)
    {
        if (struFile.tBeginTime == struReq.tBeginTime && struFile.tEndTime == struReq.tEndTime)
        {
            struFile.tBeginTime = std::max(struFile.tBeginTime, tBeginTime);
            struFile.tEndTime = std::min(struFile.tEndTime, tEndTime);
        }
    };
    const norv::NMutexGuard lock(m_mutexRecordList);
    if (IsStopped(nRun))
    {
        return;
    }
    narrow(m_struFileParam);
    // A later start that chose meanwhile puts this file back if the platform refuses it.
    m_startChoices.ChangeHeldFiles(narrow);
}

int32_t CPlayback::OpenStream(const PlaybackStartPlaybackByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                              PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer& struAnswer)
{
    const bool bDirect = IsDirectStartAllowed(m_pInfo->GetSettings().iStreamMode, struReq.iRecordSource, struDevice) &&
                         HandleStartDirectDevice(struReq, struDevice, struRecord) == ZORVA_OK;
    const int32_t iResult = bDirect ? ZORVA_OK : StartThroughPlatform(struReq, struDevice, struRecord, struAnswer);
    if (iResult == ZORVA_OK)
    {
        ApplyDecodeSettings(struRecord.iDecodeMode);
    }
    return iResult;
}

int32_t CPlayback::StartThroughPlatform(const PlaybackStartPlaybackByTimeReq& struReq,
                                        const Dorvik::Device_Info& struDevice, PlaybackByTimeStartRecord& struRecord,
                                        PlaybackStartAnswer& struAnswer)
{
    SetTimesInUtc(struReq, struDevice, struRecord);
    struRecord.bDirect = 0;
    ApplyStreamTimeout(KELVANE_IN_START_TASK, struReq.iRecordSource, struDevice, struRecord.iStreamTimeout);

    int32_t iResult = ZORVA_OK;
    if (NeedsExtendedStart(struDevice))
    {
        PlaybackStartAnswerEx struAnswerEx{};
        iResult =
            ResultOf(ZORVA_StartPlaybackByTimeEx2(m_iSdkHandle, &struRecord, SessionId(), &struAnswerEx, &struAnswer),
                     struAnswer);
        KELVANE_LOG_AT(KELVANE_IN_START_TASK, Info, "ZORVA_StartPlaybackByTimeEx2 . return Code: %d", iResult);
    }
    else
    {
        iResult = ResultOf(ZORVA_StartPlaybackByTimeEx(m_iSdkHandle, &struRecord, SessionId(), &struAnswer, nullptr),
                           struAnswer);
        KELVANE_LOG_AT(KELVANE_IN_START_TASK, Info, "ZORVA_StartPlaybackByTimeEx . return Code: %d", iResult);
    }
    if (iResult != ZORVA_OK)
    {
        KELVANE_LOG_AT(KELVANE_IN_START_TASK, Error, "ZORVA_StartPlaybackByTimeEx failed. Error Code: %d", iResult);
    }
    return iResult;
}

int32_t CPlayback::ContinueStream(RunId nRun, const PlaybackStartPlaybackByTimeReq& struReq,
                                  const Dorvik::Device_Info& struDevice, PlaybackByTimeStartRecord& struRecord,
                                  PlaybackStartAnswer& struAnswer)
{
    SetTimesInUtc(struReq, struDevice, struRecord);
    if (TakesUtcTimes(struDevice))
    {
        SetUtcCopies(struRecord);
    }
    ApplyStreamTimeout(KELVANE_IN_START_TASK, struReq.iRecordSource, struDevice, struRecord.iStreamTimeout);

    const int32_t iResult =
        NeedsExtendedStart(struDevice)
            ? ContinueExtended(nRun, struRecord, struAnswer)
            : ResultOf(ZORVA_ContinuePlaybackByTime(m_iSdkHandle, &struRecord, SessionId(), &struAnswer), struAnswer);
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG_AT(KELVANE_IN_START_TASK, Info, "ZORVA_ContinuePlaybackByTime success.");
    }
    else
    {
        KELVANE_LOG_AT(KELVANE_IN_START_TASK, Error, "ZORVA_ContinuePlaybackByTime failed. Error Code: %d", iResult);
    }
    return iResult;
}

int32_t CPlayback::ContinueExtended(RunId nRun, const PlaybackByTimeStartRecord& struRecord,
                                    PlaybackStartAnswer& struAnswer)
{
    PlaybackStartAnswerEx struAnswerEx{};
    const int32_t iResult =
        ZORVA_ContinuePlaybackByTimeEx(m_iSdkHandle, &struRecord, SessionId(), &struAnswer, &struAnswerEx);
    if (struAnswerEx.iCode != ZORVA_StartRefusal::EndsStream)
    {
        return iResult;
    }

    HandleStopPlayback(nRun);
    KELVANE_LOG_AT(KELVANE_IN_START_TASK, Error, "CPlayback::OnPlaybackStartByFileResult() Fail");
    if (const PlaybackSource enumSource = m_pInfo->GetSource(); enumSource != PlaybackSource::LocalFile)
    {
        NotifyPlaybackEventWithChannel(struAnswerEx.iCode, enumSource == PlaybackSource::ByTime
                                                               ? PlaybackEvent::StartedByTime
                                                               : PlaybackEvent::StartedByFile);
    }
    return iResult != ZORVA_OK ? iResult : struAnswerEx.iCode;
}

int32_t CPlayback::HandleStartDirectDevice(const PlaybackStartPlaybackByTimeReq& struReq,
                                           const Dorvik::Device_Info& struDevice, PlaybackByTimeStartRecord& struRecord)
{
    if (TakesUtcTimes(struDevice))
    {
        KELVANE_LOG(Info, "this device suport utc to deirect  playback.");
        SetTimesInUtc(struReq, struDevice, struRecord);
        SetUtcCopies(struRecord);
    }
    else
    {
        KELVANE_LOG(Info, "this device not suport utc to deirect  playback.");
    }
    struRecord.tBeginTime = struReq.tBeginTime;
    struRecord.tPlayTime = struReq.tPlayTime;
    struRecord.tEndTime = struReq.tEndTime;

    if (const int32_t iResult = KELVANE_LOG_FAILURE(SetDeviceAddress(struDevice, struRecord),
                                                    "ZORVA_AddP2PP2Mapping return failed, error code = %d");
        iResult != ZORVA_OK)
    {
        return iResult;
    }
    SetDeviceLogin(struReq.strChannelId, struDevice, struRecord);

    int32_t iResult = ResultCode::Refused;
    if (CanLogIn(struRecord))
    {
        iResult = ZORVA_StartPlaybackByTimeEx(m_iSdkHandle, &struRecord, SessionId(), nullptr, nullptr);
    }
    else
    {
        KELVANE_LOG(Error, "direct device start failed. ip = %s, port = %d, user = %s, channel = %d",
                    struRecord.szDeviceIp, struRecord.iDevicePort, struRecord.szUser, struRecord.iChannelNumber);
    }
    if (iResult != ZORVA_OK)
    {
        DropNewP2PMapping();
    }
    return iResult;
}

int32_t CPlayback::SetDeviceAddress(const Dorvik::Device_Info& struDevice, PlaybackByTimeStartRecord& struRecord)
{
    if (!IsBehindP2PMapping(struDevice))
    {
        CopyText(struRecord.szDeviceIp, ReadText(struDevice.szConnectIp));
        struRecord.iDevicePort = struDevice.nConnectPort;
        return ZORVA_OK;
    }

    const P2PMappingRequest struRequest = MakeMappingRequest(struDevice);
    P2PMappingAnswer struAnswer{};
    const int32_t iResult = ZORVA_AddP2PP2Mapping(m_iSdkHandle, &struRequest, &struAnswer);
    if (iResult == ZORVA_OK)
    {
        {
            const norv::NMutexGuard lock(m_mutexMapping);
            m_strNewMappingKey = struDevice.strMappingKey;
        }
        CopyText(struRecord.szDeviceIp, MappedAddress);
        struRecord.iDevicePort = struAnswer.iLocalPort;
    }
    return iResult;
}

void CPlayback::SetDeviceLogin(const std::string& strChannelId, const Dorvik::Device_Info& struDevice,
                               PlaybackByTimeStartRecord& struRecord)
{
    struRecord.bDirect = 1;
    Dorvik::Channel_Info struChannel;
    if (const auto pTree = FindDeviceTree(m_pIGroupManager, m_iSdkHandle);
        pTree && pTree->GetChannelInfo(strChannelId, struChannel))
    {
        struRecord.iChannelNumber = struChannel.iChannelNumber;
    }
    CopyText(struRecord.szUser, struDevice.strUser);
    CopyText(struRecord.szPassword, struDevice.strPassword);
    const auto pLoginManager = FindLoginManager(m_pIUserManager.Get(), m_iSdkHandle);
    struRecord.bLoginTypeFlag = !pLoginManager || pLoginManager->GetLoginType() == FlaggedLoginType;
}

void CPlayback::DropNewP2PMapping()
{
    std::optional<std::string> strNewKey;
    {
        const norv::NMutexGuard lock(m_mutexMapping);
        strNewKey = std::exchange(m_strNewMappingKey, std::nullopt);
        if (strNewKey == m_strMappingKey)
        {
            return; // The platform gave the playing stream's mapping again.
        }
    }
    DeleteP2PMapping(m_iSdkHandle, strNewKey);
}

void CPlayback::KeepNewP2PMapping()
{
    std::optional<std::string> strOldKey;
    {
        const norv::NMutexGuard lock(m_mutexMapping);
        strOldKey = std::exchange(m_strMappingKey, std::exchange(m_strNewMappingKey, std::nullopt));
        if (strOldKey == m_strMappingKey)
        {
            return;
        }
    }
    DeleteP2PMapping(m_iSdkHandle, strOldKey);
}

void CPlayback::DeleteP2PMappings()
{
    std::optional<std::string> strOldKey;
    std::optional<std::string> strNewKey;
    {
        const norv::NMutexGuard lock(m_mutexMapping);
        strOldKey = std::exchange(m_strMappingKey, std::nullopt);
        strNewKey = std::exchange(m_strNewMappingKey, std::nullopt);
    }
    DeleteP2PMapping(m_iSdkHandle, strOldKey);
    if (strNewKey != strOldKey)
    {
        DeleteP2PMapping(m_iSdkHandle, strNewKey);
    }
}

} // namespace Kelvane
