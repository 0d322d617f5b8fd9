#pragma once

// Tags, which mark moments of a recording.

#include <ZORVA/Base.h>
#include <ZORVA/RowAnswer.h>

#include <cstddef>
#include <cstdint>

struct TagAddRecord
{
    int32_t iTagId;
    uint8_t byReserved1[64];
    char szChannelId[64];
    char szText2[256];
    uint8_t byPadding[4];
    int64_t tTagTime;
    uint8_t byReserved2[8];
    int64_t iValue2;
    int64_t iValue3;
    uint8_t byReserved3[4];
    int32_t iValue4;
    char szText3[256];
    char szText4[1280];
    uint8_t byReserved4[456];
};
static_assert(sizeof(TagAddRecord) == 2424);
static_assert(offsetof(TagAddRecord, iTagId) == 0);
static_assert(offsetof(TagAddRecord, szChannelId) == 68);
static_assert(offsetof(TagAddRecord, szText2) == 132);
static_assert(offsetof(TagAddRecord, tTagTime) == 392);
static_assert(offsetof(TagAddRecord, iValue2) == 408);
static_assert(offsetof(TagAddRecord, iValue3) == 416);
static_assert(offsetof(TagAddRecord, iValue4) == 428);
static_assert(offsetof(TagAddRecord, szText3) == 432);
static_assert(offsetof(TagAddRecord, szText4) == 688);

struct TagQueryRecord
{
    uint8_t byReserved1[20];
    char szChannelId[64];
    char szCondition1[64];
    int32_t iRecordSource;
    int64_t tBeginTime; ///< Both times 0: all time.
    int64_t tEndTime;
    char szCondition2[64];
    uint8_t byReserved2[336];
};
static_assert(sizeof(TagQueryRecord) == 568);
static_assert(offsetof(TagQueryRecord, szChannelId) == 20);
static_assert(offsetof(TagQueryRecord, szCondition1) == 84);
static_assert(offsetof(TagQueryRecord, iRecordSource) == 148);
static_assert(offsetof(TagQueryRecord, tBeginTime) == 152);
static_assert(offsetof(TagQueryRecord, tEndTime) == 160);
static_assert(offsetof(TagQueryRecord, szCondition2) == 168);

struct TagRow
{
    uint8_t byReserved1[64];
    char szText1[64];
    char szText5[256];
    int32_t iTagId;
    int32_t iValue4;
    char szChannelId[64];
    char szText2[256];
    uint8_t byReserved2[8];
    int64_t tTagTime;
    int64_t iValue2;
    int64_t iValue3;
    int64_t iValue1;
    char szText3[256];
    char szText4[1280];
    uint8_t byReserved3[136];
};
static_assert(sizeof(TagRow) == 2424);

using TagQueryAnswer = RowAnswer<TagRow>;
static_assert(offsetof(TagQueryAnswer, iCount) == 64);
// The first row's fields, counted from the start of the answer.
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, szText1) == 136);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, szText5) == 200);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, iTagId) == 456);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, iValue4) == 460);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, szChannelId) == 464);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, szText2) == 528);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, tTagTime) == 792);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, iValue2) == 800);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, iValue3) == 808);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, iValue1) == 816);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, szText3) == 824);
static_assert(sizeof(TagQueryAnswer) + offsetof(TagRow, szText4) == 1080);

/// The bytes of a buffer for a tag id in decimal.
constexpr int32_t ZORVA_TAG_ID_SIZE = 64;
/// Stands between the ids that `ZORVA_DelRecordTag` takes.
constexpr char ZORVA_TAG_ID_SEPARATOR[] = "|";

extern "C"
{
/// Saves a new or a changed tag, and writes its id as decimal text.
int32_t ZORVA_AddRecordTag(int32_t iSdkHandle, const TagAddRecord* pRecord, char* szTagId, int32_t iTagIdSize);
int32_t ZORVA_QueryRecordTag(int32_t iSdkHandle, const TagQueryRecord* pRecord, TagQueryAnswer** ppAnswer,
                             int32_t iReserved);
/// Takes decimal ids: "7|9".
int32_t ZORVA_DelRecordTag(int32_t iSdkHandle, const char* szTagIds, int32_t iReserved);
}
