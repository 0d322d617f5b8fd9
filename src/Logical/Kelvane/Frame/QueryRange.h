#pragma once

// The range of a lock or tag query, which may be open.

#include "Frame/HostTime.h"

#include <Kelvane/RecordFile.h>

namespace Kelvane
{

template <class TRequest>
bool IsOpenAtBothEnds(const TRequest& struReq)
{
    return struReq.tBeginTime == OpenTime && struReq.tEndTime == OpenTime;
}

/// Puts the range into a zeroed platform record, as UTC. The platform knows no half-open range: one that is open at
/// either end leaves both times 0, which asks for all time. False for a reversed range, which is not to be asked.
template <class TRecord, class TRequest>
bool FillQueryRange(TRecord& struRecord, const TRequest& struReq, const Dorvik::Device_Info& struDevice)
{
    if (struReq.tBeginTime == OpenTime || struReq.tEndTime == OpenTime)
    {
        return true;
    }
    const std::optional<UtcRange> struRange = ToUtcRange(struReq.tBeginTime, struReq.tEndTime, struDevice);
    if (!struRange)
    {
        return false;
    }
    struRecord.tBeginTime = struRange->tBeginTime;
    struRecord.tEndTime = struRange->tEndTime;
    return true;
}

} // namespace Kelvane
