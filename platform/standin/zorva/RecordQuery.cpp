// Answers queries from the store of recordings.

#include "Shared.h"

#include <ZORVA/RecordQuery.h>
#include <norv/NTime.h>

#include <limits>

namespace StandIn
{
namespace
{

constexpr int32_t AnyStream = 0;
constexpr int32_t ScheduledRecordType = 1; ///< Every other type counts as an alarm recording.
constexpr int64_t SecondsPerDay = 86'400;

std::string DeviceOf(const Recording& struRecording)
{
    return struRecording.strChannelId.substr(0, struRecording.strChannelId.find('$'));
}

/// Fills a caller's answer buffer, as far as it has room.
class CAnswerWriter
{
public:
    CAnswerWriter(void* pAnswer, int32_t iAnswerSize)
        : m_pHeader(static_cast<RecordAnswerHeader*>(pAnswer)),
          m_nCapacity((static_cast<size_t>(iAnswerSize) - sizeof(RecordAnswerHeader)) / sizeof(RecordAnswerEntry))
    {
    }

    void SetPageCount(int32_t iPages) { m_pHeader->iPageCount = iPages; }

    void Add(const Recording& struRecording, const std::string& strDeviceId = {})
    {
        if (static_cast<size_t>(m_pHeader->iEntryCount) == m_nCapacity)
        {
            return;
        }
        RecordAnswerEntry& struEntry = reinterpret_cast<RecordAnswerEntry*>(m_pHeader + 1)[m_pHeader->iEntryCount++];
        struEntry.iRecordSource = struRecording.iRecordSource;
        struEntry.iRecordType = struRecording.iRecordType;
        struEntry.tBeginTime = struRecording.tBeginTime;
        struEntry.tEndTime = struRecording.tEndTime;
        struEntry.iStreamType = struRecording.iStreamType;
        struEntry.iFileKey = struRecording.iFileKey;
        PutText(struEntry.szText1, struRecording.strText1);
        PutText(struEntry.szFileName, struRecording.strFileName);
        PutText(struEntry.szText2, struRecording.strText2);
        PutText(struEntry.szDeviceId, strDeviceId);
    }

private:
    RecordAnswerHeader* m_pHeader;
    size_t m_nCapacity;
};

/// Central storage answers in pages, every other source all at once.
int32_t QueryRecord(const RecordQueryRecord& struQuery, CAnswerWriter answer)
{
    const bool bPaged = struQuery.iRecordSource == CenterSource;
    int32_t iFound = 0;
    int32_t iPages = 0;
    Recordings().Visit(
        struQuery.szChannelId, struQuery.tBeginTime, struQuery.tEndTime,
        [&](const Recording& struRecording)
        {
            if (struRecording.iRecordSource != struQuery.iRecordSource ||
                (struQuery.iStreamType != AnyStream && struRecording.iStreamType != struQuery.iStreamType))
            {
                return;
            }
            iPages = bPaged ? iFound++ / RecordAnswerPage::Capacity + 1 : 1;
            if (!bPaged || iPages == struQuery.iPageNumber)
            {
                answer.Add(struRecording);
            }
        });
    answer.SetPageCount(iPages);
    return ZORVA_OK;
}

int32_t QueryAlarmRecord(const AlarmQueryRecord& struQuery, CAnswerWriter answer)
{
    using Limits = std::numeric_limits<int64_t>;
    Recordings().Visit(struQuery.szChannelId, Limits::min(), Limits::max(),
                       [&](const Recording& struRecording)
                       {
                           if (struRecording.iRecordType != ScheduledRecordType)
                           {
                               answer.Add(struRecording, DeviceOf(struRecording));
                           }
                       });
    return ZORVA_OK;
}

/// 1 for each UTC day with a recording.
int32_t QueryRecordDate(const MonthQueryRecord& struQuery, int32_t* pDays)
{
    norv::NTime day;
    day.iYear = struQuery.iYear;
    day.iMonth = struQuery.iMonth;
    for (size_t nDay = 0; nDay < ZORVA_MONTH_DAYS && norv::NTime(day.MakeTime()).iMonth == day.iMonth; ++nDay)
    {
        const int64_t tDay = day.MakeTime() / 1000;
        pDays[nDay] =
            Recordings().Find(struQuery.szChannelId, struQuery.iRecordSource, tDay, tDay + SecondsPerDay - 1).empty()
                ? 0
                : 1;
        ++day.iDay;
    }
    return ZORVA_OK;
}

/// The text that names a recording is its file name.
int32_t DeleteRecord(const RecordDeleteRecord& struRecord)
{
    return Recordings().Remove(struRecord.szChannelId, struRecord.szRecordInfo) ? ZORVA_OK : PlatformError::NotFound;
}

int32_t GetRecordUrl(const FileAddressRecord& struFile, char* szAddress)
{
    bool bFound = false;
    Recordings().VisitAll(
        [&](const Recording& struRecording) {
            bFound |=
                struRecording.strFileName == struFile.szFileName && DeviceOf(struRecording) == struFile.szDeviceId;
        });
    if (!bFound)
    {
        return ZORVA_FILE_ABSENT_1;
    }
    (std::string("store://") + struFile.szDeviceId + "/" + struFile.szFileName)
        .copy(szAddress, ZORVA_FILE_ADDRESS_SIZE - 1);
    return ZORVA_OK;
}

} // namespace
} // namespace StandIn

using namespace StandIn;

int32_t ZORVA_QueryRecord(int32_t iSdkHandle, const RecordQueryRecord* pQuery, void* pAnswer, int32_t iAnswerSize)
{
    return CPlatform::Serve(
        __func__,
        [&] {
            return QueryRecord(*pQuery, {pAnswer, iAnswerSize});
        },
        iSdkHandle, pQuery, pAnswer, iAnswerSize);
}

int32_t ZORVA_QueryAlarmRecord(int32_t iSdkHandle, const AlarmQueryRecord* pQuery, void* pAnswer, int32_t iAnswerSize)
{
    return CPlatform::Serve(
        __func__,
        [&] {
            return QueryAlarmRecord(*pQuery, {pAnswer, iAnswerSize});
        },
        iSdkHandle, pQuery, pAnswer, iAnswerSize);
}

int32_t ZORVA_QueryRecordDate(int32_t iSdkHandle, const MonthQueryRecord* pQuery, int32_t* pDays)
{
    return CPlatform::Serve(
        __func__, [&] { return QueryRecordDate(*pQuery, pDays); }, iSdkHandle, pQuery, pDays);
}

int32_t ZORVA_DeleteRecord(int32_t iSdkHandle, const RecordDeleteRecord* pRecord)
{
    return CPlatform::Serve(
        __func__, [&] { return DeleteRecord(*pRecord); }, iSdkHandle, pRecord);
}

int32_t ZORVA_GetRecordUrlByFile(int32_t iSdkHandle, const FileAddressRecord* pFile, char* szAddress)
{
    return CPlatform::Serve(
        __func__, [&] { return GetRecordUrl(*pFile, szAddress); }, iSdkHandle, pFile, szAddress);
}
