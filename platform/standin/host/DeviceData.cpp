#include "HostState.h"

#include <limits>

namespace Common
{
namespace
{

/// Stops at the ends of the range, as a host's conversion should.
int64_t Shift(int64_t tTime, int64_t nSeconds)
{
    using Limits = std::numeric_limits<int64_t>;
    if (nSeconds > 0 && tTime > Limits::max() - nSeconds)
    {
        return Limits::max();
    }
    if (nSeconds < 0 && tTime < Limits::min() - nSeconds)
    {
        return Limits::min();
    }
    return tTime + nSeconds;
}

bool IsDstAtUtc(const Dorvik::MultiTimeZoneInfo& struZone, int64_t tUtc)
{
    return struZone.iDst != 0 && struZone.tDstBeginUtc <= tUtc && tUtc < struZone.tDstEndUtc;
}

int64_t Offset(const Dorvik::MultiTimeZoneInfo& struZone, bool bDst)
{
    return int64_t{struZone.iOffsetSeconds} + (bDst ? struZone.iDstSeconds : 0);
}

} // namespace

void GetDevInfo(Dorvik::IGroupManager* pGroupManager, const std::string& strId, Dorvik::Device_Info& struDevice,
                int32_t iSdkHandle)
{
    if (const auto pTree = pGroupManager != nullptr ? pGroupManager->GetDeviceTree(iSdkHandle) : nullptr)
    {
        pTree->GetDeviceInfo(strId, struDevice);
    }
}

int64_t TimelineToUtcTime(int64_t tTimeline, const Dorvik::Device_Info& struDevice)
{
    StandIn::CHost::Current().GetState().NoteTime(tTimeline);
    return Shift(tTimeline, -Offset(struDevice.struTimeZone, TimePeriodContains(struDevice.struTimeZone, tTimeline)));
}

int64_t UtcTimeToTimeline(int64_t tUtc, const Dorvik::Device_Info& struDevice)
{
    StandIn::CHost::Current().GetState().NoteTime(tUtc);
    return Shift(tUtc, Offset(struDevice.struTimeZone, IsDstAtUtc(struDevice.struTimeZone, tUtc)));
}

int32_t TimeLineIsDst(int64_t tTimeline)
{
    StandIn::CHost::Current().GetState().NoteTime(tTimeline);
    return TimePeriodContains(StandIn::CHost::Current().GetState().struZone.Get(), tTimeline) ? 1 : 0;
}

// The hour that a timeline has twice in autumn counts as daylight-saving time.
bool TimePeriodContains(const Dorvik::MultiTimeZoneInfo& struZone, int64_t tTimeline)
{
    return IsDstAtUtc(struZone, Shift(tTimeline, -Offset(struZone, true)));
}

CGlobalDataCenter* CGlobalDataCenter::GetInstance()
{
    return &StandIn::CHost::Current().GetState();
}

} // namespace Common
