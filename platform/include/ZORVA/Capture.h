/*
 * Declares the records and calls that turn a playback's picture into files, as single images or as
 * a local recording. A caller fills a record with its path and values and passes it along with the
 * platform handle and the media-session id; the plainest picture call takes the path directly. The
 * static asserts pin the layouts, so a changed field stops the build before the library can read
 * it at a wrong offset.
 */
#pragma once

// Pictures and local recordings of a playback. Paths are UTF-8, and the library makes no folder.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

struct ConvertToBmpRecord
{
    uint64_t nFrame;
    uint32_t iValues[4];
    char szPath[1024];
};
static_assert(sizeof(ConvertToBmpRecord) == 1048);
static_assert(offsetof(ConvertToBmpRecord, iValues) == 8);
static_assert(offsetof(ConvertToBmpRecord, szPath) == 24);

#pragma pack(push, 4)
// Needs the 4-byte packing: 8 + 20 + 1024 bytes make 1052, which is no multiple of 8. Where a
// 64-bit integer is aligned to 8, the compiler would otherwise append 4 bytes and break the size
// assert.
struct ConvertToJpegRecord
{
    uint64_t nFrame;
    uint32_t iValues[5];
    char szPath[1024];
};
#pragma pack(pop)
static_assert(sizeof(ConvertToJpegRecord) == 1052);
static_assert(offsetof(ConvertToJpegRecord, iValues) == 8);
static_assert(offsetof(ConvertToJpegRecord, szPath) == 28);

// The numbers in the field names do not follow the memory order, so assign by name; a positional
// initializer would mix the values up.
struct LocalRecordItemRecord
{
    char szText[512];
    uint8_t byReserved1[4];
    int32_t iValue2;
    int32_t iValue6;
    int32_t iValue3;
    int32_t iValue4;
    int32_t iValue5;
    uint8_t byReserved2[4];
    int32_t iValue1;
};
static_assert(sizeof(LocalRecordItemRecord) == 544);
static_assert(offsetof(LocalRecordItemRecord, iValue2) == 516);
static_assert(offsetof(LocalRecordItemRecord, iValue6) == 520);
static_assert(offsetof(LocalRecordItemRecord, iValue3) == 524);
static_assert(offsetof(LocalRecordItemRecord, iValue4) == 528);
static_assert(offsetof(LocalRecordItemRecord, iValue5) == 532);
static_assert(offsetof(LocalRecordItemRecord, iValue1) == 540);

// Reserved bytes fill every gap: the item starts at 1164 and its 544 bytes end at 1708, exactly
// where iValue3 begins.
struct StartLocalRecordRecord
{
    char szFilePath[1024];
    uint8_t byReserved1[128];
    int32_t iValue1;
    uint8_t byReserved2[4];
    uint8_t bPrivacyRecover;
    uint8_t bFlag;
    uint8_t byReserved3[2];
    LocalRecordItemRecord struItem;
    uint16_t iValue3;
    uint16_t iValue4;
    uint8_t byReserved4[8];
    int32_t iValue2;
    uint8_t byReserved5[4];
};
static_assert(sizeof(StartLocalRecordRecord) == 1728);
static_assert(offsetof(StartLocalRecordRecord, iValue1) == 1152);
static_assert(offsetof(StartLocalRecordRecord, bPrivacyRecover) == 1160);
static_assert(offsetof(StartLocalRecordRecord, bFlag) == 1161);
static_assert(offsetof(StartLocalRecordRecord, struItem) == 1164);
static_assert(offsetof(StartLocalRecordRecord, iValue3) == 1708);
static_assert(offsetof(StartLocalRecordRecord, iValue4) == 1710);
static_assert(offsetof(StartLocalRecordRecord, iValue2) == 1720);

extern "C"
{
/// Writes the current frame as a picture file.
int32_t ZORVA_Get24BitPictureFile(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iFormat, const char* szPath);
int32_t ZORVA_ConvertToBmpFile(int32_t iSdkHandle, int32_t iMediaSessionId, const ConvertToBmpRecord* pRecord);
int32_t ZORVA_ConvertToJpegFile(int32_t iSdkHandle, int32_t iMediaSessionId, const ConvertToJpegRecord* pRecord);

int32_t ZORVA_StartRecord(int32_t iSdkHandle, int32_t iMediaSessionId, const StartLocalRecordRecord* pRecord);
int32_t ZORVA_StopRecord(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iReserved1, int32_t iReserved2);
}
