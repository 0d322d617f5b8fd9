#include "Download/FileWalk.h"

#include "Frame/FileRequest.h"
#include "Frame/HostTime.h"

#include <algorithm>

namespace Kelvane
{
namespace
{

bool MeetsRange(const RecordFileInfo& struFile, int64_t tBegin, int64_t tEnd)
{
    const bool bHoldsBegin = struFile.tBeginTime < tBegin && tBegin < struFile.tEndTime;
    const bool bBeginsInside = tBegin <= struFile.tBeginTime && struFile.tBeginTime < tEnd;
    const bool bBeginsAtMoment = tBegin == tEnd && tBegin == struFile.tBeginTime;
    return bHoldsBegin || bBeginsInside || bBeginsAtMoment;
}

bool CanFollow(const RecordFileInfo& struFile, int64_t tBegin, int64_t tEnd)
{
    const bool bHoldsBegin = struFile.tBeginTime <= tBegin && tBegin < struFile.tEndTime;
    const bool bHoldsEnd = struFile.tBeginTime < tEnd && tEnd <= struFile.tEndTime;
    const bool bLiesInside = tBegin < struFile.tBeginTime && struFile.tEndTime < tEnd;
    return !struFile.strFileName.empty() && (bHoldsBegin || bHoldsEnd || bLiesInside);
}

/// The first file from `nFrom` on that meets the range, from its own begin to the earlier of the two ends.
std::optional<PlaybackFileParam> FindFile(const std::vector<RecordFileInfo>& vecFiles, size_t nFrom, int64_t tBegin,
                                          int64_t tEnd, bool (*pfnMeets)(const RecordFileInfo&, int64_t, int64_t))
{
    for (size_t i = nFrom; i < vecFiles.size(); ++i)
    {
        const RecordFileInfo& struFile = vecFiles[i];
        // A file that ends before it begins holds nothing to ask for: passed over like a skipped one.
        if (!IsSkipped(struFile) && !IsReversed(struFile.tBeginTime, struFile.tEndTime) &&
            pfnMeets(struFile, tBegin, tEnd))
        {
            PlaybackFileParam struParam = MakeFileParam(struFile);
            struParam.iFileIndex = static_cast<int32_t>(i);
            struParam.tBeginTime = struFile.tBeginTime;
            struParam.tEndTime = std::min(struFile.tEndTime, tEnd);
            return struParam;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PlaybackFileParam> FirstDownloadFile(const std::vector<RecordFileInfo>& vecFiles, int64_t tBeginTime,
                                                   int64_t tEndTime)
{
    std::optional<PlaybackFileParam> struFirst = FindFile(vecFiles, 0, tBeginTime, tEndTime, MeetsRange);
    if (struFirst)
    {
        struFirst->tBeginTime = tBeginTime;
    }
    return struFirst;
}

std::optional<PlaybackFileParam> NextDownloadFile(const std::vector<RecordFileInfo>& vecFiles, int32_t iCurrentIndex,
                                                  int64_t tEndTime)
{
    const auto nCurrent = static_cast<size_t>(iCurrentIndex);
    if (nCurrent >= vecFiles.size() || vecFiles[nCurrent].tEndTime >= tEndTime)
    {
        return std::nullopt;
    }
    const int64_t tReached = vecFiles[nCurrent].tEndTime;
    std::optional<PlaybackFileParam> struNext = FindFile(vecFiles, nCurrent + 1, tReached, tEndTime, CanFollow);
    if (!struNext)
    {
        return std::nullopt;
    }
    struNext->tBeginTime = std::max(struNext->tBeginTime, tReached);
    return struNext->tBeginTime > 0 && struNext->tEndTime > 0 ? struNext : std::nullopt;
}

} // namespace Kelvane
