#pragma once

// The video-synopsis queries of the analysis library, Sondar.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

struct SynopsisQueryRecord
{
    char szChannelId[64];
    int64_t tBeginTime;
    int64_t tEndTime;
};
static_assert(sizeof(SynopsisQueryRecord) == 80);
static_assert(offsetof(SynopsisQueryRecord, szChannelId) == 0);
static_assert(offsetof(SynopsisQueryRecord, tBeginTime) == 64);
static_assert(offsetof(SynopsisQueryRecord, tEndTime) == 72);

struct SynopsisSection
{
    int64_t tBeginTime;
    int64_t tEndTime;
};
static_assert(sizeof(SynopsisSection) == 16);
static_assert(offsetof(SynopsisSection, tBeginTime) == 0);
static_assert(offsetof(SynopsisSection, tEndTime) == 8);

struct SynopsisSectionAnswer
{
    uint32_t iCount;
    uint8_t byReserved[4];
    SynopsisSection struSections[5000];
};
static_assert(sizeof(SynopsisSectionAnswer) == 80008);
static_assert(offsetof(SynopsisSectionAnswer, iCount) == 0);
static_assert(offsetof(SynopsisSectionAnswer, struSections) == 8);

struct SynopsisSummaryEntry
{
    int64_t nValue1;
    int64_t nValue2;
    int32_t iCount;
    uint8_t byReserved[4];
    const int64_t* pValues;
};
static_assert(sizeof(SynopsisSummaryEntry) == 32);
static_assert(offsetof(SynopsisSummaryEntry, nValue1) == 0);
static_assert(offsetof(SynopsisSummaryEntry, nValue2) == 8);
static_assert(offsetof(SynopsisSummaryEntry, iCount) == 16);
static_assert(offsetof(SynopsisSummaryEntry, pValues) == 24);

/// The collector type whose data is a `SynopsisSummaryList`.
constexpr int32_t ZORVA_SYNOPSIS_SUMMARY_LIST = 3089;

struct SynopsisSummaryList
{
    uint32_t iCount;
    uint8_t byReserved[4];
    const SynopsisSummaryEntry* pEntries;
};
static_assert(sizeof(SynopsisSummaryList) == 16);
static_assert(offsetof(SynopsisSummaryList, iCount) == 0);
static_assert(offsetof(SynopsisSummaryList, pEntries) == 8);

extern "C"
{
int32_t ZORVA_GetAbstractAnalysisTimeSec(int32_t iSdkHandle, const SynopsisQueryRecord* pQuery,
                                         SynopsisSectionAnswer* pAnswer, int32_t iAnswerSize);
int32_t ZORVA_GetAbstractSummaryInfo(int32_t iSdkHandle, const SynopsisQueryRecord* pQuery, ZORVA_Collector pfnCollect,
                                     void* pUser);
}
