#pragma once

#include <cstdint>
#include <string>

namespace Dorvik
{

struct MultiTimeZoneInfo
{
    std::string strZoneOffset; ///< The offset as text, such as "+08:00".
    int32_t iDst = 0;          ///< Not 0 when the zone has daylight saving.

    // Read only by the host's time conversions.
    int32_t iOffsetSeconds = 0;
    int32_t iDstSeconds = 0;
    int64_t tDstBeginUtc = 0;
    int64_t tDstEndUtc = 0; ///< The first second after the period.
};

/// Bits of `Device_Info::nCapability`.
namespace DeviceCapability
{
constexpr uint64_t UtcTimes = 0x40; ///< The device takes UTC times in direct requests.
}

/// Values of `Device_Info::nSearchFallback`.
namespace SearchFallback
{
constexpr uint16_t Never = 2; ///< An automatic search makes no second attempt with the other source.
constexpr uint16_t Default = 100;
} // namespace SearchFallback

struct Device_Info
{
    std::string strDevId;
    std::string strDevName;
    std::string strUser;
    std::string strPassword; ///< Goes to the platform and nowhere else; never to a log.
    char szDevIp[64] = {};
    uint16_t nDevType = 1;
    uint64_t nCapability = 0;
    uint16_t nSearchFallback = SearchFallback::Default;
    char szConnectIp[64] = {};
    uint16_t nConnectPort = 0;
    std::string strMappingKey; ///< Key of the device's P2P port mapping.
    std::string strDevType;    ///< How the device is reached, as a decimal number.
    int32_t iDevAccessType = 0;
    MultiTimeZoneInfo struTimeZone;
};

struct Channel_Info
{
    int32_t iChannelNumber = 0; ///< The channel's number on its device.
};

} // namespace Dorvik
