#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/HostManagers.h"
#include "Playback/PlaybackInfo.h"
#include "Playback/PlaybackTimer.h"

#include <Kelvane/IPlayback.h>
#include <norv/NAtomic.h>
#include <norv/NMutex.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// One playback session. `IPlayback` documents its operations.
///
/// It is entered by the host's calling and notification threads, the pool, the platform's callback threads, the timer
/// thread and the picture worker's thread. The record-list lock comes before the state store's lock, and the timer lock
/// before the timer object's own. No lock is held across a platform call.
class CPlayback final : public Talmer::IFileStorageConfigObserver,
                        public Talmer::IVideoConfigObserver,
                        public IPlaybackTimerListener,
                        public Dorvik::IChannelObserver,
                        public Dorvik::IDeviceObserver,
                        public Brennic::ILoginManagerObserver,
                        public CPostingObject<CPlayback, IPlaybackObserver>
{
public:
    CPlayback(int32_t iObjectHandle, int32_t iSdkHandle);

    int32_t Init(const ResourceManagerList* pResourceManagers, Dorvik::IGroupManager* pGroupManager,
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

private:
    /// What the host has set for later starts and notifications.
    struct Options
    {
        PlaybackOpaqueCallback pfnMedia = nullptr;
        void* pMediaUser = nullptr;
        uint8_t bStartOptionFlag = 0;
        uint32_t iStartOption1 = 0;
        uint32_t iStartOption2 = 0;
        uint8_t bPrivacyRecover = 0;
        uint8_t bHasExtraInfo = 0;
        std::string strExtraInfo;
    };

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

    const int32_t m_iSdkHandle;
    const boost::shared_ptr<CPlaybackInfo> m_pInfo;

    // Set by Init.
    Dorvik::IGroupManager* m_pIGroupManager = nullptr;
    norv::NTimerMgr* m_pTimerMgr = nullptr;
    CBorrowed<Talmer::ILocalConfig> m_pILocalConfig;
    CBorrowed<Brennic::IUserManager> m_pIUserManager;

    std::atomic<bool> m_bDst{true};

    norv::NMutex m_mutexOptions;
    // Guarded by m_mutexOptions.
    Options m_struOptions;

    norv::NMutex m_mutexTimer;
    // Guarded by m_mutexTimer.
    boost::intrusive_ptr<CPlaybackTimer> m_pTimer;

    norv::NMutex m_mutexRecordList;
    // Guarded by m_mutexRecordList.
    PlaybackFileParam m_struFileParam;

    // Capture and display --------------------------------------------------------------------------------------------

public:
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
    static void IvsDataCallback(const uint8_t* pData, int32_t iType, int32_t iLength, int32_t iValue, int64_t,
                                void* pUser);
    void ReleasePictureWorker();
};

} // namespace Kelvane
