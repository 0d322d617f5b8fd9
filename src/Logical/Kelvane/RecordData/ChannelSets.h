#pragma once

// Filing, sorting, merging and filtering the records of one channel set.

#include <Kelvane/RecordQuery.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kelvane
{

/// The set of a channel that has answered. An answer with neither a failure nor a record has the result `NoRecord`.
ChannelRecordFiles MakeAnsweredSet(const std::string& strChannelId, int32_t iResult,
                                   std::vector<RecordFileInfo> vecFiles);

/// Also sets the latest end. Records that begin together keep their order.
void SortRecordsByBeginTime(ChannelRecordFiles& struChannel);

/// Whether the range that was searched for the set lies within the given one.
bool WasSearchedWithin(const ChannelRecordFiles& struChannel, int64_t tBeginTime, int64_t tEndTime);

/// Merges the new records into the cached ones: one with a known begin, stream type and record type replaces the
/// first such record unless it repeats one of them, and any other joins them. The records stay sorted by begin, and
/// those that begin together keep their order, the new after the cached. A cached set that found no record takes the
/// new ones and is then answered.
/// False, with nothing changed, unless the new set has records, both are of one channel and the cached range holds
/// the new.
bool UnionRecordSets(ChannelRecordFiles& struCached, const ChannelRecordFiles& struNew);

/// The set without the records that the filters remove; nothing when they remove none.
std::optional<ChannelRecordFiles> FilterRecords(const ChannelRecordFiles& struChannel, int32_t iRecordTypeFilter,
                                                const std::map<int32_t, bool>& mapAlarmTypeFilter);

} // namespace Kelvane
