#include "Playback/RecordLists.h"

#include "Frame/Bounds.h"
#include "Frame/FileRequest.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

/// Stands for a file while it is merged, so that each range is copied once, at the end.
struct Segment
{
    int64_t tBeginTime;
    int64_t tEndTime;
    size_t nHash; ///< Of the merge key, so that names are compared only where the hashes agree.
    const RecordFileInfo* pFile;
    int32_t iFileKey;
    bool bDst;
};

bool SameMergeKey(const Segment& left, const Segment& right)
{
    return left.nHash == right.nHash && left.iFileKey == right.iFileKey && left.bDst == right.bDst &&
           left.pFile->strFileName == right.pFile->strFileName;
}

/// By file key, then name in byte order, then daylight saving, false first.
bool MergeKeyLess(const Segment& left, const Segment& right)
{
    if (left.iFileKey != right.iFileKey)
    {
        return left.iFileKey < right.iFileKey;
    }
    const int iNames = left.pFile->strFileName.compare(right.pFile->strFileName);
    return iNames != 0 ? iNames < 0 : left.bDst < right.bDst;
}

std::vector<Segment> CollectSegments(const RecordFileSet& struSet, const std::function<bool(int64_t)>& isDst)
{
    constexpr size_t KeyStep = static_cast<size_t>(0x9E3779B97F4A7C15);
    size_t nFiles = 0;
    for (const ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        nFiles += struChannel.vecVeskRecFiles.size();
    }
    std::vector<Segment> vecSegments;
    vecSegments.reserve(nFiles);
    for (const ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        for (const RecordFileInfo& struFile : struChannel.vecVeskRecFiles)
        {
            if (!IsSkipped(struFile) && (struFile.tBeginTime != 0 || struFile.tEndTime != 0))
            {
                const bool bDst = isDst(struFile.tBeginTime);
                const size_t nKey = static_cast<size_t>(static_cast<uint32_t>(struFile.iFileKey)) * 2 + (bDst ? 1 : 0);
                const size_t nHash = std::hash<std::string_view>()(struFile.strFileName) + nKey * KeyStep;
                vecSegments.push_back(
                    {struFile.tBeginTime, struFile.tEndTime, nHash, &struFile, struFile.iFileKey, bDst});
            }
        }
    }
    return vecSegments;
}

/// The ranges that a later segment may still join, by merge key. Segments come by begin, so a range that ends before
/// the latest begin is finished: it is dropped when the table fills, which keeps the table as small as the number of
/// ranges that overlap one another.
class COpenRanges
{
public:
    static constexpr size_t None = SIZE_MAX;

    /// The slot of the open range with the segment's merge key, or the free slot where that range would go.
    size_t SlotOf(const std::vector<Segment>& vecRanges, const Segment& segment) const
    {
        const size_t nMask = m_vecSlots.size() - 1;
        size_t nSlot = segment.nHash & nMask;
        while (m_vecSlots[nSlot] != FreeSlot && !SameMergeKey(vecRanges[m_vecSlots[nSlot] - 1], segment))
        {
            nSlot = (nSlot + 1) & nMask;
        }
        return nSlot;
    }

    /// The index of the range in that slot, or `None`.
    size_t RangeIn(size_t nSlot) const { return m_vecSlots[nSlot] != FreeSlot ? m_vecSlots[nSlot] - 1 : None; }

    /// Opens the range at that index in the slot of its merge key, in place of the range that had it.
    void Open(const std::vector<Segment>& vecRanges, size_t nSlot, size_t nRange)
    {
        if (m_vecSlots[nSlot] == FreeSlot && 2 * ++m_nFilled > m_vecSlots.size())
        {
            DropFinished(vecRanges, vecRanges[nRange].tBeginTime);
            nSlot = SlotOf(vecRanges, vecRanges[nRange]);
        }
        m_vecSlots[nSlot] = nRange + 1;
    }

private:
    static constexpr size_t FreeSlot = 0; ///< A slot holds 1 + the index of its range.
    static constexpr size_t LeastSlots = 64;

    /// Keeps the ranges that a segment beginning at that time can join, with room for one more and as many again.
    void DropFinished(const std::vector<Segment>& vecRanges, int64_t tBeginTime)
    {
        std::vector<size_t> vecKept;
        for (const size_t nEntry : m_vecSlots)
        {
            if (nEntry != FreeSlot && vecRanges[nEntry - 1].tEndTime >= tBeginTime)
            {
                vecKept.push_back(nEntry);
            }
        }
        m_nFilled = vecKept.size() + 1;
        size_t nSlots = LeastSlots;
        while (nSlots < 4 * m_nFilled)
        {
            nSlots *= 2;
        }
        m_vecSlots.assign(nSlots, FreeSlot);
        for (const size_t nEntry : vecKept)
        {
            m_vecSlots[SlotOf(vecRanges, vecRanges[nEntry - 1])] = nEntry;
        }
    }

    std::vector<size_t> m_vecSlots = std::vector<size_t>(LeastSlots, FreeSlot);
    size_t m_nFilled = 0;
};

/// Walks the segments by begin, those with equal begins in their order, and joins each to the open range of its merge
/// key when it begins within it. The ranges, which take the place of the segments, come out by begin.
void JoinSegments(std::vector<Segment>& vecSegments)
{
    const auto byBegin = [](const Segment& left, const Segment& right) { return left.tBeginTime < right.tBeginTime; };
    if (!std::is_sorted(vecSegments.begin(), vecSegments.end(), byBegin))
    {
        std::stable_sort(vecSegments.begin(), vecSegments.end(), byBegin);
    }
    COpenRanges openRanges;
    size_t nRanges = 0;
    for (const Segment& segment : vecSegments)
    {
        const size_t nSlot = openRanges.SlotOf(vecSegments, segment);
        const size_t nOpen = openRanges.RangeIn(nSlot);
        if (nOpen != COpenRanges::None && segment.tBeginTime <= vecSegments[nOpen].tEndTime)
        {
            vecSegments[nOpen].tEndTime = std::max(vecSegments[nOpen].tEndTime, segment.tEndTime);
        }
        else
        {
            vecSegments[nRanges] = segment;
            openRanges.Open(vecSegments, nSlot, nRanges++);
        }
    }
    vecSegments.resize(nRanges);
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

/// Below `iLimit`, the file that ends last among those that begin before the current one. One that begins in the same
/// second holds nothing earlier that is still to be shown: the current one shows that second on.
std::optional<Step> StepBackward(const Files& vecFiles, int32_t iLimit, const RecordFileInfo* pCurrent)
{
    std::optional<int32_t> iChosen;
    const RecordFileInfo* pOverlap = nullptr;
    for (int32_t i = std::min(iLimit, SizeOf(vecFiles)) - 1; i >= 0; --i)
    {
        const RecordFileInfo& struFile = At(vecFiles, i);
        if (IsSkipped(struFile) || (pCurrent != nullptr && struFile.tBeginTime >= pCurrent->tBeginTime))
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
            }
            return struParam;
        }
    }
    return std::nullopt;
}

} // namespace

MergedRanges MergeRecordFiles(const RecordFileSet& struSet, const std::function<bool(int64_t)>& isDst)
{
    std::vector<Segment> vecRanges = CollectSegments(struSet, isDst);
    JoinSegments(vecRanges);

    // Ranges with equal begins go by merge key. Only these compare names.
    for (auto itFirst = vecRanges.begin(); itFirst != vecRanges.end();)
    {
        const auto itLast =
            std::find_if(itFirst + 1, vecRanges.end(),
                         [&](const Segment& segment) { return segment.tBeginTime != itFirst->tBeginTime; });
        if (itLast - itFirst > 1)
        {
            std::stable_sort(itFirst, itLast, MergeKeyLess);
        }
        itFirst = itLast;
    }

    MergedRanges vecMerged;
    vecMerged.reserve(vecRanges.size());
    for (const Segment& range : vecRanges)
    {
        vecMerged.emplace_back(*range.pFile).tEndTime = range.tEndTime;
    }
    return vecMerged;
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
    // An open far end is the farthest that the entry's files reach, so that no start ends before it plays: of files
    // that overlap, the one that begins last need not end last, and a set that was not sorted may begin with any file.
    if (struRequest.bBackPlay != 0)
    {
        const auto earlierBegin = [](const RecordFileInfo& a, const RecordFileInfo& b)
        { return a.tBeginTime < b.tBeginTime; };
        struParam.tBeginTime = struRequest.tBeginTime != 0
                                   ? struRequest.tBeginTime
                                   : std::min_element(vecFiles.begin(), vecFiles.end(), earlierBegin)->tBeginTime;
        struParam.tEndTime = struRequest.tPlayTime;
    }
    else
    {
        struParam.tBeginTime = struRequest.tPlayTime;
        const auto latestEnd = [](const RecordFileInfo& a, const RecordFileInfo& b) { return a.tEndTime < b.tEndTime; };
        struParam.tEndTime = struRequest.tEndTime != 0
                                 ? struRequest.tEndTime
                                 : std::max_element(vecFiles.begin(), vecFiles.end(), latestEnd)->tEndTime;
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
