#pragma once

#include "Frame/Log.h"
#include "RecordData/DisplayRecords.h"
#include "RecordData/RecordLookups.h"

#include <Kelvane/RecordQuery.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Kelvane
{

/// The raw, the filtered and the display result of a record data object, with the filters that lead from one to the
/// next. The three share their channel sets, so an answer costs as much as its own records, whatever is cached.
///
/// It has no lock. Its owner holds one exclusively for a change, and shared for what is const.
class CRecordCache
{
public:
    // These change only the raw result.

    /// Everything of the raw result but its channel sets.
    RecordFileSet& RawHead() { return m_struRecordFileSet; }
    /// Whether an answer has been filed since the raw result was last cleared.
    bool HasChannelSets() const { return !m_vecRawChannels.empty(); }
    void ResetRecordFileSet();
    void ReplaceRaw(ChannelRecordFiles struChannel);

    // These file an answer in the raw result, and the other two follow. Each takes the record source that the search
    // asked for.

    void Add(ChannelRecordFiles struChannel, int32_t iAskedSource);
    /// Places the set among the others by its latest end, or over the one that it repeats. Logs for the caller.
    void Append(ChannelRecordFiles struChannel, int32_t iAskedSource, const LogSite& struCaller);
    void Merge(const ChannelRecordFiles& struChannel);

    // These are the operations of IRecordData.

    void Clear();
    void Crop(int64_t tBeginTime, int64_t tEndTime);
    void SetFiltered(SharedFileSet struSet);
    void SetTypeFilter(int32_t iFilter);
    void SetAlarmTypeFilter(const std::map<int32_t, bool>& mapFilter);

    const SharedFileSet& Filtered() const { return m_struFilterRecordFileSet; }
    const CDisplayRecords& Display() const { return *m_struShowRecordFileSet; }

    // These two need no lock.
    int32_t TypeFilter() const { return m_iRecordTypeFilter; }
    bool HasRemovedRecords() const { return m_bRecordRemoved; }

private:
    struct RawChannel
    {
        RawChannel(ChannelRecordFiles struChannel, int32_t iSource);

        /// Whether this set and the cached one hold records of one search, and at least one of them partly failed.
        bool IsPartialRepeatOf(const RawChannel& struCached) const;

        boost::shared_ptr<ChannelRecordFiles> pAll;
        /// What the filters leave of it: `pAll` itself when they remove nothing, and null until they are applied.
        SharedChannel pKept;
        /// The record source that the search asked for, which its chunks may have fallen back from.
        int32_t iAskedSource;
    };

    size_t FirstEndingFrom(int64_t tLatestEndTime) const;
    bool EndsAt(size_t nIndex, int64_t tLatestEndTime) const;
    size_t Insert(size_t nIndex, RawChannel struNew);
    // Each gives the index of the set that now stands for the answer.
    size_t Place(RawChannel struNew, const LogSite& struCaller);
    size_t AppendRepeated(RawChannel& struRaw, RawChannel struNew, const LogSite& struCaller);
    size_t AppendAnswered(RawChannel struNew, const LogSite& struCaller);
    size_t AppendFailed(RawChannel struNew, const LogSite& struCaller);

    void Refilter();
    SharedChannel ApplyFilters(const SharedChannel& pChannel) const;
    void ChooseRecordsByFilter();
    void FixCenterRecordGaps();

    // The raw result. Its channel sets are kept beside it, and its own list stays empty.
    RecordFileSet m_struRecordFileSet;
    std::vector<RawChannel> m_vecRawChannels;

    std::map<int32_t, bool> m_mapAlarmTypeFilter;
    std::atomic<int32_t> m_iRecordTypeFilter{RecordTypeFilter::None};
    SharedFileSet m_struFilterRecordFileSet;
    std::atomic<bool> m_bRecordRemoved{false};
    /// Never empty. It cannot be assigned, so each change makes it anew.
    std::optional<CDisplayRecords> m_struShowRecordFileSet{std::in_place};
};

} // namespace Kelvane
