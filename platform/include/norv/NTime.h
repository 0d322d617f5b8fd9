#pragma once

#include <cstdint>

namespace norv
{

/// Milliseconds since 1970 as calendar fields. No time zone is applied in either direction.
struct NTime
{
    NTime() = default;
    explicit NTime(int64_t tMilliseconds);

    static int64_t Now();
    int64_t MakeTime() const;

    int32_t iYear = 1970;
    int32_t iMonth = 1; ///< 1 to 12.
    int32_t iDay = 1;   ///< 1 to 31.
    int32_t iHour = 0;
    int32_t iMinute = 0;
    int32_t iSecond = 0;
    int32_t iMillisecond = 0;
};

} // namespace norv
