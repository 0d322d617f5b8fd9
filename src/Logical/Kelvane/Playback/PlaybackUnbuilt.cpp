// Placeholders for the operations that are not built yet.

#include "Playback/Playback.h"

namespace Kelvane
{

bool CPlayback::CheckChannelRight(const std::string&)
{
    return {};
}

int32_t CPlayback::SetRecordFileSet(const RecordFileSet&)
{
    return {};
}

void CPlayback::UpdateRecordFileSet(const RecordFileSet&)
{
}

int32_t CPlayback::StartPlayback()
{
    return {};
}

int32_t CPlayback::StartPlaybackEx()
{
    return {};
}

int32_t CPlayback::StopPlayback()
{
    return {};
}

int32_t CPlayback::SeekPlayback(PlaybackSeekParam&)
{
    return {};
}

int32_t CPlayback::PausePlayback()
{
    return {};
}

int32_t CPlayback::ResumePlayback()
{
    return {};
}

int32_t CPlayback::PlayOneByOne()
{
    return {};
}

int32_t CPlayback::PlayOneByOneBack()
{
    return {};
}

int32_t CPlayback::SetPlayDirection(uint32_t)
{
    return {};
}

int32_t CPlayback::SetPlaybackSpeed(float)
{
    return {};
}

int32_t CPlayback::SetLocalPlaybackPos(float)
{
    return {};
}

float CPlayback::GetLocalPlaybackPos()
{
    return {};
}

int32_t CPlayback::GetLocalPlaybackStartEndTime(uint32_t*, uint32_t*)
{
    return {};
}

int32_t CPlayback::GetLocalPlaybackFileTime(void*)
{
    return {};
}

bool CPlayback::GetLocalPlaybackParam(LocalPlaybackParam*)
{
    return {};
}

int32_t CPlayback::RegisterDataCallBack(PlaybackDataCallback, void*)
{
    return {};
}

int64_t CPlayback::GetPlayedTime()
{
    return {};
}

int64_t CPlayback::GetFrameTime()
{
    return {};
}

float CPlayback::GetPlayPos()
{
    return {};
}

bool CPlayback::SetPlayPos(float)
{
    return {};
}

int32_t CPlayback::RegisterCallBack(PlaybackOpaqueCallback, void*)
{
    return {};
}

int32_t CPlayback::RegisterMediaCallBack(PlaybackOpaqueCallback, void*)
{
    return {};
}

bool CPlayback::OnceNotifyEnable(bool)
{
    return {};
}

int32_t CPlayback::IsTimeInDst(int64_t)
{
    return {};
}

uint32_t CPlayback::GetPlaybackIndexByTime(int64_t, bool, uint32_t*, std::string*)
{
    return {};
}

int32_t CPlayback::GetStreamTypeByTime(int64_t)
{
    return {};
}

void CPlayback::OnPlayStateNotify(int32_t)
{
}

void CPlayback::OnTimer(uint32_t)
{
}

void CPlayback::NotifyLoginState(const Brennic::LoginStateMessage*)
{
}

} // namespace Kelvane
