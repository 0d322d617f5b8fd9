#pragma once

// Reading the analysis library's answers to an intelligent search.

#include <Kelvane/RecordQuery.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

struct IvsStartResult
{
    std::string strTaskId;
    std::string strAnswerText;
};

struct IvsFrameInfo
{
    std::string strFrameText;
    int32_t iRows = 0;
    int32_t iColumns = 0;
    std::vector<uint32_t> lstRowMasks1;
    std::vector<uint32_t> lstRowMasks2;
    std::vector<uint32_t> lstRowMasks3;
};

struct IvsFrameBatch
{
    std::vector<IvsFrameInfo> vecFrames;
    size_t iCount = 0; ///< The frames of the last delivery, should one call make several.
};

/// Has room for either answer, so that one of the wrong type does no harm.
struct IvsAnswers
{
    IvsStartResult struStart;
    IvsFrameBatch struBatch;
};

/// The collector of both calls. Its user pointer is an `IvsAnswers`.
void CommonIvsCallback(int32_t iType, const void* pData, int64_t nValue, void* pUser);

/// Whether one of the frame's lists of masks has a bit set in a cell of the search's region.
bool TouchesRegion(const IvsFrameInfo& struFrame, const std::vector<uint32_t>& lstRowMasks,
                   const IvsRecordQueryParam& struParam);

} // namespace Kelvane
