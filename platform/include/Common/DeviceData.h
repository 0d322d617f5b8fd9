#pragma once

#include <Dorvik/DeviceInfo.h>

#include <cstdint>
#include <string>

namespace Dorvik
{
class IGroupManager;
}

namespace Common
{

/// Fills the record of the device with that device or channel id. Leaves it alone when there is no such device,
/// or no group manager.
void GetDevInfo(Dorvik::IGroupManager* pGroupManager, const std::string& strId, Dorvik::Device_Info& struDevice,
                int32_t iSdkHandle);

// The user interface counts seconds on the device's timeline, the platform counts them in UTC.
int64_t TimelineToUtcTime(int64_t tTimeline, const Dorvik::Device_Info& struDevice);
int64_t UtcTimeToTimeline(int64_t tUtc, const Dorvik::Device_Info& struDevice);

/// Not 0 inside the host's daylight-saving time.
int32_t TimeLineIsDst(int64_t tTimeline);

/// Whether the time lies in the daylight-saving period of a device's zone.
bool TimePeriodContains(const Dorvik::MultiTimeZoneInfo& struZone, int64_t tTimeline);

class CGlobalDataCenter
{
public:
    static CGlobalDataCenter* GetInstance();

    /// The current processor use in percent.
    virtual int32_t GetCPUUseRate() = 0;

protected:
    ~CGlobalDataCenter() = default;
};

} // namespace Common
