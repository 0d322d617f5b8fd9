// What all starts share, the start from a local file, and the channel's rights.

#include "Playback/Playback.h"

#include "Frame/Bounds.h"
#include "Frame/Text.h"
#include "Playback/StartRules.h"

#include <ZORVA/Access.h>

#include <iterator>
#include <new>
#include <optional>
#include <utility>

namespace Kelvane
{
namespace
{

constexpr int32_t AskedFunctionIds[] = {14, 3, 15, 4, 16, 12, 6, 9};

void AppendFunctionIds(const ChannelFunctionList& struList, std::vector<int32_t>& vecFunctionIds)
{
    const CBoundedArray functionIds(struList.pFunctionIds, struList.iCount);
    vecFunctionIds.insert(vecFunctionIds.end(), functionIds.begin(), functionIds.end());
}

/// The collector of a rights query.
void DealChannelFunctionsCallBack(int32_t iType, const void* pData, int64_t, void* pUser)
{
    if (iType == ZORVA_CHANNEL_FUNCTION_LIST)
    {
        GuardCollector<ChannelFunctionList, std::vector<int32_t>>(pData, pUser, AppendFunctionIds);
    }
}

} // namespace

int32_t CPlayback::StartPlayback()
{
    return Start(KELVANE_HERE);
}

int32_t CPlayback::StartPlaybackEx()
{
    m_pInfo->SetDecodeZero();
    return Start(KELVANE_HERE);
}

int32_t CPlayback::Start(const LogSite& struCaller)
{
    QueryChannelRightsToMessageLoopForPlayBackRestSDK();

    // What this start chooses is not yet what plays: an end of rendering heard from here on waits for its answer.
    {
        const norv::NMutexGuard lock(m_mutexRecordList);
        m_startChoices.BeginChoosing();
    }
    const auto endChoosing = [&]
    {
        {
            const norv::NMutexGuard lock(m_mutexRecordList);
            m_startChoices.EndChoosing();
        }
        // A start that posted nothing replaces no stream: what it set aside moves on from what plays.
        if (const std::optional<RunId> nDataOverRun = TakeDataOverSetAside())
        {
            OnDataOverNotify(*nDataOverRun);
        }
        DecideRenderOvers(TakeHeldRenderOvers());
    };
    int32_t iResult = ResultCode::Ok;
    try
    {
        switch (m_pInfo->GetSource())
        {
        case PlaybackSource::ByTime:
            iResult = StartWithChoice(&CPlayback::HandlePlaybackByTime);
            break;
        case PlaybackSource::ByFile:
            iResult = StartWithChoice(&CPlayback::HandlePlaybackByFile);
            break;
        case PlaybackSource::LocalFile:
            AddStartPlaybackByLocalFileToMessageLoopForPlayBackRestSDK();
            break;
        }
    }
    catch (...) // Memory ran out: the start posted nothing, and chooses no longer.
    {
        endChoosing();
        throw;
    }
    endChoosing();

    if (iResult == ResultCode::Ok)
    {
        KELVANE_LOG_AT(struCaller, Info, "CPlayback::StartPlayback() Success, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    else
    {
        KELVANE_LOG_AT(struCaller, Error, "CPlayback::StartPlayback() Faile, m_iObjectHandle [%d]", m_iObjectHandle);
    }
    return iResult;
}

RunId CPlayback::JoinRun(PlaybackSource enumSource)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    ++m_struStartedKinds.CountOf(enumSource);
    ++m_struStartedKinds.iUnanswered;
    m_struStartedKinds.enumLastPosted = enumSource;
    return m_nRun;
}

void CPlayback::NoteAnswer(RunId nRun, PlaybackSource enumSource, bool bJoinedRun, bool bTaken)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    if (IsStopped(nRun))
    {
        return; // What the run held went with it.
    }
    if (bJoinedRun)
    {
        --m_struStartedKinds.iUnanswered;
    }
    if (bTaken)
    {
        // Only now: a stop that comes during the call reports the stream that played before.
        m_struStartedKinds.enumLastToPlatform = enumSource;
    }
    else if (bJoinedRun)
    {
        --m_struStartedKinds.CountOf(enumSource);
    }
}

void CPlayback::LeaveRun(RunId nRun, PlaybackSource enumSource)
{
    NoteAnswer(nRun, enumSource, true, false); // As if refused: it never reached the platform.
}

PlaybackSource CPlayback::PlayingSource()
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return m_struStartedKinds.enumLastToPlatform.value_or(m_pInfo->GetSource());
}

PlaybackSource CPlayback::SourceAfterStarts()
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return m_struStartedKinds.iUnanswered > 0 ? m_struStartedKinds.enumLastPosted : PlayingSource();
}

int32_t CPlayback::StartUnlessStopped(RunId nRun, PlaybackSource enumSource, bool bJoinedRun,
                                      std::optional<uint64_t> nChoice, const std::function<int32_t()>& start)
{
    RunId nStreamRunBefore = 0;
    bool bRenderOverBefore = false;
    std::optional<RunId> nDataOverRun;
    std::vector<LogSite> vecRenderOvers;
    bool bStoppedBefore = false;
    {
        const norv::NMutexGuard lock(m_mutexRecordList);
        // A continuation goes on from a stream that a later start of the host's has replaced by now.
        bStoppedBefore = IsStopped(nRun) || (!bJoinedRun && nChoice && m_startChoices.IsOvertaken(*nChoice));
        if (bStoppedBefore)
        {
            // What it chose never played, so an end of rendering held meanwhile is decided on what played before.
            if (nChoice)
            {
                nDataOverRun = EndChoice(*nChoice, true);
            }
            vecRenderOvers = TakeHeldRenderOvers();
        }
        else
        {
            nStreamRunBefore = m_nStreamRun.exchange(nRun);
            bRenderOverBefore = m_bRenderOver.exchange(false);
            m_startChoices.SetInCall(true);
        }
    }
    if (bStoppedBefore)
    {
        if (nDataOverRun)
        {
            OnDataOverNotify(*nDataOverRun);
        }
        DecideRenderOvers(vecRenderOvers);
        return ResultCode::Refused;
    }
    int32_t iResult = ResultCode::Refused;
    try
    {
        iResult = start();
    }
    catch (const std::bad_alloc&) // The task has nobody to throw to: the start failed.
    {
        KELVANE_LOG(Error, "CPlayback::StartUnlessStopped() out of memory");
    }
    {
        const norv::NMutexGuard lock(m_mutexRecordList);
        m_startChoices.SetInCall(false);
        if (nChoice)
        {
            nDataOverRun = EndChoice(*nChoice, iResult != ZORVA_OK, !bJoinedRun);
        }
        NoteAnswer(nRun, enumSource, bJoinedRun, iResult == ZORVA_OK);
        if (iResult != ZORVA_OK)
        {
            // The platform plays on what it played before, so that is still the stream that plays.
            m_nStreamRun = nStreamRunBefore;
            if (bRenderOverBefore)
            {
                m_bRenderOver = true;
            }
        }
        vecRenderOvers = TakeHeldRenderOvers();
    }
    if (nDataOverRun)
    {
        OnDataOverNotify(*nDataOverRun);
    }
    DecideRenderOvers(vecRenderOvers);
    return iResult == ZORVA_OK && IsStopped(nRun) ? ResultCode::Refused : iResult;
}

void CPlayback::CountPendingStarts(int32_t iChange)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    m_iPendingStarts += iChange;
}

PlaybackCallbacks CPlayback::MakeCallbacks() const
{
    PlaybackCallbacks struCallbacks{};
    struCallbacks.pfnFrameInfo = &FrameInfoCallBack;
    struCallbacks.pFrameInfoUser = UserPointer();
    struCallbacks.pSpareUser = UserPointer();
    struCallbacks.pfnDeviceState = &DeviceStateCallBack;
    struCallbacks.pDeviceStateUser = UserPointer();
    struCallbacks.pfnMediaEvent = &MediaEvent;
    struCallbacks.pMediaEventUser = UserPointer();
    struCallbacks.pfnIvsData = &IvsDataCallback;
    struCallbacks.pIvsDataUser = UserPointer();
    struCallbacks.pfnFrameUserData = &FrameUserDataCallBack;
    struCallbacks.pFrameUserDataUser = UserPointer();
    return struCallbacks;
}

template <class TRecord>
TRecord CPlayback::MakeStartRecord()
{
    const Options struOptions = GetOptions();
    const PlaybackSettings struSettings = m_pInfo->GetSettings();

    TRecord struRecord{};
    struRecord.struCallbacks = MakeCallbacks();
    struRecord.nDisplayValue = m_pInfo->GetDisplayValue();
    struRecord.iDecodeMode = m_pInfo->IsDecodeZero() ? ZORVA_DecodeMode::Mode0 : ChooseDecodeMode(struSettings);
    struRecord.iStartOption1 = struOptions.iStartOption1;
    struRecord.iStartOption2 = struOptions.iStartOption2;
    if constexpr (std::is_same_v<TRecord, LocalFileStartRecord>)
    {
        struRecord.struCallbacks.pfnLocalEvent = &MediaLocalEvent;
        struRecord.struCallbacks.pLocalEventUser = UserPointer();
    }
    else
    {
        struRecord.struCallbacks.pfnMedia = struOptions.pfnMedia;
        struRecord.struCallbacks.pMediaUser = struOptions.pMediaUser;
        struRecord.bStartFlag = struSettings.bStartFlag;
        struRecord.bStartOptionFlag = struOptions.bStartOptionFlag;
        struRecord.bPrivacyRecover = struOptions.bPrivacyRecover;
        struRecord.iPlaybackMark = 1;
    }
    return struRecord;
}

template PlaybackByTimeStartRecord CPlayback::MakeStartRecord();
template PlaybackByFileStartRecord CPlayback::MakeStartRecord();

void CPlayback::ApplyDecodeSettings(int32_t iDecodeMode)
{
    CallPlatform(ZORVA_SetDecode, iDecodeMode);
    CallPlatform(ZORVA_EnableLargePicAdjustment, m_pInfo->GetSettings().iLargePicAdjustment);
}

void CPlayback::AddStartPlaybackByLocalFileToMessageLoopForPlayBackRestSDK()
{
    // What plays and where are those set when the host started it, as for a start by file or by time.
    const uint64_t nDisplayValue = m_pInfo->GetDisplayValue();
    const std::string strFilePath = m_pInfo->GetLocalFileParam().strFilePath;
    // It chooses nothing, but until it is answered the stream by time may still be the one that plays.
    const uint64_t nBegun = BeginChoice();
    const RunId nRun = JoinRun(PlaybackSource::LocalFile);
    std::optional<uint64_t> nChoice;
    try
    {
        nChoice = HoldChoice(nBegun);
        PostToStream(nRun, &CPlayback::StartPlaybackByLocalFileMessageLoopCallbackForSDK, nDisplayValue, strFilePath,
                     *nChoice);
    }
    catch (...) // Memory ran out: nothing was posted.
    {
        if (nChoice)
        {
            EndChoice(*nChoice, true);
        }
        else
        {
            AbandonChoice(nBegun);
        }
        LeaveRun(nRun, PlaybackSource::LocalFile);
        throw;
    }
}

void CPlayback::StartPlaybackByLocalFileMessageLoopCallbackForSDK(RunId nRun, uint64_t nDisplayValue,
                                                                  const std::string& strFilePath, uint64_t nChoice)
{
    const auto start = [&]
    {
        auto struRecord = MakeStartRecord<LocalFileStartRecord>();
        struRecord.nDisplayValue = nDisplayValue;
        CopyText(struRecord.szFilePath, strFilePath);
        const int32_t iResult = ZORVA_StartPlaybackByLocalFileEx(m_iSdkHandle, &struRecord, SessionId(), nullptr);
        if (iResult != ZORVA_OK)
        {
            KELVANE_LOG(Error, "ZORVA_StartPlaybackByLocalFileEx failed! iSession= %d, ErrorCode= %d", SessionId(),
                        iResult);
            return iResult;
        }
        KELVANE_LOG(Detail, "ZORVA_StartPlaybackByLocalFileEx success! iSession= %d", SessionId());
        if (IsStopped(nRun)) // The stop may have come too early for this stream, and it posts no release.
        {
            CallPlatform(ZORVA_StopPlayback);
        }
        return iResult;
    };
    const int32_t iResult = StartUnlessStopped(nRun, PlaybackSource::LocalFile, true, nChoice, start);
    if (iResult == ZORVA_OK)
    {
        KeepNewP2PMapping();
    }
    AddToMessageLoopForUI(MakeParam(iResult, PlaybackEvent::StartedLocalFile));
}

void CPlayback::QueryChannelRightsToMessageLoopForPlayBackRestSDK()
{
    PostToPool(&CPlayback::QueryChannelRightsMessageLoopCallbackForSDK);
}

void CPlayback::QueryChannelRightsMessageLoopCallbackForSDK()
{
    HandleQueryChannelRights();
}

void CPlayback::HandleQueryChannelRights()
{
    const uint64_t nQuery = m_pInfo->BeginRightsQuery();
    const std::string strChannelId = m_pInfo->GetChannelId();
    std::vector<int32_t> vecFunctionIds;
    int32_t iResult = ResultCode::Ok;
    if (!strChannelId.empty())
    {
        const ChannelFunctionList struAsked{std::size(AskedFunctionIds), {}, AskedFunctionIds};
        iResult = KELVANE_LOG_FAILURE(ZORVA_GetChannelFunctions(m_iSdkHandle, strChannelId.c_str(), &struAsked,
                                                                &DealChannelFunctionsCallBack, &vecFunctionIds),
                                      "HandleChannelFunctions failed. error code = %d");
    }
    m_pInfo->SetChannelRights(nQuery, vecFunctionIds);
    AddToMessageLoopForUI(MakeParam(iResult, PlaybackEvent::ChannelRights));
}

bool CPlayback::CheckChannelRight(const std::string& strRight)
{
    if (!m_pInfo->RightsEmpty())
    {
        return m_pInfo->HasRight(strRight);
    }
    const auto pTree = FindDeviceTree(m_pIGroupManager, m_iSdkHandle);
    return pTree && pTree->HasChannelRight(m_pInfo->GetChannelId(), strRight);
}

} // namespace Kelvane
