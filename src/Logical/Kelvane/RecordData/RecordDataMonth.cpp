// The month calendar.

#include "RecordData/RecordData.h"

#include "Frame/Bounds.h"
#include "Frame/Text.h"

#include <ZORVA/RecordQuery.h>
#include <norv/NTime.h>

#include <limits>
#include <utility>

namespace Kelvane
{
namespace
{

constexpr int64_t MsPerSecond = 1000;
constexpr int32_t MonthsPerYear = 12;

/// The calendar counts milliseconds in 64 bits. A month that begins before the first of them, or after the last, is
/// given the first or the last whole second that it counts.
int64_t FirstSecondOf(int32_t iYear, int32_t iMonth)
{
    using Limits = std::numeric_limits<int64_t>;
    const norv::NTime first(Limits::min());
    const norv::NTime last(Limits::max());
    const std::pair month(iYear, iMonth);
    if (month <= std::pair(first.iYear, first.iMonth))
    {
        return Limits::min() / MsPerSecond;
    }
    if (month > std::pair(last.iYear, last.iMonth))
    {
        return Limits::max() / MsPerSecond;
    }
    norv::NTime time;
    time.iYear = iYear;
    time.iMonth = iMonth;
    return time.MakeTime() / MsPerSecond;
}

std::string JoinDays(const int32_t (&iDays)[ZORVA_MONTH_DAYS])
{
    std::string strDays;
    for (const int32_t iDay : iDays)
    {
        char szValue[8];
        norv::NStr::sprintf_x(szValue, sizeof(szValue), "%d", iDay);
        strDays.append(strDays.empty() ? "" : ",").append(szValue);
    }
    return strDays;
}

} // namespace

uint32_t CRecordData::QueryRecordMonthStatusBatch(const RecordQueryChannelsParam& struParam)
{
    return QueryMonth(struParam.vecChannelIds, struParam.iRecordSource, struParam.tBeginTime);
}

uint32_t CRecordData::QueryRecordMonthStatus(const RecordQueryParam& struParam)
{
    return QueryMonth({struParam.strChannelId}, struParam.iRecordSource, struParam.tBeginTime);
}

uint32_t CRecordData::QueryMonth(const std::vector<std::string>& vecChannelIds, int32_t iRecordSource, int64_t tInMonth)
{
    boost::unique_lock<boost::mutex> lock(m_mtxMonthRequest);
    const uint32_t iSequence = BeginRequest(m_iMonthQuerySequence);
    lock.unlock();

    const norv::NTime time(SaturatingScale(tInMonth, MsPerSecond));
    for (const std::string& strChannelId : vecChannelIds)
    {
        AddRecordGetChannelMonthRecordStatusToMessageLoopForPlayBackRestSDK(
            {iSequence, iRecordSource, strChannelId, time.iYear, time.iMonth});
    }
    return iSequence;
}

void CRecordData::AddRecordGetChannelMonthRecordStatusToMessageLoopForPlayBackRestSDK(
    const RecordGetChannelMonthRecordStatusReq& struReq)
{
    PostToPool(&CRecordData::RecordGetChannelMonthRecordStatusMessageLoopCallbackForSDK, struReq);
}

void CRecordData::RecordGetChannelMonthRecordStatusMessageLoopCallbackForSDK(
    const RecordGetChannelMonthRecordStatusReq& struReq)
{
    std::string strDays;
    const int32_t iResult = RecordGetChannelMonthRecordStatus(struReq, strDays);
    HandleRecordGetChannelMonthRecordStatusResponce(iResult, struReq, strDays);
}

int32_t CRecordData::RecordGetChannelMonthRecordStatus(const RecordGetChannelMonthRecordStatusReq& struReq,
                                                       std::string& strDays) const
{
    MonthQueryRecord struQuery{};
    CopyText(struQuery.szChannelId, struReq.strChannelId);
    struQuery.iRecordSource = struReq.iRecordSource;
    struQuery.iYear = struReq.iYear;
    struQuery.iMonth = struReq.iMonth;
    int32_t iDays[ZORVA_MONTH_DAYS] = {};
    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_QueryRecordDate(m_iSdkHandle, &struQuery, iDays),
                            "'RecordGetChannelMonthRecordStatus' is failed. the rest error value is %d");
    if (iResult == ZORVA_OK)
    {
        strDays = JoinDays(iDays);
    }
    return iResult;
}

void CRecordData::HandleRecordGetChannelMonthRecordStatusResponce(int32_t iResult,
                                                                  const RecordGetChannelMonthRecordStatusReq& struReq,
                                                                  const std::string& strDays)
{
    if (!m_iMonthQuerySequence.IsCurrent(struReq.iSequence))
    {
        return;
    }
    Param struParam = MakeParam(RecordDataKind::MonthStatus, iResult);
    struParam.iSequence = struReq.iSequence;
    struParam.strMonthChannelId = struReq.strChannelId;
    struParam.strMonthDays = strDays;
    struParam.iRecordSource = struReq.iRecordSource;
    if (iResult == ZORVA_OK)
    {
        struParam.tBeginTime = FirstSecondOf(struReq.iYear, struReq.iMonth);
        struParam.tEndTime =
            FirstSecondOf(struReq.iYear + struReq.iMonth / MonthsPerYear, struReq.iMonth % MonthsPerYear + 1);
    }
    AddToMessageLoopForUI(struParam);
}

} // namespace Kelvane
