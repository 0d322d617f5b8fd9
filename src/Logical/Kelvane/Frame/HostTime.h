#pragma once

// Where a host's times meet the device's zone. Every time is held to the times a recording can have before the
// host converts it, so that no conversion meets the ends of int64, whatever the host's does there.

#include <Dorvik/DeviceInfo.h>
#include <Kelvane/RecordFile.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Kelvane
{

/// A timeline time held to [`EarliestRecordTime`, `LatestRecordTime`].
constexpr int64_t BoundRecordTime(int64_t tTime)
{
    return std::clamp(tTime, EarliestRecordTime, LatestRecordTime);
}

/// A time for the host's time texts: held to the times a recording can have widened by two days, which leaves every
/// time that a conversion gives back as it is.
constexpr int64_t BoundTextTime(int64_t tTime)
{
    constexpr int64_t Margin = 172'800; // Two days.
    return std::clamp(tTime, EarliestRecordTime - Margin, LatestRecordTime + Margin);
}

/// Whether a range begins after it ends, tested on the times as they were given, before they are held.
constexpr bool IsReversed(int64_t tBeginTime, int64_t tEndTime)
{
    return tBeginTime > tEndTime;
}

/// Whether a range that is not reversed lies wholly before or after the times a recording can have.
constexpr bool LiesOutsideRecordTimes(int64_t tBeginTime, int64_t tEndTime)
{
    return tEndTime < EarliestRecordTime || tBeginTime > LatestRecordTime;
}

/// A timeline time, held, in UTC for the device.
int64_t ToUtc(int64_t tTimeline, const Dorvik::Device_Info& struDevice);

/// A time from the platform on the device's timeline. It is held to the bounds widened by a day, which takes in
/// every zone, before it is converted.
int64_t ToTimeline(int64_t tUtc, const Dorvik::Device_Info& struDevice);

struct UtcRange
{
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
};

/// A timeline range in UTC for the device; none for a reversed one, which is not to be asked.
std::optional<UtcRange> ToUtcRange(int64_t tBeginTime, int64_t tEndTime, const Dorvik::Device_Info& struDevice);

} // namespace Kelvane
