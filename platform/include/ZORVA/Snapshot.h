#pragma once

// Single pictures out of recordings. Each call returns once the picture file is written.

#include <ZORVA/StartRecords.h>

#include <cstdint>

/// A snapshot by time knows the stream types below this one.
constexpr int32_t ZORVA_SNAPSHOT_STREAM_TYPES = 6;

extern "C"
{
int32_t ZORVA_PlaybackSnapshotByTime(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                     const char* szPicturePath);
/// For files in central storage and in cloud storage.
int32_t ZORVA_PlaybackSnapshotByFile(int32_t iSdkHandle, const PlaybackByFileStartRecord* pRecord,
                                     const char* szPicturePath);
/// `pValue` may be null.
int32_t ZORVA_PlaybackSnapshotByLocalFile(int32_t iSdkHandle, const char* szLocalFile, const char* szPicturePath,
                                          uint32_t* pValue);
}
