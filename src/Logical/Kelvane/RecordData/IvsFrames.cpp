/*
 * Copies what the analysis library hands to its callback into strings and vectors that outlive the
 * call, and tests copied frames against a search's region. CommonIvsCallback picks the reader by
 * the type of the data, and both readers fill parts of one IvsAnswers. TouchesRegion later builds
 * a mask from each region row, in the bit order of the frame's own masks, so that one AND compares
 * a whole row.
 */
#include "RecordData/IvsFrames.h"

#include "Frame/Bounds.h"
#include "Frame/Callback.h"
#include "Frame/Text.h"

#include <ZORVA/SmartAnalyze.h>

namespace Kelvane
{
namespace
{

// Bit 21 is the first column, and each later column takes the next lower bit.
constexpr uint32_t FirstColumnBit = 0x200000;

/// No row beyond the grid is ever tested.
std::vector<uint32_t> ReadMasks(const uint32_t* pMasks, int32_t iCount)
{
    const CBoundedArray masks(pMasks, iCount, IvsGridSize);
    return {masks.begin(), masks.end()};
}

void ParseIvsFrames(const SmartAnalyzeBatch& struData, IvsAnswers& struAnswers)
{
    IvsFrameBatch& struBatch = struAnswers.struBatch;
    const CBoundedArray frames(struData.pFrames, struData.iCount);
    // Overwritten by each delivery while the frames add up: deliveries of three and then two leave
    // five frames and a count of 2.
    struBatch.iCount = frames.size();
    for (const SmartAnalyzeFrame& struFrame : frames)
    {
        struBatch.vecFrames.push_back({ReadText(struFrame.szFrameText), struFrame.iRows, struFrame.iColumns,
                                       ReadMasks(struFrame.pRowMasks1, struFrame.iMaskCount1),
                                       ReadMasks(struFrame.pRowMasks2, struFrame.iMaskCount2),
                                       ReadMasks(struFrame.pRowMasks3, struFrame.iMaskCount3)});
    }
}

void ReadStartAnswer(const SmartAnalyzeStartAnswer& struData, IvsAnswers& struAnswers)
{
    struAnswers.struStart = {ReadText(struData.szTaskId), ReadText(struData.szAnswerText)};
}

/// The marked cells among the first columns of a row, as a mask.
uint32_t MaskOfRow(const uint8_t (&byCells)[IvsGridSize], int32_t iColumns)
{
    uint32_t iMask = 0;
    uint32_t iBit = FirstColumnBit;
    for (const uint8_t byCell : FirstItems(byCells, iColumns))
    {
        iMask |= byCell != 0 ? iBit : 0;
        // Marks in the first and third columns give 0x200000 | 0x080000 = 0x280000. After 22
        // columns the bit is zero, so further cells add nothing.
        iBit >>= 1;
    }
    return iMask;
}

} // namespace

void CommonIvsCallback(int32_t iType, const void* pData, int64_t, void* pUser)
{
    // Data of any other type is ignored and leaves the answers as they were.
    if (iType == ZORVA_SmartAnalyzeData::StartAnswer)
    {
        GuardCollector<SmartAnalyzeStartAnswer, IvsAnswers>(pData, pUser, ReadStartAnswer);
    }
    else if (iType == ZORVA_SmartAnalyzeData::Batch)
    {
        GuardCollector<SmartAnalyzeBatch, IvsAnswers>(pData, pUser, ParseIvsFrames);
    }
}

bool TouchesRegion(const IvsFrameInfo& struFrame, const std::vector<uint32_t>& lstRowMasks,
                   const IvsRecordQueryParam& struParam)
{
    // The row count that a frame states may exceed the masks it brought. The smaller number is
    // used, so neither the region nor the list is read past its end.
    const size_t nRows = std::min(FirstItems(struParam.byRegion, struFrame.iRows).size(), lstRowMasks.size());
    for (size_t nRow = 0; nRow < nRows; ++nRow)
    {
        if ((lstRowMasks[nRow] & MaskOfRow(struParam.byRegion[nRow], struFrame.iColumns)) != 0)
        {
            return true;
        }
    }
    return false;
}

} // namespace Kelvane
