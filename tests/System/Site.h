#pragma once

// The cameras and recordings that both drivers work on, and requests that fit them.

#include <Kelvane/DownloadRecords.h>
#include <Kelvane/IPlayback.h>
#include <Kelvane/IRecordLock.h>
#include <Kelvane/IRecordSnapshot.h>
#include <Kelvane/IRecordTag.h>
#include <Kelvane/RecordQuery.h>
#include <StandIn/World.h>

#include <array>
#include <string>

namespace Kelvane::Testing::Site
{

// One channel for each way in which a device's own records are started.
constexpr char DirectChannel[] = "direct$1$0$0";
constexpr char MappedChannel[] = "mapped$1$0$0";     ///< Directly, through a P2P mapping.
constexpr char PortlessChannel[] = "portless$1$0$0"; ///< The direct start is refused, and the platform takes over.
constexpr char ExtendedChannel[] = "extended$1$0$0"; ///< Through the platform, with the extended calls.
inline constexpr std::array Channels = {DirectChannel, MappedChannel, PortlessChannel, ExtendedChannel};

// Each channel has the same short files, with gaps between them, in each storage. The middle one is an alarm's.
constexpr int32_t FileCount = 3;
constexpr int32_t MiddleFile = 1;
constexpr int64_t FileSeconds = 2;

constexpr int64_t FileBegin(int32_t iFile)
{
    return 1'709'600'000 + 10 * iFile;
}

constexpr int64_t Begin = FileBegin(0);
constexpr int64_t End = FileBegin(FileCount - 1) + FileSeconds;

void Build(StandIn::World& world);
/// The device of `MappedChannel`.
Dorvik::Device_Info MappedDevice(const std::string& strMappingKey);
/// Playbacks try the device first, and a series is two pictures a second apart.
Talmer::VideoConfigInfo VideoConfig();

RecordFileSet FileSet(int32_t iRecordSource);
PlaybackFileParam FileParam(int32_t iRecordSource);
/// Sets all files to be played, from the first or backwards from the last.
void SetByTime(IPlayback& playback, const std::string& strChannelId, int32_t iRecordSource, bool bBackward = false);
PictureCaptureParam Capture(const std::string& strDirectory);
PlaybackStartRecordReq Recording(const std::string& strPath);

RecordQueryChannelsParam SearchOfAllChannels(int32_t iRecordSource);
RecordQueryParam Search(const std::string& strChannelId);
IvsRecordQueryParam IvsSearch(const std::string& strChannelId);
RecordSnapshotParam Snapshot(const std::string& strChannelId, int32_t iRecordSource, const std::string& strPath);

RecordLockQueryParam LockQuery(const std::string& strChannelId);
RecordLockOperateParam LockOperation(int32_t iOperation, const std::string& strChannelId, int32_t iLockId,
                                     bool bByFile);
RecordTagQueryParam TagQuery();
RecordTagInfo NewTag(const std::string& strChannelId);

DownloadTimeParam DownloadTime(int32_t iRecordSource);
DownloadRecordParam DownloadTo(const std::string& strPath);

} // namespace Kelvane::Testing::Site
