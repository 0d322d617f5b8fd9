#pragma once

// A search result whose channel sets are shared, and what can be looked up in it. Each lookup does what IRecordData
// says of the operation that calls it.

#include <Kelvane/RecordFile.h>

#include <boost/smart_ptr/shared_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kelvane
{

using SharedChannel = boost::shared_ptr<const ChannelRecordFiles>;

/// A `RecordFileSet` that is copied without copying a record.
struct SharedFileSet
{
    RecordFileSet struHead; ///< Everything but the channel sets: its own list stays empty.
    std::vector<SharedChannel> vecChannels;
};

SharedFileSet ShareFileSet(RecordFileSet struSet);

/// A record, in the channel set that holds it.
struct FoundRecord
{
    const ChannelRecordFiles* pChannel;
    const RecordFileInfo* pFile;
};

/// The first record for which `matches(record)` holds.
template <class TPredicate>
std::optional<FoundRecord> FindRecord(const SharedFileSet& struSet, TPredicate matches)
{
    for (const SharedChannel& pChannel : struSet.vecChannels)
    {
        for (const RecordFileInfo& struFile : pChannel->vecVeskRecFiles)
        {
            if (matches(struFile))
            {
                return FoundRecord{pChannel.get(), &struFile};
            }
        }
    }
    return std::nullopt;
}

/// The first record that shares a second with the range, by the lower 32 bits of its times, and is of the stream type
/// if one is given.
std::optional<FoundRecord> FindRecordInRange(const SharedFileSet& struSet, uint32_t tBeginTime, uint32_t tEndTime,
                                             std::optional<uint32_t> iStreamType = std::nullopt);

/// The record whose begin is nearest to the time, or with `bBefore` whose end is nearest without being after it.
std::optional<FoundRecord> FindNearestRecord(const SharedFileSet& struSet, uint64_t tTime, bool bBefore);

/// Puts a record, with a range, into the caller's set.
void HandOutRecord(const FoundRecord& struFound, int64_t tBeginTime, int64_t tEndTime, RecordFileSet& struOut);

/// Puts the first channel set with that key into the caller's set, or for an empty key the whole result.
bool HandOutChannel(const SharedFileSet& struSet, std::string ChannelRecordFiles::*pKey, const std::string& strKey,
                    RecordFileSet& struOut);

void AppendAllRecords(const SharedFileSet& struSet, std::vector<RecordFileInfo>& vecFiles);
std::vector<int32_t> StreamTypesAt(const SharedFileSet& struSet, int64_t tTime);

} // namespace Kelvane
