#pragma once

// The analysis library's search through analysed frames.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

struct SmartAnalyzeStartRecord
{
    char szChannelId[64];
    char szStartValue[64]; ///< A decimal number.
    int32_t iStartValue2;
    char szStartText1[30];
    char szStartText2[30];
};
static_assert(sizeof(SmartAnalyzeStartRecord) == 192);
static_assert(offsetof(SmartAnalyzeStartRecord, szStartValue) == 64);
static_assert(offsetof(SmartAnalyzeStartRecord, iStartValue2) == 128);
static_assert(offsetof(SmartAnalyzeStartRecord, szStartText1) == 132);
static_assert(offsetof(SmartAnalyzeStartRecord, szStartText2) == 162);

struct SmartAnalyzeFramesRecord
{
    char szChannelId[64];
    int32_t iFramesValue;
    char szTaskId[64];
};
static_assert(sizeof(SmartAnalyzeFramesRecord) == 132);
static_assert(offsetof(SmartAnalyzeFramesRecord, iFramesValue) == 64);
static_assert(offsetof(SmartAnalyzeFramesRecord, szTaskId) == 68);

struct SmartAnalyzeStopRecord
{
    char szChannelId[64];
    char szTaskId[64];
};
static_assert(sizeof(SmartAnalyzeStopRecord) == 128);
static_assert(offsetof(SmartAnalyzeStopRecord, szTaskId) == 64);

struct SmartAnalyzeStartAnswer
{
    char szAnswerText[64];
    char szTaskId[64];
};
static_assert(sizeof(SmartAnalyzeStartAnswer) == 128);
static_assert(offsetof(SmartAnalyzeStartAnswer, szTaskId) == 64);

/// Each list has one mask for each row, in which bit 21 is the first column and bit 0 the last.
struct SmartAnalyzeFrame
{
    char szFrameText[92];
    int32_t iRows;
    int32_t iColumns;
    int32_t iMaskCount1;
    const uint32_t* pRowMasks1;
    int32_t iMaskCount2;
    uint8_t byReserved1[4];
    const uint32_t* pRowMasks2;
    int32_t iMaskCount3;
    uint8_t byReserved2[4];
    const uint32_t* pRowMasks3;
};
static_assert(sizeof(SmartAnalyzeFrame) == 144);
static_assert(offsetof(SmartAnalyzeFrame, iRows) == 92);
static_assert(offsetof(SmartAnalyzeFrame, iColumns) == 96);
static_assert(offsetof(SmartAnalyzeFrame, iMaskCount1) == 100);
static_assert(offsetof(SmartAnalyzeFrame, pRowMasks1) == 104);
static_assert(offsetof(SmartAnalyzeFrame, iMaskCount2) == 112);
static_assert(offsetof(SmartAnalyzeFrame, pRowMasks2) == 120);
static_assert(offsetof(SmartAnalyzeFrame, iMaskCount3) == 128);
static_assert(offsetof(SmartAnalyzeFrame, pRowMasks3) == 136);

struct SmartAnalyzeBatch
{
    int32_t iCount;
    uint8_t byReserved[4];
    const SmartAnalyzeFrame* pFrames;
};
static_assert(sizeof(SmartAnalyzeBatch) == 16);
static_assert(offsetof(SmartAnalyzeBatch, pFrames) == 8);

/// What a collector is handed.
namespace ZORVA_SmartAnalyzeData
{
constexpr int32_t StartAnswer = 23; ///< A `SmartAnalyzeStartAnswer`.
constexpr int32_t Batch = 24;       ///< A `SmartAnalyzeBatch`.
} // namespace ZORVA_SmartAnalyzeData

/// A batch of fewer frames is the last.
constexpr size_t ZORVA_FULL_FRAME_BATCH = 500;

extern "C"
{
int32_t ZORVA_SmartAnalyzeStart(int32_t iSdkHandle, const SmartAnalyzeStartRecord* pRecord, ZORVA_Collector pfnCollect,
                                void* pUser);
/// Hands over the task's next batch.
int32_t ZORVA_SmartAnalyzeGetFrames(int32_t iSdkHandle, const SmartAnalyzeFramesRecord* pRecord,
                                    ZORVA_Collector pfnCollect, void* pUser);
int32_t ZORVA_SmartAnalyzeStop(int32_t iSdkHandle, const SmartAnalyzeStopRecord* pRecord);
}
