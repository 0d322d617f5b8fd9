#pragma once

// Finding and deleting recordings.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

struct RecordQueryRecord
{
    char szChannelId[64];
    int32_t iStreamType;
    int32_t iRecordSource;
    int32_t iQueryValue;
    uint8_t byReserved1[20];
    int64_t tBeginTime;
    int64_t tEndTime;
    uint8_t byReserved2[1096];
    int32_t iPageNumber; ///< Central storage only; from 1.
    uint8_t byReserved3[3532];
    char szQueryId[64]; ///< Central storage only; the same for all pages of an answer.
};
static_assert(sizeof(RecordQueryRecord) == 4808);
static_assert(offsetof(RecordQueryRecord, iStreamType) == 64);
static_assert(offsetof(RecordQueryRecord, iRecordSource) == 68);
static_assert(offsetof(RecordQueryRecord, iQueryValue) == 72);
static_assert(offsetof(RecordQueryRecord, tBeginTime) == 96);
static_assert(offsetof(RecordQueryRecord, tEndTime) == 104);
static_assert(offsetof(RecordQueryRecord, iPageNumber) == 1208);
static_assert(offsetof(RecordQueryRecord, szQueryId) == 4744);

struct AlarmQueryRecord
{
    char szChannelId[64];
    uint8_t byReserved[8728];
};
static_assert(sizeof(AlarmQueryRecord) == 8792);

struct RecordAnswerHeader
{
    uint8_t byReserved1[76];
    int32_t iEntryCount; ///< In this buffer. Unsigned in an alarm answer.
    uint8_t byReserved2[12];
    int32_t iPageCount; ///< Of the whole answer.
    uint8_t byReserved3[64];
};
static_assert(sizeof(RecordAnswerHeader) == 160);
static_assert(offsetof(RecordAnswerHeader, iEntryCount) == 76);
static_assert(offsetof(RecordAnswerHeader, iPageCount) == 92);

struct RecordAnswerEntry
{
    int32_t iRecordSource;
    int32_t iRecordType;
    int64_t tBeginTime;
    int64_t tEndTime;
    uint8_t byReserved1[40];
    char szText1[256];
    int64_t nNumber1;
    int32_t iStreamType;
    uint8_t byReserved2[4];
    int64_t nNumber2;
    char szFileName[64];
    char szText2[64];
    int32_t iFileKey;
    uint8_t byReserved3[65];
    uint8_t bFlag1;
    char szDeviceId[64]; ///< Alarm answers only.
    uint8_t bFlag2;
    uint8_t bFlag3;
    uint8_t byReserved4[120];
};
static_assert(sizeof(RecordAnswerEntry) == 728);
static_assert(offsetof(RecordAnswerEntry, iRecordType) == 4);
static_assert(offsetof(RecordAnswerEntry, tBeginTime) == 8);
static_assert(offsetof(RecordAnswerEntry, tEndTime) == 16);
static_assert(offsetof(RecordAnswerEntry, szText1) == 64);
static_assert(offsetof(RecordAnswerEntry, nNumber1) == 320);
static_assert(offsetof(RecordAnswerEntry, iStreamType) == 328);
static_assert(offsetof(RecordAnswerEntry, nNumber2) == 336);
static_assert(offsetof(RecordAnswerEntry, szFileName) == 344);
static_assert(offsetof(RecordAnswerEntry, szText2) == 408);
static_assert(offsetof(RecordAnswerEntry, iFileKey) == 472);
static_assert(offsetof(RecordAnswerEntry, bFlag1) == 541);
static_assert(offsetof(RecordAnswerEntry, szDeviceId) == 542);
static_assert(offsetof(RecordAnswerEntry, bFlag2) == 606);
static_assert(offsetof(RecordAnswerEntry, bFlag3) == 607);

template <int32_t Entries>
struct RecordAnswerOf
{
    static constexpr int32_t Capacity = Entries;

    RecordAnswerHeader struHeader;
    RecordAnswerEntry struEntries[Entries];
};

/// For an alarm query, and for the first page of a record query.
using RecordAnswer = RecordAnswerOf<5000>;
static_assert(sizeof(RecordAnswer) == 3640160);
static_assert(offsetof(RecordAnswer, struEntries) == 160);

/// For each later page.
using RecordAnswerPage = RecordAnswerOf<1000>;
static_assert(sizeof(RecordAnswerPage) == 728160);

struct MonthQueryRecord
{
    char szChannelId[64];
    int32_t iRecordSource;
    int32_t iYear;
    int32_t iMonth; ///< 1 to 12.
    uint8_t byReserved[332];
};
static_assert(sizeof(MonthQueryRecord) == 408);
static_assert(offsetof(MonthQueryRecord, iRecordSource) == 64);
static_assert(offsetof(MonthQueryRecord, iYear) == 68);
static_assert(offsetof(MonthQueryRecord, iMonth) == 72);

struct RecordDeleteRecord
{
    char szChannelId[64];
    char szRecordInfo[1024];
};
static_assert(sizeof(RecordDeleteRecord) == 1088);
static_assert(offsetof(RecordDeleteRecord, szRecordInfo) == 64);

struct FileAddressRecord
{
    char szDeviceId[64];
    int64_t tBeginOffset;
    int64_t tEndOffset;
    int32_t iRecordSource;
    char szFileName[64];
    uint8_t byReserved1[4];
    int64_t nFileKey;
    char szOffsets[64]; ///< The two offsets as a text: "30-300".
    char szText1[256];
    uint8_t byReserved2[272];
};
static_assert(sizeof(FileAddressRecord) == 752);
static_assert(offsetof(FileAddressRecord, tBeginOffset) == 64);
static_assert(offsetof(FileAddressRecord, tEndOffset) == 72);
static_assert(offsetof(FileAddressRecord, iRecordSource) == 80);
static_assert(offsetof(FileAddressRecord, szFileName) == 84);
static_assert(offsetof(FileAddressRecord, nFileKey) == 152);
static_assert(offsetof(FileAddressRecord, szOffsets) == 160);
static_assert(offsetof(FileAddressRecord, szText1) == 224);

constexpr size_t ZORVA_MONTH_DAYS = 31;
constexpr size_t ZORVA_FILE_ADDRESS_SIZE = 1793;

// The two results by which the platform says that it has no such file.
constexpr int32_t ZORVA_FILE_ABSENT_1 = 110137;
constexpr int32_t ZORVA_FILE_ABSENT_2 = 112214;

extern "C"
{
/// `pAnswer` is a zeroed `RecordAnswerOf` of `iAnswerSize` bytes.
int32_t ZORVA_QueryRecord(int32_t iSdkHandle, const RecordQueryRecord* pQuery, void* pAnswer, int32_t iAnswerSize);
int32_t ZORVA_QueryAlarmRecord(int32_t iSdkHandle, const AlarmQueryRecord* pQuery, void* pAnswer, int32_t iAnswerSize);
/// `pDays` has room for `ZORVA_MONTH_DAYS` values.
int32_t ZORVA_QueryRecordDate(int32_t iSdkHandle, const MonthQueryRecord* pQuery, int32_t* pDays);
int32_t ZORVA_DeleteRecord(int32_t iSdkHandle, const RecordDeleteRecord* pRecord);
/// `szAddress` has room for `ZORVA_FILE_ADDRESS_SIZE` bytes.
int32_t ZORVA_GetRecordUrlByFile(int32_t iSdkHandle, const FileAddressRecord* pFile, char* szAddress);
}
