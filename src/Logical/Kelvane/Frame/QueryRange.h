#pragma once

// The range of a lock or tag query, which may be open.

#include "Frame/HostTime.h"

#include <Kelvane/RecordFile.h>
#include <Kelvane/ResultCode.h>

#include <optional>

namespace Kelvane
{

template <class TRequest>
bool IsOpenAtBothEnds(const TRequest& struReq)
{
    return struReq.tBeginTime == OpenTime && struReq.tEndTime == OpenTime;
}

enum class QueryRange
{
    Ask,       ///< The record holds the range to ask.
    Reversed,  ///< Not to be asked: the query fails.
    NoneCanBe, ///< Not to be asked: no recording lies in the range, so nothing is found.
};

/// Puts the range into a zeroed platform record, as UTC. The platform knows no half-open range: one that is open at
/// either end leaves both times 0, which asks for all time. So that no other range reads as all time, one that lies
/// wholly outside the times a recording can have is not asked, and a moment that is 0 in UTC is asked as its first
/// second.
template <class TRecord, class TRequest>
QueryRange FillQueryRange(TRecord& struRecord, const TRequest& struReq, const Dorvik::Device_Info& struDevice)
{
    if (struReq.tBeginTime == OpenTime || struReq.tEndTime == OpenTime)
    {
        return QueryRange::Ask;
    }
    const std::optional<UtcRange> struRange = ToUtcRange(struReq.tBeginTime, struReq.tEndTime, struDevice);
    if (!struRange)
    {
        return QueryRange::Reversed;
    }
    if (LiesOutsideRecordTimes(struReq.tBeginTime, struReq.tEndTime))
    {
        return QueryRange::NoneCanBe;
    }
    struRecord.tBeginTime = struRange->tBeginTime;
    struRecord.tEndTime = struRange->tEndTime;
    if (struRecord.tBeginTime == 0 && struRecord.tEndTime == 0)
    {
        struRecord.tEndTime = 1;
    }
    return QueryRange::Ask;
}

/// What a query answers that is not asked: `Refused` for a reversed range, and `Ok`, with nothing found, for one where
/// no recording can be. None for a range to ask.
inline std::optional<int32_t> AnswerWithoutAsking(QueryRange enumRange)
{
    switch (enumRange)
    {
    case QueryRange::Reversed:
        return ResultCode::Refused;
    case QueryRange::NoneCanBe:
        return ResultCode::Ok;
    case QueryRange::Ask:
        break;
    }
    return std::nullopt;
}

} // namespace Kelvane
