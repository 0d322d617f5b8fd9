#pragma once

// What is drawn over a playback's picture, and how that picture is enhanced and dewarped.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// One text on the screen. The values are the platform's and are carried unchanged.
struct RenderOSDItem
{
    std::array<int32_t, 12> iValues{};
    std::string strText;  ///< Cut to 511 bytes.
    std::string strText2; ///< Cut to 19 bytes.
};

struct RenderOSDInfo
{
    std::vector<RenderOSDItem> vecItems; ///< The first 32 are used.
    std::string strTitle;                ///< Cut to 255 bytes.
    uint16_t iValue1 = 0;
    uint16_t iValue2 = 0;
    uint8_t iValue3 = 0;
    std::string strShortText; ///< Cut to 14 bytes.
};

namespace IvsRuleType
{
constexpr int32_t VehicleLimitDetection = 0;
constexpr int32_t CongestionDetection = 1;
} // namespace IvsRuleType

constexpr uint32_t UnassignedRuleId = 0xFFFFFFFF;

struct IvsPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

/// An analysis rule that the device sent along with its stream.
struct IvsAnalyseRule
{
    std::array<IvsPoint, 8> struPoints{}; ///< The region that is watched.
    std::string strName;
    uint32_t iPointCount = 0;
    uint32_t iRuleId = UnassignedRuleId;
    int32_t iRuleType = IvsRuleType::VehicleLimitDetection;
};

/// Picture enhancement: whether each of the kinds 0 to 3 is on, and the values that it was last given.
struct VideoIvseState
{
    uint8_t bIvseEnable0 = 0;
    uint8_t bIvseEnable1 = 0;
    uint8_t bIvseEnable2 = 0;
    uint8_t bIvseEnable3 = 0;
    int32_t iIvseValue0A = 3;
    int32_t iIvseValue0B = 3;
    int32_t iIvseValue1 = 3;
    int32_t iIvseValue3 = 3;
    uint8_t bIvseStarted = 0;
};

/// One electronic pan, tilt and zoom setting of a fisheye view. Only the platform interprets it.
struct FisheyeEptzParam
{
    std::array<int32_t, 8> iValues{};
};

} // namespace Kelvane
