#pragma once

// Downloads: the library writes the local file, and reports through the callback of the start record.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

/// The codes of the status callback. What the numbered ones mean is not published.
namespace ZORVA_DownloadStatus
{
constexpr int32_t Status80 = 80;
constexpr int32_t Progress = 128;
constexpr int32_t File = 129;
constexpr int32_t Status130 = 130;
constexpr int32_t Status140 = 140;
constexpr int32_t NextFile = 141; ///< A file is complete. The download goes on if the callback names another.
constexpr int32_t Status168 = 168;
constexpr int32_t Status380 = 380;
constexpr int32_t Status381 = 381;
} // namespace ZORVA_DownloadStatus

/// The status value of a download's last progress report.
constexpr int32_t ZORVA_DOWNLOAD_FINISHED = -1;

/// A range of one record file.
struct DownloadFileFields
{
    int32_t iRecordSource;
    uint8_t byReserved[4];
    int64_t tBeginTime;
    int64_t tEndTime;
    char szFileName[64];
    int64_t nFileKey;
    char szTimeText[64];
    char szText1[256];
};
static_assert(sizeof(DownloadFileFields) == 416);
static_assert(offsetof(DownloadFileFields, iRecordSource) == 0);
static_assert(offsetof(DownloadFileFields, tBeginTime) == 8);
static_assert(offsetof(DownloadFileFields, tEndTime) == 16);
static_assert(offsetof(DownloadFileFields, szFileName) == 24);
static_assert(offsetof(DownloadFileFields, nFileKey) == 88);
static_assert(offsetof(DownloadFileFields, szTimeText) == 96);
static_assert(offsetof(DownloadFileFields, szText1) == 160);

struct DownloadStatusRecord
{
    uint8_t byReserved[4];
    int32_t iStatusValue;
    int32_t iSequence;
    char szText[1092];
    uint64_t nDoneBytes;
    uint64_t nTotalBytes;
    char szFilePath[1024];
    int64_t nStateValue;
};
static_assert(sizeof(DownloadStatusRecord) == 2152);
static_assert(offsetof(DownloadStatusRecord, iStatusValue) == 4);
static_assert(offsetof(DownloadStatusRecord, iSequence) == 8);
static_assert(offsetof(DownloadStatusRecord, szText) == 12);
static_assert(offsetof(DownloadStatusRecord, nDoneBytes) == 1104);
static_assert(offsetof(DownloadStatusRecord, nTotalBytes) == 1112);
static_assert(offsetof(DownloadStatusRecord, szFilePath) == 1120);
static_assert(offsetof(DownloadStatusRecord, nStateValue) == 2144);

struct DownloadNextFileRecord
{
    uint8_t byStatus[192];
    DownloadFileFields struFile;
};
static_assert(sizeof(DownloadNextFileRecord) == 608);
static_assert(offsetof(DownloadNextFileRecord, struFile) == 192);

/// Every code brings a status. The answer to `NextFile` is written over the far end of its text.
union DownloadCallbackRecord
{
    DownloadStatusRecord struStatus;
    DownloadNextFileRecord struNextFile;
};

/// With `NextFile`, `iValue` is the download's sequence. May be called before the start has returned.
using ZORVA_DownloadCallback = void (*)(int32_t iCode, uint32_t iValue, DownloadCallbackRecord* pRecord, void* pUser);

/// The head of both start records.
struct DownloadStartHead
{
    ZORVA_DownloadCallback pfnStatus;
    void* pUser;
    char szChannelId[64];
    uint8_t byReserved[56];
    char szDeviceId[56];
};
static_assert(sizeof(DownloadStartHead) == 192);
static_assert(offsetof(DownloadStartHead, pfnStatus) == 0);
static_assert(offsetof(DownloadStartHead, pUser) == 8);
static_assert(offsetof(DownloadStartHead, szChannelId) == 16);
static_assert(offsetof(DownloadStartHead, szDeviceId) == 136);

struct DownloadItemFields
{
    char szItemText[512];
    uint8_t byReserved1[4];
    int32_t iItemValue2;
    int32_t iItemValue6;
    int32_t iItemValue3;
    int32_t iItemValue4;
    int32_t iItemValue5;
    uint8_t byReserved2[4];
    int32_t iItemValue1;
};
static_assert(sizeof(DownloadItemFields) == 544);
static_assert(offsetof(DownloadItemFields, szItemText) == 0);
static_assert(offsetof(DownloadItemFields, iItemValue2) == 516);
static_assert(offsetof(DownloadItemFields, iItemValue6) == 520);
static_assert(offsetof(DownloadItemFields, iItemValue3) == 524);
static_assert(offsetof(DownloadItemFields, iItemValue4) == 528);
static_assert(offsetof(DownloadItemFields, iItemValue5) == 532);
static_assert(offsetof(DownloadItemFields, iItemValue1) == 540);

struct DownloadByTimeStartRecord
{
    DownloadStartHead struHead;
    int32_t iRecordSource;
    int32_t iTimeValue1;
    int32_t iTimeValue2;
    uint8_t byReserved1[4];
    int64_t tBeginTime;
    int64_t tEndTime;
    uint8_t byReserved2[1364];
    char szLocalPath[1024];
    int32_t iFileStorageValue;
    int32_t iParamValue1;
    uint8_t bParamFlag1;
    uint8_t byReserved3[3];
    int64_t nExpectedSize;
    uint8_t byReserved4[244];
    uint8_t bParamFlag2;
    uint8_t byReserved5[3];
    DownloadItemFields struItem;
    uint16_t iParamShort1;
    uint16_t iParamShort2;
    uint8_t byReserved6[596];
    int64_t nParamValue2;
    int32_t iStreamTimeout; ///< Seconds.
    uint8_t byReserved7[4];
};
static_assert(sizeof(DownloadByTimeStartRecord) == 4040);
static_assert(offsetof(DownloadByTimeStartRecord, struHead) == 0);
static_assert(offsetof(DownloadByTimeStartRecord, iRecordSource) == 192);
static_assert(offsetof(DownloadByTimeStartRecord, iTimeValue1) == 196);
static_assert(offsetof(DownloadByTimeStartRecord, iTimeValue2) == 200);
static_assert(offsetof(DownloadByTimeStartRecord, tBeginTime) == 208);
static_assert(offsetof(DownloadByTimeStartRecord, tEndTime) == 216);
static_assert(offsetof(DownloadByTimeStartRecord, szLocalPath) == 1588);
static_assert(offsetof(DownloadByTimeStartRecord, iFileStorageValue) == 2612);
static_assert(offsetof(DownloadByTimeStartRecord, iParamValue1) == 2616);
static_assert(offsetof(DownloadByTimeStartRecord, bParamFlag1) == 2620);
static_assert(offsetof(DownloadByTimeStartRecord, nExpectedSize) == 2624);
static_assert(offsetof(DownloadByTimeStartRecord, bParamFlag2) == 2876);
static_assert(offsetof(DownloadByTimeStartRecord, struItem) == 2880);
static_assert(offsetof(DownloadByTimeStartRecord, iParamShort1) == 3424);
static_assert(offsetof(DownloadByTimeStartRecord, iParamShort2) == 3426);
static_assert(offsetof(DownloadByTimeStartRecord, nParamValue2) == 4024);
static_assert(offsetof(DownloadByTimeStartRecord, iStreamTimeout) == 4032);

struct DownloadByFileStartRecord
{
    DownloadStartHead struHead;
    DownloadFileFields struFile;
    uint8_t byReserved1[1284];
    char szLocalPath[1024];
    int32_t iFileStorageValue;
    int32_t iParamValue1;
    uint8_t bParamFlag1;
    uint8_t byReserved2[3];
    int64_t nExpectedSize;
    uint8_t bParamFlag2;
    uint8_t byReserved3[131];
    DownloadItemFields struItem;
    uint16_t iParamShort1;
    uint16_t iParamShort2;
    uint8_t byReserved4[272];
    char szParamText1[256];
    char szParamText2[256];
    int64_t nParamValue2;
    int32_t iStreamTimeout; ///< Seconds.
    uint8_t byReserved5[4];
};
static_assert(sizeof(DownloadByFileStartRecord) == 4416);
static_assert(offsetof(DownloadByFileStartRecord, struHead) == 0);
static_assert(offsetof(DownloadByFileStartRecord, struFile) == 192);
static_assert(offsetof(DownloadByFileStartRecord, szLocalPath) == 1892);
static_assert(offsetof(DownloadByFileStartRecord, iFileStorageValue) == 2916);
static_assert(offsetof(DownloadByFileStartRecord, iParamValue1) == 2920);
static_assert(offsetof(DownloadByFileStartRecord, bParamFlag1) == 2924);
static_assert(offsetof(DownloadByFileStartRecord, nExpectedSize) == 2928);
static_assert(offsetof(DownloadByFileStartRecord, bParamFlag2) == 2936);
static_assert(offsetof(DownloadByFileStartRecord, struItem) == 3068);
static_assert(offsetof(DownloadByFileStartRecord, iParamShort1) == 3612);
static_assert(offsetof(DownloadByFileStartRecord, iParamShort2) == 3614);
static_assert(offsetof(DownloadByFileStartRecord, szParamText1) == 3888);
static_assert(offsetof(DownloadByFileStartRecord, szParamText2) == 4144);
static_assert(offsetof(DownloadByFileStartRecord, nParamValue2) == 4400);
static_assert(offsetof(DownloadByFileStartRecord, iStreamTimeout) == 4408);

struct DownloadProgressAnswer
{
    int32_t iSequence;
    int32_t iTaskValue1;
    int32_t iDownloadType; ///< 0 by time, 1 by file.
    int32_t iRecordSource;
    int32_t iRecordType;
    int32_t iTaskValue2;
    uint64_t nDoneBytes;
    int64_t nTaskValue3;
    int64_t tBeginTime;
    int64_t tEndTime;
    uint8_t byReserved[4];
    char szChannelId[196];
    int64_t nFileKey;
    char szFileText[64];
    int32_t iTaskValue4;
    int32_t iFileCount;
    char szFilePaths[500][1024];
};
static_assert(sizeof(DownloadProgressAnswer) == 512336);
static_assert(offsetof(DownloadProgressAnswer, iSequence) == 0);
static_assert(offsetof(DownloadProgressAnswer, iTaskValue1) == 4);
static_assert(offsetof(DownloadProgressAnswer, iDownloadType) == 8);
static_assert(offsetof(DownloadProgressAnswer, iRecordSource) == 12);
static_assert(offsetof(DownloadProgressAnswer, iRecordType) == 16);
static_assert(offsetof(DownloadProgressAnswer, iTaskValue2) == 20);
static_assert(offsetof(DownloadProgressAnswer, nDoneBytes) == 24);
static_assert(offsetof(DownloadProgressAnswer, nTaskValue3) == 32);
static_assert(offsetof(DownloadProgressAnswer, tBeginTime) == 40);
static_assert(offsetof(DownloadProgressAnswer, tEndTime) == 48);
static_assert(offsetof(DownloadProgressAnswer, szChannelId) == 60);
static_assert(offsetof(DownloadProgressAnswer, nFileKey) == 256);
static_assert(offsetof(DownloadProgressAnswer, szFileText) == 264);
static_assert(offsetof(DownloadProgressAnswer, iTaskValue4) == 328);
static_assert(offsetof(DownloadProgressAnswer, iFileCount) == 332);
static_assert(offsetof(DownloadProgressAnswer, szFilePaths) == 336);

extern "C"
{
// A download runs when its start has written a sequence above 0.
int32_t ZORVA_StartDownloadRecordByTime(int32_t iSdkHandle, const DownloadByTimeStartRecord* pRecord,
                                        int32_t* pSequence);
int32_t ZORVA_StartDownloadRecordByFile(int32_t iSdkHandle, const DownloadByFileStartRecord* pRecord,
                                        int32_t* pSequence);

int32_t ZORVA_SetDownloadMaxTaskNum(int32_t iSdkHandle, int32_t iMaxTaskNum);
int32_t ZORVA_StopDownloadRecord(int32_t iSdkHandle, int32_t iSequence);
int32_t ZORVA_PauseDownloadRecord(int32_t iSdkHandle, int32_t iSequence);
int32_t ZORVA_ResumeDownloadRecord(int32_t iSdkHandle, int32_t iSequence);
int32_t ZORVA_GetDownloadRecordInfo(int32_t iSdkHandle, int32_t iSequence, DownloadProgressAnswer* pAnswer,
                                    int32_t iAnswerSize);
}
