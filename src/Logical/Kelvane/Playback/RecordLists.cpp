#include "Playback/RecordLists.h"

#include "Frame/Bounds.h"
#include "Frame/FileRequest.h"

#include <algorithm>
#include <tuple>

namespace Kelvane
{
namespace
{

using Files = std::vector<RecordFileInfo>;

template <class T>
int32_t SizeOf(const std::vector<T>& vecItems)
{
    return static_cast<int32_t>(vecItems.size());
}

template <class T>
const T* ItemAt(const std::vector<T>& vecItems, int32_t iIndex)
{
    return iIndex >= 0 && iIndex < SizeOf(vecItems) ? &At(vecItems, iIndex) : nullptr;
}

const Files& FilesOf(const RecordFileSet& struSet, int32_t iSetIndex)
{
    return At(struSet.vecAllRecordFiles, iSetIndex).vecVeskRecFiles;
}

/// Stands for a file while it is sorted and merged, so that each range is copied once, at the end.
struct Segment
{
    int32_t iFileKey;
    bool bDst;
    int64_t tBeginTime;
    int64_t tEndTime;
    const RecordFileInfo* pFile;

    auto MergeKey() const { return std::tie(iFileKey, pFile->strFileName, bDst); }
    auto MergeOrder() const { return std::tie(iFileKey, pFile->strFileName, bDst, tBeginTime); }
};

std::vector<Segment> CollectSegments(const RecordFileSet& struSet, const std::function<bool(int64_t)>& isDst)
{
    std::vector<Segment> vecSegments;
    for (const ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        for (const RecordFileInfo& struFile : struChannel.vecVeskRecFiles)
        {
            if (!IsSkipped(struFile) && (struFile.tBeginTime != 0 || struFile.tEndTime != 0))
            {
                vecSegments.push_back(
                    {struFile.iFileKey, isDst(struFile.tBeginTime), struFile.tBeginTime, struFile.tEndTime, &struFile});
            }
        }
    }
    return vecSegments;
}

std::vector<Segment> JoinSegments(std::vector<Segment> vecSegments)
{
    std::stable_sort(vecSegments.begin(), vecSegments.end(),
                     [](const Segment& left, const Segment& right) { return left.MergeOrder() < right.MergeOrder(); });
    std::vector<Segment> vecJoined;
    for (const Segment& segment : vecSegments)
    {
        if (!vecJoined.empty() && vecJoined.back().MergeKey() == segment.MergeKey() &&
            segment.tBeginTime <= vecJoined.back().tEndTime)
        {
            vecJoined.back().tEndTime = std::max(vecJoined.back().tEndTime, segment.tEndTime);
        }
        else
        {
            vecJoined.push_back(segment);
        }
    }
    return vecJoined;
}

struct Candidate
{
    PlayPosition struPosition;
    int32_t iStreamType;
};

void CollectCandidates(const Files& vecFiles, int32_t iSetIndex, int64_t tPlayTime, int32_t iRecordType,
                       std::vector<Candidate>& vecCandidates)
{
    const bool bAnyType = iRecordType == PlaybackRecordType::Any || iRecordType == PlaybackRecordType::All;
    for (int32_t i = 0; i < SizeOf(vecFiles); ++i)
    {
        if (Covers(At(vecFiles, i), tPlayTime) && (bAnyType || At(vecFiles, i).iRecordType == iRecordType))
        {
            vecCandidates.push_back({{i, iSetIndex}, At(vecFiles, i).iStreamType});
        }
    }
}

/// The first candidate, in the direction of play, that has the stream type asked for or else the lowest one.
Pick Choose(std::vector<Candidate> vecCandidates, const PlaybackByTimeParam& struRequest)
{
    if (vecCandidates.empty())
    {
        return {PickResult::NoTime, {}};
    }
    if (struRequest.bBackPlay != 0)
    {
        std::reverse(vecCandidates.begin(), vecCandidates.end());
    }
    const auto isAskedType = [&](const Candidate& candidate)
    { return candidate.iStreamType == struRequest.iStreamType; };
    const auto isLowerType = [](const Candidate& left, const Candidate& right)
    { return left.iStreamType < right.iStreamType; };
    const auto it = struRequest.iStreamType >= StreamType::Main && struRequest.iStreamType <= StreamType::Third
                        ? std::find_if(vecCandidates.begin(), vecCandidates.end(), isAskedType)
                        : std::min_element(vecCandidates.begin(), vecCandidates.end(), isLowerType);
    return it != vecCandidates.end() ? Pick{PickResult::Found, it->struPosition} : Pick{PickResult::NoStreamType, {}};
}

PlaybackFileParam MakeFileParamAt(const RecordFileSet& struSet, PlayPosition struPosition)
{
    const RecordFileInfo& struFile = At(FilesOf(struSet, struPosition.iCurFileCount), struPosition.iCurFileIndex);
    PlaybackFileParam struParam = MakeFileParam(struFile);
    struParam.iFileIndex = struPosition.iCurFileIndex;
    struParam.iSetIndex = struPosition.iCurFileCount;
    struParam.tBeginTime = struFile.tBeginTime;
    struParam.tEndTime = struFile.tEndTime;
    return struParam;
}

/// A step from the current file, if there is one, within one list of files.
struct Step
{
    int32_t iIndex;
    const RecordFileInfo* pOverlap; ///< A file that the step could go to and that reaches into the current one.
};

/// From `iFirst` upward, the first file that ends after the current one.
std::optional<Step> StepForward(const Files& vecFiles, int32_t iFirst, const RecordFileInfo* pCurrent)
{
    for (int32_t i = iFirst; i < SizeOf(vecFiles); ++i)
    {
        const RecordFileInfo& struFile = At(vecFiles, i);
        if (!IsSkipped(struFile) && (pCurrent == nullptr || struFile.tEndTime > pCurrent->tEndTime))
        {
            return Step{i, pCurrent != nullptr && struFile.tBeginTime <= pCurrent->tEndTime ? &struFile : nullptr};
        }
    }
    return std::nullopt;
}

bool ReachesInFromBefore(const RecordFileInfo& struFile, const RecordFileInfo* pCurrent)
{
    return pCurrent != nullptr && struFile.tBeginTime < pCurrent->tBeginTime &&
           pCurrent->tBeginTime <= struFile.tEndTime;
}

/// Below `iLimit`, the file that ends last among those that do not begin after the current one.
std::optional<Step> StepBackward(const Files& vecFiles, int32_t iLimit, const RecordFileInfo* pCurrent)
{
    std::optional<int32_t> iChosen;
    const RecordFileInfo* pOverlap = nullptr;
    for (int32_t i = std::min(iLimit, SizeOf(vecFiles)) - 1; i >= 0; --i)
    {
        const RecordFileInfo& struFile = At(vecFiles, i);
        if (IsSkipped(struFile) || (pCurrent != nullptr && struFile.tBeginTime > pCurrent->tBeginTime))
        {
            continue;
        }
        if (!iChosen || struFile.tEndTime > At(vecFiles, *iChosen).tEndTime)
        {
            iChosen = i;
        }
        if (pOverlap == nullptr && ReachesInFromBefore(struFile, pCurrent))
        {
            pOverlap = &struFile;
        }
    }
    return iChosen ? std::optional(Step{*iChosen, pOverlap}) : std::nullopt;
}

std::optional<NextRange> FindLaterRange(const MergedRanges& vecRanges, int32_t iIndex)
{
    const RecordFileInfo* pCurrent = ItemAt(vecRanges, iIndex);
    const auto step = StepForward(vecRanges, iIndex + 1, pCurrent);
    if (!step)
    {
        return std::nullopt;
    }
    return NextRange{step->iIndex, step->pOverlap != nullptr ? pCurrent->tEndTime + 1 : 0};
}

std::optional<NextRange> FindEarlierRange(const MergedRanges& vecRanges, int32_t iIndex)
{
    const RecordFileInfo* pCurrent = ItemAt(vecRanges, iIndex);
    const auto step = StepBackward(vecRanges, iIndex, pCurrent);
    if (!step)
    {
        return std::nullopt;
    }
    NextRange struNext{step->iIndex, 0};
    if (pCurrent != nullptr)
    {
        const RecordFileInfo& struRange = At(vecRanges, step->iIndex);
        const bool bOverlap = ReachesInFromBefore(struRange, pCurrent);
        struNext.tPlayTime = SaturatingSubtract(bOverlap ? pCurrent->tBeginTime : struRange.tEndTime, 1);
    }
    return struNext;
}

std::optional<PlaybackFileParam> FindLaterFile(const RecordFileSet& struSet, PlayPosition struPosition,
                                               const PlaybackByTimeParam& struRequest)
{
    const RecordFileInfo* pCurrent = FileAt(struSet, struPosition);
    for (int32_t iSet = struPosition.iCurFileCount; iSet < SizeOf(struSet.vecAllRecordFiles); ++iSet)
    {
        const int32_t iFirst = iSet == struPosition.iCurFileCount ? struPosition.iCurFileIndex + 1 : 0;
        if (const auto step = StepForward(FilesOf(struSet, iSet), iFirst, pCurrent))
        {
            PlaybackFileParam struParam = MakeFileParamAt(struSet, {step->iIndex, iSet});
            if (step->pOverlap != nullptr)
            {
                struParam.tBeginTime = struParam.tPlayTime = pCurrent->tEndTime;
            }
            if (struRequest.iRecordSource != RecordSource::Device)
            {
                struParam.tEndTime = std::min(struParam.tEndTime, struRequest.tEndTime);
            }
            return struParam;
        }
    }
    return std::nullopt;
}

std::optional<PlaybackFileParam> FindEarlierFile(const RecordFileSet& struSet, PlayPosition struPosition)
{
    const RecordFileInfo* pCurrent = FileAt(struSet, struPosition);
    for (int32_t iSet = struPosition.iCurFileCount; iSet >= 0; --iSet)
    {
        const Files& vecFiles = FilesOf(struSet, iSet);
        const int32_t iLimit = iSet == struPosition.iCurFileCount ? struPosition.iCurFileIndex : SizeOf(vecFiles);
        if (const auto step = StepBackward(vecFiles, iLimit, pCurrent))
        {
            PlaybackFileParam struParam = MakeFileParamAt(struSet, {step->iIndex, iSet});
            if (step->pOverlap != nullptr)
            {
                struParam.tEndTime = struParam.tPlayTime = pCurrent->tBeginTime - 1;
                if (struParam.tBeginTime > struParam.tEndTime) // The chosen file begins with the current one.
                {
                    struParam.tBeginTime = step->pOverlap->tBeginTime;
                }
            }
            return struParam;
        }
    }
    return std::nullopt;
}

} // namespace

MergedRanges MergeRecordFiles(const RecordFileSet& struSet, const std::function<bool(int64_t)>& isDst)
{
    std::vector<Segment> vecJoined = JoinSegments(CollectSegments(struSet, isDst));
    std::stable_sort(vecJoined.begin(), vecJoined.end(),
                     [](const Segment& left, const Segment& right) { return left.tBeginTime < right.tBeginTime; });

    MergedRanges vecRanges;
    vecRanges.reserve(vecJoined.size());
    for (const Segment& segment : vecJoined)
    {
        vecRanges.emplace_back(*segment.pFile).tEndTime = segment.tEndTime;
    }
    return vecRanges;
}

bool Covers(const RecordFileInfo& struFile, int64_t tTime)
{
    return !IsSkipped(struFile) && struFile.tBeginTime <= tTime && tTime <= struFile.tEndTime;
}

const RecordFileInfo* FileAt(const RecordFileSet& struSet, PlayPosition struPosition)
{
    const ChannelRecordFiles* pChannel = ItemAt(struSet.vecAllRecordFiles, struPosition.iCurFileCount);
    return pChannel != nullptr ? ItemAt(pChannel->vecVeskRecFiles, struPosition.iCurFileIndex) : nullptr;
}

std::optional<PlayPosition> FindSameFile(const RecordFileSet& struSet, const RecordFileInfo& struFile)
{
    const auto isSame = [&](const RecordFileInfo& struOther)
    {
        return struOther.tBeginTime == struFile.tBeginTime && struOther.tEndTime == struFile.tEndTime &&
               struOther.iStreamType == struFile.iStreamType;
    };
    for (int32_t iSet = 0; iSet < SizeOf(struSet.vecAllRecordFiles); ++iSet)
    {
        const Files& vecFiles = FilesOf(struSet, iSet);
        if (const auto it = std::find_if(vecFiles.begin(), vecFiles.end(), isSame); it != vecFiles.end())
        {
            return PlayPosition{static_cast<int32_t>(it - vecFiles.begin()), iSet};
        }
    }
    return std::nullopt;
}

Pick PickFile(const RecordFileSet& struSet, const PlaybackByTimeParam& struRequest)
{
    std::vector<Candidate> vecCandidates;
    for (int32_t iSet = 0; iSet < SizeOf(struSet.vecAllRecordFiles); ++iSet)
    {
        CollectCandidates(FilesOf(struSet, iSet), iSet, struRequest.tPlayTime, struRequest.iRecordType, vecCandidates);
    }
    return Choose(std::move(vecCandidates), struRequest);
}

Pick PickRange(const MergedRanges& vecRanges, const PlaybackByTimeParam& struRequest)
{
    std::vector<Candidate> vecCandidates;
    CollectCandidates(vecRanges, 0, struRequest.tPlayTime, PlaybackRecordType::Any, vecCandidates);
    return Choose(std::move(vecCandidates), struRequest);
}

PlaybackFileParam MakeFirstFileParam(const RecordFileSet& struSet, PlayPosition struPosition,
                                     const PlaybackByTimeParam& struRequest)
{
    const Files& vecFiles = FilesOf(struSet, struPosition.iCurFileCount);
    PlaybackFileParam struParam = MakeFileParamAt(struSet, struPosition);
    struParam.iStreamType = At(vecFiles, struPosition.iCurFileIndex).iStreamType;
    if (struRequest.bBackPlay != 0)
    {
        struParam.tBeginTime = struRequest.tBeginTime != 0 ? struRequest.tBeginTime : vecFiles.front().tBeginTime;
        struParam.tEndTime = struRequest.tPlayTime;
    }
    else
    {
        struParam.tBeginTime = struRequest.tPlayTime;
        struParam.tEndTime = struRequest.tEndTime != 0 ? struRequest.tEndTime : vecFiles.back().tEndTime;
    }
    return struParam;
}

std::optional<NextRange> FindNextRange(const MergedRanges& vecRanges, int32_t iIndex, bool bBackward)
{
    return bBackward ? FindEarlierRange(vecRanges, iIndex) : FindLaterRange(vecRanges, iIndex);
}

std::optional<PlaybackFileParam> FindNextFile(const RecordFileSet& struSet, PlayPosition struPosition,
                                              const PlaybackByTimeParam& struRequest)
{
    return struRequest.bBackPlay != 0 ? FindEarlierFile(struSet, struPosition)
                                      : FindLaterFile(struSet, struPosition, struRequest);
}

} // namespace Kelvane
