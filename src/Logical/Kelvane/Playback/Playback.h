#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/FileRequest.h"
#include "Frame/HostManagers.h"
#include "Picture/Picture.h"
#include "Playback/AnalyseRules.h"
#include "Playback/PlaybackInfo.h"
#include "Playback/PlaybackTasks.h"
#include "Playback/PlaybackTimer.h"
#include "Playback/RecordLists.h"
#include "Playback/StartChoices.h"
#include "Playback/StreamQueue.h"

#include <Brennic/PlaybackPush.h>
#include <Kelvane/IPlayback.h>
#include <ZORVA/Playback.h>
#include <norv/NAtomic.h>
#include <norv/NMutex.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvane
{

/// One playback session. `IPlayback` documents its operations.
///
/// It is entered by the host's calling and notification threads, the pool, the platform's callback threads, the timer
/// thread and the picture worker's thread. The record-list, timer, picture and rules locks each come before the state
/// store's, and the session never nests them in each other. Three locks can wait for the platform: the timer object's
/// listener lock during a bit-rate sample, the timer lock while UnInit waits for that sample, and the picture lock
/// while a stop waits for the worker's writes.
///
/// A stop cannot be overtaken. It ends the current run, and whatever is posted to act on the stream (starts, seeks,
/// speeds, group joins, sound openings, media events and the final release) belongs to a run and goes through
/// `CStreamQueue`. So a run is cleared away before the next one's start begins, and a task whose run has ended only has
/// to step back.
class CPlayback final : public Talmer::IFileStorageConfigObserver,
                        public Talmer::IVideoConfigObserver,
                        public IPlaybackTimerListener,
                        public IPictureListen,
                        public Dorvik::IChannelObserver,
                        public Dorvik::IDeviceObserver,
                        public Brennic::ILoginManagerObserver,
                        public CPostingObject<CPlayback, IPlaybackObserver>
{
public:
    CPlayback(int32_t iObjectHandle, int32_t iSdkHandle);

    int32_t Init(const ResourceManagerList& vecManagers, Dorvik::IGroupManager* pGroupManager,
                 Talmer::ILocalConfig* pLocalConfig, norv::NTimerMgr* pTimerMgr);
    int32_t UnInit();

    // The session's own table of virtual operations, in its order.
    void UpdateLocalStorageConfig(const int32_t* pChangedItem) override;
    virtual int32_t GetRemoteFilePlaybackTimeRange(std::string* pRange);
    virtual bool SetViewProportion(uint32_t iWidth, uint32_t iHeight);
    virtual int32_t SetCrowDensityFullWindow(uint8_t bFullWindow);
    virtual int32_t GetStreamMode();
    virtual void OnPlayStateNotify(int32_t iState);

    void UpdateVideoConfig(const int32_t* pChangedItem) override;
    void OnTimer(uint32_t iTimerId) override;
    void NotifyChannelState() override {}
    void NotifyDeviceState() override {}
    void NotifyLoginState(const Brennic::LoginStateMessage* pMessage) override;

    // Values that are only stored or read.
    void SetStreamParamByTime(const std::string& strChannelId, uint64_t nDisplayValue,
                              const PlaybackByTimeParam& struParam);
    void SetStreamParamByFile(const std::string& strChannelId, uint64_t nDisplayValue,
                              const PlaybackFileParam& struParam);
    void UpdateLastFileTime(int64_t tBeginTime, int64_t tEndTime);
    void SetLocalPlaybackParam(uint64_t nDisplayValue, const LocalPlaybackParam& struParam);
    void SetPlayStartOption(uint32_t iOption1, uint32_t iOption2);
    bool PlayNotSupportedA() { return false; }
    bool PlayNotSupportedB() { return false; }
    bool PlayNotSupportedC() { return false; }
    bool IsPlaying();
    double GetPlayBitRate();
    uint8_t IsRecording();
    void IgnoredOperationA() {}
    void IgnoredOperationB() {}
    bool SetInitPlayFlag(uint8_t bFlag);
    int32_t IsDst();
    void UpdateDstFlag();
    void GetPlaybackFileIndex(uint32_t* pFileIndex, uint32_t* pSetIndex);
    std::string GetChannelId();
    uint32_t GetExtraState();
    bool GetLastPlaybackFileParam(PlaybackFileParam* pParam);

    // Start and stop.
    bool CheckChannelRight(const std::string& strRight);
    int32_t StartPlayback();
    int32_t StartPlaybackEx();
    int32_t StopPlayback();

    // Transport.
    int32_t SeekPlayback(PlaybackSeekParam& struParam);
    int32_t PausePlayback();
    int32_t ResumePlayback();
    int32_t PlayOneByOne();
    int32_t PlayOneByOneBack();
    int32_t SetPlayDirection(uint32_t iDirection);
    int32_t SetPlaybackSpeed(float fSpeed);
    int32_t SetLocalPlaybackPos(float fPosition);
    float GetLocalPlaybackPos();
    int32_t GetLocalPlaybackStartEndTime(uint32_t* pBeginTime, uint32_t* pEndTime);
    int32_t GetLocalPlaybackFileTime(void* pFileTime);
    bool GetLocalPlaybackParam(LocalPlaybackParam* pParam);
    int64_t GetPlayedTime();
    int64_t GetFrameTime();
    float GetPlayPos();
    bool SetPlayPos(float fPosition);

    // The record lists.
    int32_t SetRecordFileSet(const RecordFileSet& struFileSet);
    void UpdateRecordFileSet(const RecordFileSet& struFileSet);
    int32_t IsTimeInDst(int64_t tTime);
    uint32_t GetPlaybackIndexByTime(int64_t tTime, bool bBackward, uint32_t* pFileKey, std::string* pFileName);
    int32_t GetStreamTypeByTime(int64_t tTime);

    // The host's functions and the one-shot event.
    int32_t RegisterDataCallBack(PlaybackDataCallback pfnCallback, void* pUser);
    int32_t RegisterCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser);
    int32_t RegisterMediaCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser);
    bool OnceNotifyEnable(bool bEnable);

    // Synchronised groups.
    int64_t OpenPlayGroup();
    bool SetMultiPlayGroup(uint64_t nGroup);
    bool DelFromPlayGroup(int64_t nGroup);
    bool SetPlayGroupDirection(int64_t nGroup, uint32_t iDirection);
    bool SetPlayGroupSpeed(int64_t nGroup, float fSpeed);
    bool PausePlayGroup(int64_t nGroup, int32_t iPause);
    bool StepPlayGroup(int64_t nGroup);
    bool ClosePlayGroup(int64_t nGroup);

    // Sound, picture and display settings.
    int32_t SetRotateAngle(uint32_t iAngle);
    int32_t SetStereoViewMode(uint32_t iMode);
    int32_t GetVolume();
    bool SetVolume(uint32_t iVolume);
    int32_t OpenSound();
    int32_t StopSound();
    int32_t IsOpenSound();
    bool GetPictureSize(int32_t* pWidth, int32_t* pHeight);
    int32_t DeviceTiming(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2);
    int32_t GetProviderType();
    int32_t SetColor(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4);
    int32_t GetColor(uint32_t* pValue1, uint32_t* pValue2, int32_t* pValue3, uint32_t* pValue4);
    bool SetAudioChannelState(uint32_t iChannel, uint8_t bState);
    int32_t SetPrivacyRecover(uint8_t bRecover);
    int32_t SetLargePicAdjustment(uint32_t iValue);
    int32_t SetVideoCallBackEnable(int32_t iKind, uint8_t bEnable);
    bool SetDisplayRegion(const uint32_t* pRect, void* pWindow, uint8_t bEnable);
    void SetVideoIvseState(VideoIvseState struState);
    void SetRemark(std::string strRemark);
    bool SetNotifyExtraInfo(uint8_t bHasExtraInfo, std::string strExtraInfo);
    int32_t StartPushMediaStream(const std::string& strId, uint32_t iValue);
    int32_t StopPushMediaStream();
    int32_t SetWindowSize(uint32_t iWidth, uint32_t iHeight, int64_t nValue);
    int32_t SetWindowMouseEvent(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                uint32_t iValue5);
    int32_t DrawFrame(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4);
    int32_t SetRenderOSDInfoEx(const RenderOSDInfo& struInfo);

    // Capture and local recording.
    uint32_t CapturePicture(const PictureCaptureParam& struParam);
    uint32_t MultiCapturePicture(const PictureCaptureParam& struParam);
    void StopCapturePicture();
    bool Get24BitPictureFile(const char* szPath, uint32_t iFormat);
    int32_t CaptureMattingPicture(const std::string& strPath);
    int32_t CaptureQuorinPicture(const std::string& strPath);
    bool ConvertToBmpFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                          const char* szPath);
    bool ConvertToJpegFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                           uint32_t iValue5, const char* szPath);
    bool StartRecord(const PlaybackStartRecordReq& struReq);
    void StopRecord();
    /// Makes the folders on the way to a file. False at the first that cannot be made, and for null.
    static bool MakeDirectories(const char* szPath);

    // Intelligent video.
    int32_t SetCrowdDensityEnable(uint8_t bEnable);
    uint8_t IsCrowdDensityEnable();
    int32_t SetCarCrowdEnable(uint8_t bEnable);
    uint8_t IsCarCrowdEnable();
    int32_t SetIvsShowFlag(uint32_t iKind, uint8_t bShow);
    void SetIvsRuleEnable(uint8_t bEnable);
    uint8_t GetIvsRuleEnable();
    bool GetAnalyseRules(std::vector<IvsAnalyseRule>* pRules);
    bool StartIVSE();
    bool StopIVSE();
    bool SetIVSE(const uint32_t* pValues, uint8_t bEnable);
    VideoIvseState GetVideoIvseState();

    // Fisheye.
    int32_t SetFisheyeMode(uint32_t iValue1, uint32_t iValue2);
    int32_t StartFisheyeEx(uint32_t iValue1, int64_t nValue2);
    int32_t StartFisheye(int64_t nValue1, uint32_t iValue2, int32_t iValue3, int64_t nValue4);
    int32_t CloseFisheye();
    bool ControlFishEye(void* pControl);
    bool GetFishEyePtzInfo(void* pInfo, uint8_t bFlag);
    bool SetFisheyeParams(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4, uint32_t iValue5,
                          uint32_t iValue6, uint32_t iValue7, uint32_t iValue8, uint32_t iValue9,
                          const uint32_t* pExtraValues);
    bool GetFisheyeParams(void* pParams);
    void UpdateFisheyeOptParam(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                               uint32_t iValue5);
    uint8_t GetFisheyeState();
    bool GetFisheyeInfo(void* pInfo);
    bool ShowFisheyeSecondRegion(uint64_t nValue1, uint64_t nValue2, int8_t bShow);
    bool SetFisheyeInfo(void* pInfo);
    bool GetFisheyeEptzUpdateParam(uint64_t nUnused, void* pParam, uint8_t bFlag);
    bool GetFisheyeEptzUpdateParams(uint64_t nUnused, std::vector<FisheyeEptzParam>* pParams);
    bool SetFisheyeEptzUpdateParams(uint64_t nUnused, const std::vector<FisheyeEptzParam>& vecParams);

private:
    /// What the host has set for later starts and notifications.
    struct Options
    {
        PlaybackOpaqueCallback pfnMedia = nullptr;
        void* pMediaUser = nullptr;
        PlaybackOpaqueCallback pfnUnused = nullptr;
        void* pUnusedUser = nullptr;
        uint8_t bStartOptionFlag = 0;
        uint32_t iStartOption1 = 0;
        uint32_t iStartOption2 = 0;
        uint8_t bPrivacyRecover = 0;
        uint8_t bHasExtraInfo = 0;
        std::string strExtraInfo;
    };

    /// The platform stops these in different ways. Each counts the starts of a run that are on their way or that the
    /// platform took.
    struct StreamKinds
    {
        int32_t iNetwork = 0;
        int32_t iLocal = 0;
        std::optional<PlaybackSource> enumLastToPlatform; ///< The kind whose start the platform took last, if any.
        int32_t iUnanswered = 0;                          ///< The host's starts that are posted and not answered.
        PlaybackSource enumLastPosted = PlaybackSource::ByTime; ///< The kind of the last of them.

        int32_t& CountOf(PlaybackSource enumSource)
        {
            return enumSource == PlaybackSource::LocalFile ? iLocal : iNetwork;
        }
    };

    /// The result of an event that has none.
    static constexpr int32_t NoResult = -1;

    void InitLocalConfig();
    Options GetOptions();

    int32_t SessionId() const { return m_pInfo->GetSessionId(); }

    /// Calls a platform function that is bound to a playback, with the platform handle and the session id first.
    template <class TFunction, class... TArgs>
    int32_t CallPlatform(TFunction pfnCall, TArgs... args) const
    {
        return pfnCall(m_iSdkHandle, SessionId(), args...);
    }

    /// A notification with the object id.
    Param MakeParam(int32_t iResult, int32_t iEvent) const;
    /// The same with the host's extra info.
    Param MakeParamWithExtraInfo(int32_t iResult, int32_t iEvent);
    void NotifyPlaybackEvent(int32_t iResult, int32_t iEvent);
    void NotifyPlaybackEventWithChannel(int32_t iResult, int32_t iEvent);

    // Runs.
    /// Under the record-list lock, the answer holds until the lock is released.
    bool IsStopped(RunId nRun) const { return nRun != m_nRun; }
    /// Gives the current run, after noting that it has a host's start of that kind on its way.
    RunId JoinRun(PlaybackSource enumSource);
    /// Notes the platform's answer to a start of the run in its kinds.
    void NoteAnswer(RunId nRun, PlaybackSource enumSource, bool bJoinedRun, bool bTaken);
    // These two take the record-list lock.
    /// The kind of stream that the platform plays for the current run: what it took last, which a refused start of
    /// another kind leaves playing. Where it plays none, the host's setting for the next start.
    PlaybackSource PlayingSource();
    /// The same once the host's starts that are on their way have been taken: what a task posted now finds playing,
    /// as it comes after them.
    PlaybackSource SourceAfterStarts();
    /// Gives the kinds of stream to stop, or nothing when another stop has ended the run first.
    std::optional<StreamKinds> EndRun(RunId nRun);
    /// Calls the member with the run and the arguments, in the stream queue's order.
    template <class TMember, class... TArgs>
    void PostToStream(RunId nRun, TMember pMember, TArgs&&... args)
    {
        m_streamQueue.Post(nRun, BindTask(pMember, nRun, std::forward<TArgs>(args)...));
    }

    // PlaybackStart.cpp
    int32_t Start(const LogSite& struCaller);
    /// Gives the result of `start`, or `Refused` when a stop came before it or undoes it. `start` gives the platform's
    /// answer: when that refuses, what plays stays as it was, and so does what the start chose, if it still holds
    /// that choice; the same when a stop came before it. A continuation has not joined the run; it is not called
    /// either once a start that began after it has been taken, since the stream it goes on from is gone.
    int32_t StartUnlessStopped(RunId nRun, PlaybackSource enumSource, bool bJoinedRun, std::optional<uint64_t> nChoice,
                               const std::function<int32_t()>& start);
    /// Takes back a start's share of the run's kinds, unless a stop has ended that run.
    void LeaveRun(RunId nRun, PlaybackSource enumSource);

    void CountPendingStarts(int32_t iChange);
    PlaybackCallbacks MakeCallbacks() const;
    /// A start record with all that does not depend on what is played.
    template <class TRecord>
    TRecord MakeStartRecord();
    void ApplyDecodeSettings(int32_t iDecodeMode);
    void AddStartPlaybackByLocalFileToMessageLoopForPlayBackRestSDK();
    void StartPlaybackByLocalFileMessageLoopCallbackForSDK(RunId nRun, uint64_t nDisplayValue,
                                                           const std::string& strFilePath, uint64_t nChoice);
    void QueryChannelRightsToMessageLoopForPlayBackRestSDK();
    void QueryChannelRightsMessageLoopCallbackForSDK();
    void HandleQueryChannelRights();

    // PlaybackChoice.cpp
    /// Under the record-list lock: a host's start is choosing or holds its choice, or a start is in its call.
    bool AnyStartUnanswered() const { return m_startChoices.AnyUnanswered(); }
    /// Gives the run of the end of data that was set aside, once no start is unanswered; until then nothing. Takes the
    /// record-list lock.
    std::optional<RunId> TakeDataOverSetAside();
    /// Gives the pushes of the end of rendering that were held, once no start is unanswered; until then nothing.
    /// Takes the record-list lock.
    std::vector<LogSite> TakeHeldRenderOvers();
    /// Decides each as its push. Called without the record-list lock.
    void DecideRenderOvers(const std::vector<LogSite>& vecPushes);
    // These take the record-list lock. A start begins its choice, makes it with the setters below, holds it when it
    // posts its task, and ends it once the platform has answered. `CStartChoices` states the rule.
    /// Gives the key of the choice begun, for `HoldChoice`, `DropChoice` or `AbandonChoice`.
    uint64_t BeginChoice();
    /// Begins the choice, runs the start with its key, and gives the choice up when the start is cut short by an
    /// exception.
    int32_t StartWithChoice(int32_t (CPlayback::*pfnStart)(uint64_t));
    /// Under the record-list lock, for a continuation.
    uint64_t BeginChoiceLocked();
    /// Gives the key of the hold, which the task hands back to `EndChoice`.
    uint64_t HoldChoice(uint64_t nBegun);
    /// For a start that gives up before it posts: what it chose stays.
    void DropChoice(uint64_t nBegun);
    /// For a start that an exception cut short before it held its choice: puts back what was chosen before, as a
    /// refusal does. Does nothing once the choice is held.
    void AbandonChoice(uint64_t nBegun);
    /// After a refusal, puts back what was chosen before, unless something has changed the choice since. Gives the run
    /// of an end of data that was set aside, once this start too has been refused and no other is unanswered.
    std::optional<RunId> EndChoice(uint64_t nChoice, bool bRefused, bool bContinuation = false);
    /// These two, and `SetPlayingFile`, take the record-list lock and count as a change of the choice.
    void SetPlayPosition(PlayPosition struPosition);
    void SetDst(bool bDst);
    /// The same for the start that began that choice, once another start may have begun since.
    void SetDstOfChoice(uint64_t nBegun, bool bDst);

    // PlaybackStartByTime.cpp
    using ByTimeReq = PlaybackStartPlaybackByTimeReq;
    int32_t HandlePlaybackByTime(uint64_t nBegun);
    void SetPlayingFile(const PlaybackFileParam& struFile);
    /// After a start that the platform took: narrows the playing file to the answer, and the file that a later start
    /// which chose meanwhile would put back; leaves another file or range alone.
    void NarrowPlayingFile(RunId nRun, const ByTimeReq& struReq, int64_t tBeginTime, int64_t tEndTime);
    /// Holds the choice begun, or drops it when it posts nothing.
    int32_t AddStartPlaybackByTimeToMessageLoopForPlayBackRestSDK(RunId nRun, const ByTimeReq& struReq,
                                                                  uint64_t nBegun);
    void StartPlaybackByTimeMessageLoopCallbackForSDK(RunId nRun, const ByTimeReq& struReq,
                                                      const Dorvik::Device_Info& struDevice, uint64_t nChoice);
    int32_t OpenStream(const ByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                       PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer& struAnswer);
    int32_t StartThroughPlatform(const ByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                                 PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer& struAnswer);
    int32_t ContinueStream(RunId nRun, const ByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                           PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer& struAnswer);
    int32_t ContinueExtended(RunId nRun, const PlaybackByTimeStartRecord& struRecord, PlaybackStartAnswer& struAnswer);
    int32_t HandleStartDirectDevice(const ByTimeReq& struReq, const Dorvik::Device_Info& struDevice,
                                    PlaybackByTimeStartRecord& struRecord);
    /// Makes a P2P mapping where the device needs one, and gives its result.
    int32_t SetDeviceAddress(const Dorvik::Device_Info& struDevice, PlaybackByTimeStartRecord& struRecord);
    void SetDeviceLogin(const std::string& strChannelId, const Dorvik::Device_Info& struDevice,
                        PlaybackByTimeStartRecord& struRecord);
    /// Deletes the mapping that the start in its call made, unless the stream that plays uses that key too.
    void DropNewP2PMapping();
    /// After a host's start that the platform took, which replaced the stream: the mapping that it made, if any, is
    /// the playing stream's from now on, and the mapping of the stream that played before goes.
    void KeepNewP2PMapping();
    /// Deletes both mappings.
    void DeleteP2PMappings();

    // PlaybackStartByFile.cpp
    int32_t HandlePlaybackByFile(uint64_t nBegun);
    int32_t HandlePlaybackByOSS(const PlaybackFileParam& struFile, uint64_t nBegun);
    int32_t AddStartPlaybackByFileToMessageLoopForPlayBackRestSDK(const PlaybackStartPlaybackByFileReq& struReq,
                                                                  bool bKeepDstFlag, uint64_t nBegun);
    void StartPlaybackByFileMessageLoopCallbackForSDK(RunId nRun, const PlaybackStartPlaybackByFileReq& struReq,
                                                      const Dorvik::Device_Info& struDevice, uint64_t nChoice);

    // PlaybackStop.cpp
    void StopForHost(const LogSite& struCaller);
    /// False, with nothing done, when another stop has ended the run first.
    bool HandleStopPlayback(RunId nRun);
    void AddStopPlaybackToMessageLoopForPlayBackRestSDK(RunId nRun, const PlaybackStopPlaybackReq& struReq);
    /// Needs nothing of the session, which is usually gone by then.
    static void StopPlaybackMessageLoopCallbackForSDK(const PlaybackStopPlaybackReq& struReq);

    // PlaybackTransport.cpp
    void AddSeekPlaybackToMessageLoopForPlayBackRestSDK(const PlaybackSeekParam& struParam);
    void SeekPlaybackMessageLoopCallbackForSDK(RunId nRun, const PlaybackSeekParam& struParam);
    void SetPlaybackSpeedToMessageLoopForPlayBackRestSDK(const PlaybackOpenSoundReq& struReq, int32_t iScaledSpeed);
    void SetPlaybackSpeedMessageLoopCallbackForSDK(const PlaybackOpenSoundReq& struReq, int32_t iScaledSpeed);

    // PlaybackRecordList.cpp. The two pickers give a `PickResult`.
    /// Whether the position is an entry of the merged list rather than a file of the record-file set.
    bool NamesMergedRange(PlayPosition struPosition) const;
    void UpdateListRecordFiles();
    int32_t GetPlaybackFileParam(const PlaybackByTimeParam& struRequest, PlaybackFileParam& struParam);
    int32_t GetPlaybackRange(const PlaybackByTimeParam& struRequest, RecordFileInfo& struRange);
    Dorvik::MultiTimeZoneInfo FetchTimeZone() const;

    // PlaybackContinue.cpp
    /// Whether what plays by time moves on through the merged list rather than the files of the set.
    bool WalksMergedRanges(const PlaybackByTimeParam& struRequest) const;
    void OnDataOverNotify(RunId nRun);
    /// Moves the play position on, and gives the start for it with the key of the choice it began. It calls the next
    /// two under the record-list lock.
    std::optional<std::pair<ByTimeReq, uint64_t>> MoveOn(RunId nRun);
    std::optional<ByTimeReq> MoveToNextRange(const PlaybackByTimeParam& struRequest);
    std::optional<ByTimeReq> MoveToNextFile(const PlaybackByTimeParam& struRequest);
    int32_t GetNextPlaybackRange(const PlaybackByTimeParam& struRequest, RecordFileInfo& struRange, int64_t& tPlayTime);
    int32_t GetPlaybackNextFileParam(const PlaybackByTimeParam& struRequest, PlaybackFileParam& struParam);
    bool IsNextPlaybackRangeFinal(const PlaybackByTimeParam& struRequest);
    bool HasMoreToPlay();

    // PlaybackMediaEvents.cpp. The static ones are the platform's callbacks.
    static void MediaEvent(int32_t iEventType, int32_t iParam, int32_t iMediaSessionId, void* pUser);
    static void MediaLocalEvent(int32_t iEventType, int32_t iMediaSessionId, int64_t nParam, void* pUser);
    static void FrameInfoCallBack(int64_t, uint16_t iValue1, uint16_t iValue2, uint16_t iValue3, uint32_t iValue4,
                                  uint32_t iValue5, int64_t, int64_t, int64_t, void* pUser);
    static void DeviceStateCallBack(void* pUser, uint32_t iValue);
    static void FrameUserDataCallBack(int32_t iValue1, int32_t iValue2, int32_t iValue3, uint8_t iValue4, void* pUser);
    void AddRtspCallbackToMessageLoopForPlayBackRestSDK(int32_t iEventType, int32_t iParam, int32_t iMediaSessionId);
    void RtspCallbackMessageLoopCallbackForSDK(RunId nRun, int32_t iEventType, int32_t iParam, int32_t iMediaSessionId);
    void HandleRtspCallback(RunId nRun, int32_t iEventType, int32_t iParam);
    void DealOfflineMessageLoopCallbackForSDK(RunId nRun);
    void AddLocalEventToMessageLoopForPlayBackRestSDK(int32_t iEvent, int64_t nParam);
    void LocalEventMessageLoopCallbackForSDK(int32_t iEvent, int64_t nParam);

    // PlaybackPushes.cpp
    void HandlePush(const LogSite& struCaller, int32_t iType, const Brennic::PlaybackPush& struPush);
    void HandleRenderOver(const LogSite& struCaller);
    void NotifyPush107(const Brennic::Push107Block* pBlock);
    void NotifyPush108(const Brennic::Push108Block* pBlock);
    void NotifyPush111(const Brennic::Push111Block* pBlock);
    void NotifyPush112();
    void NotifyPush337(int32_t iValue);

    // PlaybackBitRate.cpp
    void StartBitRateTimer(RunId nRun);
    void PauseBitRateTimer();
    void ResumeBitRateTimer();
    void EndBitRateTimer();

    // PlaybackGroup.cpp
    void AddSetMultiToMessageLoopForPlayBackRestSDK(const PlaybackSetMultiReq& struReq);
    void SetMultiMessageLoopCallbackForSDK(const PlaybackSetMultiReq& struReq);

    // PlaybackSound.cpp
    void AddOpenSoundToMessageLoopForPlayBackRestSDK(const PlaybackOpenSoundReq& struReq);
    void OpenSoundMessageLoopCallbackForSDK(const PlaybackOpenSoundReq& struReq);

    // PlaybackCapture.cpp
    uint32_t BeginCapture(const PictureCaptureParam& struParam, int32_t iCount, int32_t iIntervalMs, bool bContinuous);
    void NotifyCapturePictureResult(uint32_t iSequence, const PictureCaptureResult* pResult) override;
    /// Waits until the pictures that are queued have been written and reported.
    void ReleasePictureWorker();
    void AddCaptureMattingPictureToMessageLoopForPlayBackRestSDK(const std::string& strPath);
    void CaptureMattingPictureMessageLoopCallbackForSDK(const std::string& strPath);
    void AddCaptureQuorinPictureToMessageLoopForPlayBackRestSDK(const std::string& strPath);
    void CaptureQuorinPictureMessageLoopCallbackForSDK(const std::string& strPath);
    void WriteJpegAndNotify(const LogSite& struCaller, const std::string& strPath, int32_t iEvent);

    // PlaybackRecording.cpp
    /// Stops what the platform records, and forgets the recording that was read before, unless a later one began.
    void StopRecord(RecordingId nRecording);

    // PlaybackIntelligentVideo.cpp
    static void IvsDataCallback(const uint8_t* pData, int32_t iType, int32_t iLength, int32_t iValue, int64_t,
                                void* pUser);
    void HandleIvsAnalyseRule(const uint8_t* pData, int32_t iLength);
    void HandleRuleNumbers(const std::vector<uint32_t>& vecNumbers);
    void SetRuleNameConfig(uint8_t bEnable);
    void SetRuleNameConfigMessageLoopCallbackForSDK(uint8_t bEnable);
    void HandleSetRuleNameConfig(uint8_t bEnable);

    // PlaybackFisheye.cpp
    static void ParseEptzUpdateParams(int32_t iType, const void* pData, int64_t, void* pUser);

    const int32_t m_iSdkHandle;
    const boost::shared_ptr<CPlaybackInfo> m_pInfo;

    // Set by Init.
    Dorvik::IGroupManager* m_pIGroupManager = nullptr;
    norv::NTimerMgr* m_pTimerMgr = nullptr;
    CBorrowed<Talmer::ILocalConfig> m_pILocalConfig;
    CBorrowed<Brennic::IUserManager> m_pIUserManager;

    CStreamQueue m_streamQueue{m_taskQueue};
    std::atomic<RunId> m_nStreamRun{0}; ///< The run whose start reached the platform last, and so causes its events.
    /// Clear from a start until its stream begins: an end then is an older one's.
    std::atomic<bool> m_bRenderOver{true};
    std::atomic<bool> m_bDst{true}; ///< Written under the record-list lock.
    norv::NAtomic m_iOnceNotify;

    norv::NMutex m_mutexOptions;
    // Guarded by m_mutexOptions.
    Options m_struOptions;

    norv::NMutex m_mutexTimer;
    // Guarded by m_mutexTimer.
    boost::intrusive_ptr<CPlaybackTimer> m_pTimer;
    /// A tick reads it without the lock, which UnInit holds while it waits for that tick.
    std::atomic<uint32_t> m_iTimerId{norv::InvalidTimerId};

    norv::NMutex m_mutexRecordList;
    // Guarded by m_mutexRecordList.
    RecordFileSet m_struRecordFileSet;
    MergedRanges m_vecVeskRecFiles;
    PlaybackFileParam m_struFileParam;
    int32_t m_iPendingStarts = 0;   ///< Starts by time and by file that are posted and not finished.
    StreamKinds m_struStartedKinds; ///< What the current run was asked to start.
    std::atomic<RunId> m_nRun{0};   ///< The current run. May be read without the lock.
    CStartChoices m_startChoices;
    bool m_bLastPlays = false; ///< The platform refused to continue from what plays to what follows.

    norv::NMutex m_mutexMapping;
    // Guarded by m_mutexMapping. An empty key names a mapping too.
    std::optional<std::string> m_strMappingKey;    ///< The playing stream's.
    std::optional<std::string> m_strNewMappingKey; ///< Made by the start that waits for the platform's answer.

    norv::NMutex m_mutexRelay;
    // Guarded by m_mutexRelay, which is held while the host's function runs.
    PlaybackDataCallback m_pfnData = nullptr;
    void* m_pDataUser = nullptr;

    /// Held during every call of the worker and its destruction, so the worker's own thread never takes it.
    norv::NMutex m_mutexPicture;
    // Guarded by m_mutexPicture.
    boost::intrusive_ptr<CPicture> m_pPicture;

    norv::NMutex m_mutexRules;
    // Guarded by m_mutexRules.
    CRuleExpiry m_ruleExpiry;
    uint8_t m_bRuleName = 1;      ///< What the platform was given last.
    bool m_bRuleNameReady = true; ///< False while a task is on its way to change that.
};

} // namespace Kelvane
