#pragma once

// The range of a lock or tag query, which may be open.

#include <Common/DeviceData.h>
#include <Kelvane/RecordFile.h>

namespace Kelvane
{

template <class TRequest>
bool IsOpenAtBothEnds(const TRequest& struReq)
{
    return struReq.tBeginTime == OpenTime && struReq.tEndTime == OpenTime;
}

/// Puts the range into a zeroed platform record, as UTC. The platform knows no half-open range: one that is open at
/// either end leaves both times 0, which asks for all time.
template <class TRecord, class TRequest>
void FillQueryRange(TRecord& struRecord, const TRequest& struReq, const Dorvik::Device_Info& struDevice)
{
    if (struReq.tBeginTime != OpenTime && struReq.tEndTime != OpenTime)
    {
        struRecord.tBeginTime = Common::TimelineToUtcTime(struReq.tBeginTime, struDevice);
        struRecord.tEndTime = Common::TimelineToUtcTime(struReq.tEndTime, struDevice);
    }
}

} // namespace Kelvane
