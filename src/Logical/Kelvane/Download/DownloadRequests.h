#pragma once

// From a host's request to the platform's start record, and to the task that is kept of it.
// The records lack only the callback and its user pointer.

#include <Dorvik/DeviceInfo.h>
#include <Kelvane/DownloadRecords.h>
#include <ZORVA/Download.h>

#include <cstdint>

namespace Kelvane
{

/// A range of a file, in UTC. Writing it leaves the reserved bytes of the record as they are.
void WriteFileFields(const PlaybackFileParam& struFile, const Dorvik::Device_Info& struDevice,
                     DownloadFileFields& struFields);
DownloadFileFields MakeFileFields(const PlaybackFileParam& struFile, const Dorvik::Device_Info& struDevice);
/// A range of a cloud file, in seconds from its start.
DownloadFileFields MakeCloudFileFields(const PlaybackFileParam& struFile);

DownloadByTimeStartRecord MakeStartRecord(const DownloadTimeParam& struTime, const Dorvik::Device_Info& struDevice,
                                          const DownloadRecordParam& struDownload, int32_t iFileStorageValue);
DownloadByFileStartRecord MakeStartRecord(const DownloadFileFields& struFile, const DownloadRecordParam& struDownload,
                                          int32_t iFileStorageValue);

DownloadTask MakeTask(const DownloadTimeParam& struTime, const DownloadRecordParam& struDownload);
DownloadTask MakeTask(const PlaybackFileParam& struFile, const DownloadRecordParam& struDownload);

} // namespace Kelvane
