#include "Frame/HostTime.h"

#include <Common/DeviceData.h>

namespace Kelvane
{
namespace
{

constexpr int64_t ZoneMarginSeconds = 86400;

} // namespace

int64_t ToUtc(int64_t tTimeline, const Dorvik::Device_Info& struDevice)
{
    return Common::TimelineToUtcTime(BoundRecordTime(tTimeline), struDevice);
}

int64_t ToTimeline(int64_t tUtc, const Dorvik::Device_Info& struDevice)
{
    return Common::UtcTimeToTimeline(
        std::clamp(tUtc, EarliestRecordTime - ZoneMarginSeconds, LatestRecordTime + ZoneMarginSeconds), struDevice);
}

std::optional<UtcRange> ToUtcRange(int64_t tBeginTime, int64_t tEndTime, const Dorvik::Device_Info& struDevice)
{
    if (IsReversed(tBeginTime, tEndTime))
    {
        return std::nullopt;
    }
    return UtcRange{ToUtc(tBeginTime, struDevice), ToUtc(tEndTime, struDevice)};
}

} // namespace Kelvane
