#pragma once

#include "Frame/FeatureDelegate.h"
#include "Playback/Playback.h"

#include <Kelvane/IPlayback.h>

#include <utility>

namespace Kelvane
{

class CPlaybackDelegate final : public CFeatureDelegate<IPlayback, CPlayback>
{
public:
    CPlaybackDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers, norv::NTimerMgr* pTimerMgr,
                      uint32_t iSdkHandle)
        : CFeatureDelegate(iObjectHandle, static_cast<int32_t>(iSdkHandle))
    {
        m_pObject->Init(vecManagers, FindGroupManager(vecManagers), FindLocalConfig(vecManagers), pTimerMgr);
    }

    void SetStreamParamByTime(const std::string& strChannelId, uint64_t nDisplayValue,
                              const PlaybackByTimeParam& struParam) override
    {
        m_pObject->SetStreamParamByTime(strChannelId, nDisplayValue, struParam);
    }
    void SetStreamParamByFile(const std::string& strChannelId, uint64_t nDisplayValue,
                              const PlaybackFileParam& struParam) override
    {
        m_pObject->SetStreamParamByFile(strChannelId, nDisplayValue, struParam);
    }
    void UpdateLastFileTime(int64_t tBeginTime, int64_t tEndTime) override
    {
        m_pObject->UpdateLastFileTime(tBeginTime, tEndTime);
    }
    bool CheckChannelRight(const std::string& strRight) override { return m_pObject->CheckChannelRight(strRight); }
    void SetLocalPlaybackParam(uint64_t nDisplayValue, const LocalPlaybackParam& struParam) override
    {
        m_pObject->SetLocalPlaybackParam(nDisplayValue, struParam);
    }
    int32_t SetRecordFileSet(const RecordFileSet& struFileSet) override
    {
        return m_pObject->SetRecordFileSet(struFileSet);
    }
    void UpdateRecordFileSet(const RecordFileSet& struFileSet) override { m_pObject->UpdateRecordFileSet(struFileSet); }
    void SetPlayStartOption(uint32_t iOption1, uint32_t iOption2) override
    {
        m_pObject->SetPlayStartOption(iOption1, iOption2);
    }
    int32_t StartPlayback() override { return m_pObject->StartPlayback(); }
    int32_t StartPlaybackEx() override { return m_pObject->StartPlaybackEx(); }
    int32_t StopPlayback() override { return m_pObject->StopPlayback(); }
    int32_t SeekPlayback(PlaybackSeekParam& struParam) override { return m_pObject->SeekPlayback(struParam); }
    int32_t PausePlayback() override { return m_pObject->PausePlayback(); }
    int32_t ResumePlayback() override { return m_pObject->ResumePlayback(); }
    bool PlayNotSupportedA() override { return m_pObject->PlayNotSupportedA(); }
    bool PlayNotSupportedB() override { return m_pObject->PlayNotSupportedB(); }
    bool PlayNotSupportedC() override { return m_pObject->PlayNotSupportedC(); }
    int32_t PlayOneByOne() override { return m_pObject->PlayOneByOne(); }
    int32_t PlayOneByOneBack() override { return m_pObject->PlayOneByOneBack(); }
    int32_t SetPlayDirection(uint32_t iDirection) override { return m_pObject->SetPlayDirection(iDirection); }
    int32_t SetPlaybackSpeed(float fSpeed) override { return m_pObject->SetPlaybackSpeed(fSpeed); }
    int32_t SetRotateAngle(uint32_t iAngle) override { return m_pObject->SetRotateAngle(iAngle); }
    int32_t SetLocalPlaybackPos(float fPosition) override { return m_pObject->SetLocalPlaybackPos(fPosition); }
    float GetLocalPlaybackPos() override { return m_pObject->GetLocalPlaybackPos(); }
    int32_t GetLocalPlaybackStartEndTime(uint32_t* pBeginTime, uint32_t* pEndTime) override
    {
        return m_pObject->GetLocalPlaybackStartEndTime(pBeginTime, pEndTime);
    }
    int32_t GetLocalPlaybackFileTime(void* pFileTime) override
    {
        return m_pObject->GetLocalPlaybackFileTime(pFileTime);
    }
    bool GetLocalPlaybackParam(LocalPlaybackParam* pParam) override { return m_pObject->GetLocalPlaybackParam(pParam); }
    int32_t RegisterDataCallBack(PlaybackDataCallback pfnCallback, void* pUser) override
    {
        return m_pObject->RegisterDataCallBack(pfnCallback, pUser);
    }
    int32_t SetFisheyeMode(uint32_t iValue1, uint32_t iValue2) override
    {
        return m_pObject->SetFisheyeMode(iValue1, iValue2);
    }
    int32_t SetStereoViewMode(uint32_t iMode) override { return m_pObject->SetStereoViewMode(iMode); }
    bool IsPlaying() override { return m_pObject->IsPlaying(); }
    int32_t GetVolume() override { return m_pObject->GetVolume(); }
    bool SetVolume(uint32_t iVolume) override { return m_pObject->SetVolume(iVolume); }
    int32_t OpenSound() override { return m_pObject->OpenSound(); }
    int32_t StopSound() override { return m_pObject->StopSound(); }
    int32_t IsOpenSound() override { return m_pObject->IsOpenSound(); }
    uint32_t CapturePicture(const PictureCaptureParam& struParam) override
    {
        return m_pObject->CapturePicture(struParam);
    }
    uint32_t MultiCapturePicture(const PictureCaptureParam& struParam) override
    {
        return m_pObject->MultiCapturePicture(struParam);
    }
    void StopCapturePicture() override { m_pObject->StopCapturePicture(); }
    int64_t GetPlayedTime() override { return m_pObject->GetPlayedTime(); }
    double GetPlayBitRate() override { return m_pObject->GetPlayBitRate(); }
    int64_t GetFrameTime() override { return m_pObject->GetFrameTime(); }
    bool Get24BitPictureFile(const char* szPath, uint32_t iFormat) override
    {
        return m_pObject->Get24BitPictureFile(szPath, iFormat);
    }
    bool GetPictureSize(int32_t* pWidth, int32_t* pHeight) override
    {
        return m_pObject->GetPictureSize(pWidth, pHeight);
    }
    bool SetViewProportion(uint32_t iWidth, uint32_t iHeight) override
    {
        return m_pObject->SetViewProportion(iWidth, iHeight);
    }
    int32_t CaptureMattingPicture(const std::string& strPath) override
    {
        return m_pObject->CaptureMattingPicture(strPath);
    }
    int32_t SetCrowDensityFullWindow(uint8_t bFullWindow) override
    {
        return m_pObject->SetCrowDensityFullWindow(bFullWindow);
    }
    int32_t CaptureQuorinPicture(const std::string& strPath) override
    {
        return m_pObject->CaptureQuorinPicture(strPath);
    }
    int32_t DeviceTiming(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2) override
    {
        return m_pObject->DeviceTiming(strDeviceId, nValue1, nValue2);
    }
    int32_t SetCrowdDensityEnable(uint8_t bEnable) override { return m_pObject->SetCrowdDensityEnable(bEnable); }
    uint8_t IsCrowdDensityEnable() override { return m_pObject->IsCrowdDensityEnable(); }
    int32_t SetCarCrowdEnable(uint8_t bEnable) override { return m_pObject->SetCarCrowdEnable(bEnable); }
    uint8_t IsCarCrowdEnable() override { return m_pObject->IsCarCrowdEnable(); }
    float GetPlayPos() override { return m_pObject->GetPlayPos(); }
    bool SetPlayPos(float fPosition) override { return m_pObject->SetPlayPos(fPosition); }
    int32_t GetProviderType() override { return m_pObject->GetProviderType(); }
    int32_t SetColor(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4) override
    {
        return m_pObject->SetColor(iValue1, iValue2, iValue3, iValue4);
    }
    int32_t GetColor(uint32_t* pValue1, uint32_t* pValue2, int32_t* pValue3, uint32_t* pValue4) override
    {
        return m_pObject->GetColor(pValue1, pValue2, pValue3, pValue4);
    }
    bool SetAudioChannelState(uint32_t iChannel, uint8_t bState) override
    {
        return m_pObject->SetAudioChannelState(iChannel, bState);
    }
    int32_t SetIvsShowFlag(uint32_t iKind, uint8_t bShow) override { return m_pObject->SetIvsShowFlag(iKind, bShow); }
    int32_t SetPrivacyRecover(uint8_t bRecover) override { return m_pObject->SetPrivacyRecover(bRecover); }
    int32_t SetLargePicAdjustment(uint32_t iValue) override { return m_pObject->SetLargePicAdjustment(iValue); }
    int32_t SetVideoCallBackEnable(int32_t iKind, uint8_t bEnable) override
    {
        return m_pObject->SetVideoCallBackEnable(iKind, bEnable);
    }
    int32_t RegisterCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser) override
    {
        return m_pObject->RegisterCallBack(pfnCallback, pUser);
    }
    int32_t RegisterMediaCallBack(PlaybackOpaqueCallback pfnCallback, void* pUser) override
    {
        return m_pObject->RegisterMediaCallBack(pfnCallback, pUser);
    }
    int32_t StartFisheyeEx(uint32_t iValue1, int64_t nValue2) override
    {
        return m_pObject->StartFisheyeEx(iValue1, nValue2);
    }
    int32_t StartFisheye(int64_t nValue1, uint32_t iValue2, int32_t iValue3, int64_t nValue4) override
    {
        return m_pObject->StartFisheye(nValue1, iValue2, iValue3, nValue4);
    }
    int32_t CloseFisheye() override { return m_pObject->CloseFisheye(); }
    bool ControlFishEye(void* pControl) override { return m_pObject->ControlFishEye(pControl); }
    bool GetFishEyePtzInfo(void* pInfo, uint8_t bFlag) override { return m_pObject->GetFishEyePtzInfo(pInfo, bFlag); }
    bool SetFisheyeParams(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4, uint32_t iValue5,
                          uint32_t iValue6, uint32_t iValue7, uint32_t iValue8, uint32_t iValue9,
                          const uint32_t* pExtraValues) override
    {
        return m_pObject->SetFisheyeParams(iValue1, iValue2, iValue3, iValue4, iValue5, iValue6, iValue7, iValue8,
                                           iValue9, pExtraValues);
    }
    bool GetFisheyeParams(void* pParams) override { return m_pObject->GetFisheyeParams(pParams); }
    void SetIvsRuleEnable(uint8_t bEnable) override { m_pObject->SetIvsRuleEnable(bEnable); }
    uint8_t GetIvsRuleEnable() override { return m_pObject->GetIvsRuleEnable(); }
    bool GetAnalyseRules(std::vector<IvsAnalyseRule>* pRules) override { return m_pObject->GetAnalyseRules(pRules); }
    bool SetDisplayRegion(const uint32_t* pRect, void* pWindow, uint8_t bEnable) override
    {
        return m_pObject->SetDisplayRegion(pRect, pWindow, bEnable);
    }
    bool StartIVSE() override { return m_pObject->StartIVSE(); }
    bool StopIVSE() override { return m_pObject->StopIVSE(); }
    bool SetIVSE(const uint32_t* pValues, uint8_t bEnable) override { return m_pObject->SetIVSE(pValues, bEnable); }
    VideoIvseState GetVideoIvseState() override { return m_pObject->GetVideoIvseState(); }
    void SetVideoIvseState(VideoIvseState struState) override { m_pObject->SetVideoIvseState(struState); }
    bool OnceNotifyEnable(bool bEnable) override { return m_pObject->OnceNotifyEnable(bEnable); }
    bool ConvertToBmpFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                          const char* szPath) override
    {
        return m_pObject->ConvertToBmpFile(nFrame, iValue1, iValue2, iValue3, iValue4, szPath);
    }
    bool ConvertToJpegFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                           uint32_t iValue5, const char* szPath) override
    {
        return m_pObject->ConvertToJpegFile(nFrame, iValue1, iValue2, iValue3, iValue4, iValue5, szPath);
    }
    uint8_t IsRecording() override { return m_pObject->IsRecording(); }
    bool StartRecord(const PlaybackStartRecordReq& struReq) override { return m_pObject->StartRecord(struReq); }
    void StopRecord() override { m_pObject->StopRecord(); }
    void SetRemark(std::string strRemark) override { m_pObject->SetRemark(std::move(strRemark)); }
    void IgnoredOperationA() override { m_pObject->IgnoredOperationA(); }
    void UpdateFisheyeOptParam(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                               uint32_t iValue5) override
    {
        m_pObject->UpdateFisheyeOptParam(iValue1, iValue2, iValue3, iValue4, iValue5);
    }
    uint8_t GetFisheyeState() override { return m_pObject->GetFisheyeState(); }
    void IgnoredOperationB() override { m_pObject->IgnoredOperationB(); }
    bool GetFisheyeInfo(void* pInfo) override { return m_pObject->GetFisheyeInfo(pInfo); }
    bool ShowFisheyeSecondRegion(uint64_t nValue1, uint64_t nValue2, int8_t bShow) override
    {
        return m_pObject->ShowFisheyeSecondRegion(nValue1, nValue2, bShow);
    }
    bool SetFisheyeInfo(void* pInfo) override { return m_pObject->SetFisheyeInfo(pInfo); }
    bool GetFisheyeEptzUpdateParam(uint64_t nUnused, void* pParam, uint8_t bFlag) override
    {
        return m_pObject->GetFisheyeEptzUpdateParam(nUnused, pParam, bFlag);
    }
    bool GetFisheyeEptzUpdateParams(uint64_t nUnused, std::vector<FisheyeEptzParam>* pParams) override
    {
        return m_pObject->GetFisheyeEptzUpdateParams(nUnused, pParams);
    }
    bool SetFisheyeEptzUpdateParams(uint64_t nUnused, const std::vector<FisheyeEptzParam>& vecParams) override
    {
        return m_pObject->SetFisheyeEptzUpdateParams(nUnused, vecParams);
    }
    int64_t OpenPlayGroup() override { return m_pObject->OpenPlayGroup(); }
    bool SetMultiPlayGroup(uint64_t nGroup) override { return m_pObject->SetMultiPlayGroup(nGroup); }
    bool DelFromPlayGroup(int64_t nGroup) override { return m_pObject->DelFromPlayGroup(nGroup); }
    bool SetPlayGroupDirection(int64_t nGroup, uint32_t iDirection) override
    {
        return m_pObject->SetPlayGroupDirection(nGroup, iDirection);
    }
    bool SetPlayGroupSpeed(int64_t nGroup, float fSpeed) override
    {
        return m_pObject->SetPlayGroupSpeed(nGroup, fSpeed);
    }
    bool PausePlayGroup(int64_t nGroup, int32_t iPause) override { return m_pObject->PausePlayGroup(nGroup, iPause); }
    bool StepPlayGroup(int64_t nGroup) override { return m_pObject->StepPlayGroup(nGroup); }
    bool ClosePlayGroup(int64_t nGroup) override { return m_pObject->ClosePlayGroup(nGroup); }
    bool SetNotifyExtraInfo(uint8_t bHasExtraInfo, std::string strExtraInfo) override
    {
        return m_pObject->SetNotifyExtraInfo(bHasExtraInfo, std::move(strExtraInfo));
    }
    bool SetInitPlayFlag(uint8_t bFlag) override { return m_pObject->SetInitPlayFlag(bFlag); }
    int32_t IsDst() override { return m_pObject->IsDst(); }
    int32_t GetStreamMode() override { return m_pObject->GetStreamMode(); }
    void UpdateDstFlag() override { m_pObject->UpdateDstFlag(); }
    int32_t StartPushMediaStream(const std::string& strId, uint32_t iValue) override
    {
        return m_pObject->StartPushMediaStream(strId, iValue);
    }
    int32_t StopPushMediaStream() override { return m_pObject->StopPushMediaStream(); }
    int32_t SetWindowSize(uint32_t iWidth, uint32_t iHeight, int64_t nValue) override
    {
        return m_pObject->SetWindowSize(iWidth, iHeight, nValue);
    }
    int32_t SetWindowMouseEvent(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                uint32_t iValue5) override
    {
        return m_pObject->SetWindowMouseEvent(iValue1, iValue2, iValue3, iValue4, iValue5);
    }
    int32_t DrawFrame(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4) override
    {
        return m_pObject->DrawFrame(iValue1, iValue2, iValue3, iValue4);
    }
    int32_t SetRenderOSDInfoEx(const RenderOSDInfo& struInfo) override
    {
        return m_pObject->SetRenderOSDInfoEx(struInfo);
    }
    int32_t GetRemoteFilePlaybackTimeRange(std::string* pRange) override
    {
        return m_pObject->GetRemoteFilePlaybackTimeRange(pRange);
    }
    int32_t IsTimeInDst(int64_t tTime) override { return m_pObject->IsTimeInDst(tTime); }
    void GetPlaybackFileIndex(uint32_t* pFileIndex, uint32_t* pSetIndex) override
    {
        m_pObject->GetPlaybackFileIndex(pFileIndex, pSetIndex);
    }
    uint32_t GetPlaybackIndexByTime(int64_t tTime, bool bBackward, uint32_t* pFileKey, std::string* pFileName) override
    {
        return m_pObject->GetPlaybackIndexByTime(tTime, bBackward, pFileKey, pFileName);
    }
    int32_t GetStreamTypeByTime(int64_t tTime) override { return m_pObject->GetStreamTypeByTime(tTime); }
    std::string GetChannelId() override { return m_pObject->GetChannelId(); }
    uint32_t GetExtraState() override { return m_pObject->GetExtraState(); }
    bool GetLastPlaybackFileParam(PlaybackFileParam* pParam) override
    {
        return m_pObject->GetLastPlaybackFileParam(pParam);
    }
};

} // namespace Kelvane
