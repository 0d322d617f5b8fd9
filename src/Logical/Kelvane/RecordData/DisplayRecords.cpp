/*
 * Turns a shared set of channel records into what a timeline draws: records with their shown
 * begins, and joined segments. One visitor walks the records channel by channel and works out each
 * shown begin. AppendRecords copies the records from it, while GetDisplaySegments gathers their
 * ranges from it once and has them sorted and joined. The two segment searches then look through
 * that joined list and rely on its order.
 */
#include "RecordData/DisplayRecords.h"

#include "Frame/Bounds.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Kelvane
{
namespace
{

bool FollowsAfterOneSecond(const RecordFileInfo& struPrevious, const RecordFileInfo& struFile)
{
    // A record that begins at 101 follows one that ended at 100; a begin of 100 or 102 does not
    // count.
    return struFile.tEndTime != struPrevious.tEndTime &&
           SaturatingSubtract(struFile.tBeginTime, struPrevious.tEndTime) == 1;
}

/// Calls `visit(record, begin)` for each record, with the begin that it is shown with.
template <class TVisitor>
void VisitAsShown(const SharedFileSet& struSet, TVisitor visit)
{
    const bool bCloseGaps = struSet.struHead.iRecordSource == RecordSource::Center;
    for (const SharedChannel& pChannel : struSet.vecChannels)
    {
        // Starts as null for each channel, so a gap is never closed between records of two
        // channels.
        const RecordFileInfo* pPrevious = nullptr;
        for (const RecordFileInfo& struFile : pChannel->vecVeskRecFiles)
        {
            const bool bClosed = bCloseGaps && pPrevious != nullptr && FollowsAfterOneSecond(*pPrevious, struFile);
            // Only the shown begin moves: after 10 to 20, a record of 21 to 30 is shown as 20 to
            // 30, and the stored one is unchanged.
            visit(struFile, bClosed ? pPrevious->tEndTime : struFile.tBeginTime);
            pPrevious = &struFile;
        }
    }
}

auto FirstAfter(const std::vector<RecordedSegment>& vecSegments, int64_t tTime)
{
    // The search halves the list, so the begins must ascend, as MergeTimeSegments leaves them.
    return std::partition_point(vecSegments.begin(), vecSegments.end(),
                                [tTime](const RecordedSegment& segment) { return segment.first <= tTime; });
}

} // namespace

std::vector<RecordedSegment> MergeTimeSegments(std::vector<RecordedSegment> vecSegments)
{
    std::sort(vecSegments.begin(), vecSegments.end());
    std::vector<RecordedSegment> vecJoined;
    for (const auto& [tBegin, tEnd] : vecSegments)
    {
        // With 10 to 20, 21 to 30 and 32 to 40, the first two become 10 to 30 and the third stays
        // apart. The saturating sum keeps an end at the largest value from overflowing.
        if (!vecJoined.empty() && tBegin <= SaturatingAdd(vecJoined.back().second, 1))
        {
            // The larger end is kept, as a segment may lie inside the one before it: 20 to 30 must
            // not shorten 10 to 50.
            vecJoined.back().second = std::max(vecJoined.back().second, tEnd);
        }
        else
        {
            vecJoined.emplace_back(tBegin, tEnd);
        }
    }
    return vecJoined;
}

CDisplayRecords::CDisplayRecords(SharedFileSet struSet) : m_struSet(std::move(struSet))
{
}

void CDisplayRecords::AppendRecords(std::vector<RecordFileInfo>& vecFiles) const
{
    VisitAsShown(m_struSet, [&](const RecordFileInfo& struFile, int64_t tBegin)
                 { vecFiles.emplace_back(struFile).tBeginTime = tBegin; });
}

std::optional<RecordedSegment> CDisplayRecords::SegmentBefore(int64_t tTime) const
{
    const std::vector<RecordedSegment>& vecSegments = GetDisplaySegments();
    // Walks back from the last segment that begins by the given time and passes over one that
    // still holds it. With 10 to 20 and 30 to 40, the time 35 gives 10 to 20.
    const auto it = std::find_if(std::make_reverse_iterator(FirstAfter(vecSegments, tTime)), vecSegments.rend(),
                                 [tTime](const RecordedSegment& segment) { return segment.second < tTime; });
    return it != vecSegments.rend() ? std::optional(*it) : std::nullopt;
}

std::optional<RecordedSegment> CDisplayRecords::SegmentAfter(int64_t tTime) const
{
    const std::vector<RecordedSegment>& vecSegments = GetDisplaySegments();
    const auto it = FirstAfter(vecSegments, tTime);
    return it != vecSegments.end() ? std::optional(*it) : std::nullopt;
}

const std::vector<RecordedSegment>& CDisplayRecords::GetDisplaySegments() const
{
    const auto join = [this]
    {
        std::vector<RecordedSegment> vecShown;
        VisitAsShown(m_struSet, [&](const RecordFileInfo& struFile, int64_t tBegin)
                     { vecShown.emplace_back(tBegin, struFile.tEndTime); });
        m_vecSegments = MergeTimeSegments(std::move(vecShown));
        // Set last: a reader that sees it true also sees the finished segments. Should the joining
        // throw, it stays false and the next call tries again.
        m_bJoined.store(true, std::memory_order_release);
    };
    if (!m_bJoined.load(std::memory_order_acquire))
    {
        std::call_once(m_onceSegments, join);
    }
    return m_vecSegments;
}

} // namespace Kelvane
