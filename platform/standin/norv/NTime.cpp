#include <StandIn/Runtime.h>
#include <norv/NTime.h>

// Days are counted in eras of 400 years whose years begin on 1 March, which puts the leap day last.
namespace norv
{
namespace
{

constexpr int64_t MsPerDay = 86'400'000;
constexpr int64_t DaysPerEra = 146'097;
constexpr int64_t DaysBefore1970 = 719'468;

int64_t FloorDivide(int64_t nValue, int64_t nDivisor)
{
    return nValue / nDivisor - (nValue % nDivisor < 0 ? 1 : 0);
}

int64_t DaysBeforeYear(int64_t nYearOfEra)
{
    return 365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100;
}

int64_t DaysBeforeMonth(int64_t nMonthsFromMarch)
{
    return (153 * nMonthsFromMarch + 2) / 5;
}

} // namespace

NTime::NTime(int64_t tMilliseconds)
{
    const int64_t nDays = FloorDivide(tMilliseconds, MsPerDay) + DaysBefore1970;
    const int64_t nEra = FloorDivide(nDays, DaysPerEra);
    const int64_t nDayOfEra = nDays - nEra * DaysPerEra;
    const int64_t nYearOfEra = (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36'524 - nDayOfEra / 146'096) / 365;
    const int64_t nDayOfYear = nDayOfEra - DaysBeforeYear(nYearOfEra);
    const int64_t nMonthsFromMarch = (5 * nDayOfYear + 2) / 153;
    iMonth = static_cast<int32_t>((nMonthsFromMarch + 2) % 12 + 1);
    iYear = static_cast<int32_t>(nEra * 400 + nYearOfEra + (iMonth <= 2 ? 1 : 0));
    iDay = static_cast<int32_t>(nDayOfYear - DaysBeforeMonth(nMonthsFromMarch) + 1);

    const auto iMsOfDay = static_cast<int32_t>((tMilliseconds % MsPerDay + MsPerDay) % MsPerDay);
    iHour = iMsOfDay / 3'600'000;
    iMinute = iMsOfDay / 60'000 % 60;
    iSecond = iMsOfDay / 1000 % 60;
    iMillisecond = iMsOfDay % 1000;
}

int64_t NTime::Now()
{
    return StandIn::CRuntime::Current().Now();
}

int64_t NTime::MakeTime() const
{
    const int64_t nYear = int64_t{iYear} - (iMonth <= 2 ? 1 : 0);
    const int64_t nEra = FloorDivide(nYear, 400);
    const int64_t nDays = nEra * DaysPerEra + DaysBeforeYear(nYear - nEra * 400) +
                          DaysBeforeMonth((int64_t{iMonth} + 9) % 12) + iDay - 1 - DaysBefore1970;
    const int64_t nMsOfDay = ((int64_t{iHour} * 60 + iMinute) * 60 + iSecond) * 1000 + iMillisecond;
    // Unsigned, so that a year beyond the range wraps around.
    return static_cast<int64_t>(static_cast<uint64_t>(nDays) * MsPerDay + static_cast<uint64_t>(nMsOfDay));
}

} // namespace norv
