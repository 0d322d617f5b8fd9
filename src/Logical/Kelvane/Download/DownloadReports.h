#pragma once

// From what the platform reports of a download to what the host is told.

#include <Dorvik/DeviceInfo.h>
#include <Kelvane/IDownloadManager.h>
#include <ZORVA/Download.h>

#include <cstdint>
#include <optional>

namespace Kelvane
{

/// The notification for a status code. An unknown code has none.
std::optional<IDownloadManagerObserver::Param> MakeNotification(int32_t iCode, const DownloadStatusRecord& struStatus,
                                                                int32_t iSdkHandle);

/// A progress answer, completed by what was kept of the start. The kept task's total size is not 0.
DownloadTask MakeProgress(const DownloadProgressAnswer& struAnswer, const DownloadTask& struKept,
                          const Dorvik::Device_Info& struDevice);

} // namespace Kelvane
