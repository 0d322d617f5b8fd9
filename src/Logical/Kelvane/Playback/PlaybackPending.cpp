// Placeholders for the operations that are not built yet.

#include "Playback/Playback.h"

namespace Kelvane
{

int32_t CPlayback::SetRotateAngle(uint32_t)
{
    return {};
}

int32_t CPlayback::SetFisheyeMode(uint32_t, uint32_t)
{
    return {};
}

int32_t CPlayback::SetStereoViewMode(uint32_t)
{
    return {};
}

int32_t CPlayback::GetVolume()
{
    return {};
}

bool CPlayback::SetVolume(uint32_t)
{
    return {};
}

int32_t CPlayback::OpenSound()
{
    return {};
}

int32_t CPlayback::StopSound()
{
    return {};
}

int32_t CPlayback::IsOpenSound()
{
    return {};
}

uint32_t CPlayback::CapturePicture(const PictureCaptureParam&)
{
    return {};
}

uint32_t CPlayback::MultiCapturePicture(const PictureCaptureParam&)
{
    return {};
}

void CPlayback::StopCapturePicture()
{
}

bool CPlayback::Get24BitPictureFile(const char*, uint32_t)
{
    return {};
}

bool CPlayback::GetPictureSize(int32_t*, int32_t*)
{
    return {};
}

bool CPlayback::SetViewProportion(uint32_t, uint32_t)
{
    return {};
}

int32_t CPlayback::CaptureMattingPicture(const std::string&)
{
    return {};
}

int32_t CPlayback::SetCrowDensityFullWindow(uint8_t)
{
    return {};
}

int32_t CPlayback::CaptureQuorinPicture(const std::string&)
{
    return {};
}

int32_t CPlayback::DeviceTiming(const std::string&, int64_t, int64_t)
{
    return {};
}

int32_t CPlayback::SetCrowdDensityEnable(uint8_t)
{
    return {};
}

uint8_t CPlayback::IsCrowdDensityEnable()
{
    return {};
}

int32_t CPlayback::SetCarCrowdEnable(uint8_t)
{
    return {};
}

uint8_t CPlayback::IsCarCrowdEnable()
{
    return {};
}

int32_t CPlayback::GetProviderType()
{
    return {};
}

int32_t CPlayback::SetColor(uint32_t, uint32_t, int32_t, uint32_t)
{
    return {};
}

int32_t CPlayback::GetColor(uint32_t*, uint32_t*, int32_t*, uint32_t*)
{
    return {};
}

bool CPlayback::SetAudioChannelState(uint32_t, uint8_t)
{
    return {};
}

int32_t CPlayback::SetIvsShowFlag(uint32_t, uint8_t)
{
    return {};
}

int32_t CPlayback::SetPrivacyRecover(uint8_t)
{
    return {};
}

int32_t CPlayback::SetLargePicAdjustment(uint32_t)
{
    return {};
}

int32_t CPlayback::SetVideoCallBackEnable(int32_t, uint8_t)
{
    return {};
}

int32_t CPlayback::StartFisheyeEx(uint32_t, int64_t)
{
    return {};
}

int32_t CPlayback::StartFisheye(int64_t, uint32_t, int32_t, int64_t)
{
    return {};
}

int32_t CPlayback::CloseFisheye()
{
    return {};
}

bool CPlayback::ControlFishEye(void*)
{
    return {};
}

bool CPlayback::GetFishEyePtzInfo(void*, uint8_t)
{
    return {};
}

bool CPlayback::SetFisheyeParams(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                 uint32_t, const uint32_t*)
{
    return {};
}

bool CPlayback::GetFisheyeParams(void*)
{
    return {};
}

void CPlayback::SetIvsRuleEnable(uint8_t)
{
}

uint8_t CPlayback::GetIvsRuleEnable()
{
    return {};
}

bool CPlayback::GetAnalyseRules(std::vector<IvsAnalyseRule>*)
{
    return {};
}

bool CPlayback::SetDisplayRegion(const uint32_t*, void*, uint8_t)
{
    return {};
}

bool CPlayback::StartIVSE()
{
    return {};
}

bool CPlayback::StopIVSE()
{
    return {};
}

bool CPlayback::SetIVSE(const uint32_t*, uint8_t)
{
    return {};
}

VideoIvseState CPlayback::GetVideoIvseState()
{
    return {};
}

void CPlayback::SetVideoIvseState(VideoIvseState)
{
}

bool CPlayback::ConvertToBmpFile(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t, const char*)
{
    return {};
}

bool CPlayback::ConvertToJpegFile(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const char*)
{
    return {};
}

bool CPlayback::StartRecord(const PlaybackStartRecordReq&)
{
    return {};
}

void CPlayback::StopRecord()
{
}

void CPlayback::SetRemark(std::string /* NOLINT */)
{
}

void CPlayback::UpdateFisheyeOptParam(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
}

uint8_t CPlayback::GetFisheyeState()
{
    return {};
}

bool CPlayback::GetFisheyeInfo(void*)
{
    return {};
}

bool CPlayback::ShowFisheyeSecondRegion(uint64_t, uint64_t, int8_t)
{
    return {};
}

bool CPlayback::SetFisheyeInfo(void*)
{
    return {};
}

bool CPlayback::GetFisheyeEptzUpdateParam(uint64_t, void*, uint8_t)
{
    return {};
}

bool CPlayback::GetFisheyeEptzUpdateParams(uint64_t, std::vector<FisheyeEptzParam>*)
{
    return {};
}

bool CPlayback::SetFisheyeEptzUpdateParams(uint64_t, const std::vector<FisheyeEptzParam>&)
{
    return {};
}

int64_t CPlayback::OpenPlayGroup()
{
    return {};
}

bool CPlayback::SetMultiPlayGroup(uint64_t)
{
    return {};
}

bool CPlayback::DelFromPlayGroup(int64_t)
{
    return {};
}

bool CPlayback::SetPlayGroupDirection(int64_t, uint32_t)
{
    return {};
}

bool CPlayback::SetPlayGroupSpeed(int64_t, float)
{
    return {};
}

bool CPlayback::PausePlayGroup(int64_t, int32_t)
{
    return {};
}

bool CPlayback::StepPlayGroup(int64_t)
{
    return {};
}

bool CPlayback::ClosePlayGroup(int64_t)
{
    return {};
}

bool CPlayback::SetNotifyExtraInfo(uint8_t, std::string /* NOLINT */)
{
    return {};
}

int32_t CPlayback::GetStreamMode()
{
    return {};
}

int32_t CPlayback::StartPushMediaStream(const std::string&, uint32_t)
{
    return {};
}

int32_t CPlayback::StopPushMediaStream()
{
    return {};
}

int32_t CPlayback::SetWindowSize(uint32_t, uint32_t, int64_t)
{
    return {};
}

int32_t CPlayback::SetWindowMouseEvent(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    return {};
}

int32_t CPlayback::DrawFrame(uint32_t, uint32_t, int32_t, uint32_t)
{
    return {};
}

int32_t CPlayback::SetRenderOSDInfoEx(const RenderOSDInfo&)
{
    return {};
}

int32_t CPlayback::GetRemoteFilePlaybackTimeRange(std::string*)
{
    return {};
}

void CPlayback::IvsDataCallback(const uint8_t*, int32_t, int32_t, int32_t, int64_t, void*)
{
}

void CPlayback::ReleasePictureWorker()
{
}

} // namespace Kelvane
