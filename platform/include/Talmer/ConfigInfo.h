#pragma once

#include <cstdint>
#include <string>

namespace Talmer
{

/// The host's video settings. A field whose meaning only the host knows is named for its position.
struct VideoConfigInfo
{
    int32_t iField1 = 1;
    uint8_t bField2 = 0;
    int32_t iField3 = 1;
    uint8_t bField4 = 1;
    int32_t iStreamMode = 0;    ///< A `StreamMode`.
    int32_t iStartMode = 3;     ///< With `iStartValue`, decides the start flag of a playback.
    int32_t iStartValue = 1500; ///< See `iStartMode`.
    uint8_t bField8 = 1;
    int32_t iField9 = 1;
    int32_t iField10 = 4;
    int32_t iField11 = 9;
    int32_t iField12 = 1;
    int32_t iField13 = 30;
    uint8_t bField14 = 0;
    int32_t iField15 = 2;
    int32_t iField16 = 1;
    int32_t iField17 = 0;
    int32_t iDecodePolicy = 0; ///< A `DecodePolicy`.
    int32_t iCpuUseLimit = 30; ///< Percent; for the decode policy that depends on the processor use.
    uint8_t bField20 = 0;
    int32_t iField21 = 1;
    uint8_t bField22 = 0;
    int32_t iCaptureCount = 2;    ///< Pictures of a continuous capture.
    int32_t iCaptureInterval = 2; ///< Seconds between them.
    uint8_t bField25 = 0;
    int32_t iField26 = 15;
    uint8_t bField27 = 0;
    int32_t iLargePicAdjustment = 0;
    int32_t iField29 = 9;
    int32_t iSearchStreamType = 0; ///< For record searches that bring no stream type of their own.
    int32_t iSearchOrder = 0;      ///< A `SearchOrder`.
    int32_t iField32 = 0;
    int32_t iField33 = 0;
    int32_t iField34 = 2;
    uint8_t bField35 = 1;
    uint8_t bField36 = 1;
    uint8_t bField37 = 1;
    int32_t iField38 = 0;
    int32_t iField39 = 0;
    int32_t iField40 = 1;
};

namespace StreamMode
{
constexpr int32_t DirectFirst = 1; ///< A start by time tries the device directly before the platform.
}

/// When a playback asks for the platform's decode mode 2. Every other value means never: mode 0.
namespace DecodePolicy
{
constexpr int32_t Always = 1;
constexpr int32_t ByCpuUse = 2; ///< While the processor use is above the limit.
} // namespace DecodePolicy

namespace SearchOrder
{
constexpr int32_t DeviceFirst = 1; ///< Every other value asks central storage first.
}

/// What `IVideoConfigObserver` is told has changed.
namespace VideoConfigItem
{
constexpr int32_t CaptureCount = 24;
constexpr int32_t CaptureInterval = 25;
constexpr int32_t Field26 = 27;
constexpr int32_t Field27 = 28;
constexpr int32_t LargePicAdjustment = 29;
} // namespace VideoConfigItem

/// The host's file-storage settings.
struct FileStorageConfigInfo
{
    int32_t iFileStorageValue = 1024; ///< Goes into every download start record.
    std::string strField2;
    int32_t iField3 = 0;
    int32_t iField4 = 1;
    int32_t iField5 = 12;
    int32_t iField6 = 12;
    int32_t iField7 = 6;
    int32_t iField8 = 3;
    int32_t iField9 = 1;
    std::string strField10;
    int32_t iField11 = 0;
};

/// What `IFileStorageConfigObserver` is told has changed.
namespace FileStorageConfigItem
{
constexpr int32_t FileStorageValue = 1;
constexpr int32_t Field9 = 4;
} // namespace FileStorageConfigItem

} // namespace Talmer
