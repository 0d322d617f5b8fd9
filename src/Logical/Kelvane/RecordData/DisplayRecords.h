#pragma once

#include "RecordData/RecordLookups.h"

#include <Kelvane/RecordQuery.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace Kelvane
{

/// Sorts segments and joins those that overlap or touch.
std::vector<RecordedSegment> MergeTimeSegments(std::vector<RecordedSegment> vecSegments);

/// A result as a timeline shows it. The gaps between records of central storage are closed as they are read, and the
/// segments are joined when first asked for, so making one costs next to nothing. Several threads may read it at once.
class CDisplayRecords
{
public:
    explicit CDisplayRecords(SharedFileSet struSet = {});

    void AppendRecords(std::vector<RecordFileInfo>& vecFiles) const;
    std::optional<RecordedSegment> SegmentBefore(int64_t tTime) const;
    std::optional<RecordedSegment> SegmentAfter(int64_t tTime) const;

private:
    const std::vector<RecordedSegment>& GetDisplaySegments() const;

    const SharedFileSet m_struSet;
    /// Standard and inline, so that a thread sanitizer sees them: it cannot see into a library that was not built for
    /// it. The atomic spares a reader the call into the library once the segments are joined.
    mutable std::once_flag m_onceSegments;
    mutable std::atomic<bool> m_bJoined{false};
    mutable std::vector<RecordedSegment> m_vecSegments;
};

} // namespace Kelvane
