#pragma once

// The rules of the lock cache. The caller holds its mutex. A lock whose range spans several pages is on each.

#include "RecordLock/LockRequests.h"

#include <optional>

namespace Kelvane
{

/// Back to a new cache, except for `bOpenEnded`.
void ResetRecordLockCache(RecordLockGroupSet& struCache);

/// Makes the cache ready for a query's answer. False, with nothing changed, for a page that overlaps the cached range.
bool BeginLockQuery(RecordLockGroupSet& struCache, const RecordQueryLockInfosReq& struReq);

/// Files the answer of a query as the newest page.
void AddLockPage(RecordLockGroupSet& struCache, const RecordQueryLockInfosReq& struReq, int32_t iResult,
                 std::vector<RecordLockInfo> vecLocks);

/// Replaces the lock with that id on each of the channel's pages or, when none has it, adds it to the first.
/// False when the channel has no page.
bool FileLock(RecordLockGroupSet& struCache, const RecordLockInfo& struLock);

/// Removes the lock with exactly that id text from every page, and gives its first copy.
std::optional<RecordLockInfo> TakeLock(RecordLockGroupSet& struCache, const std::string& strLockId);

/// The first lock whose id text reads as that number, or null.
const RecordLockInfo* FindLock(const RecordLockGroupSet& struCache, int32_t iLockId);

/// Appends a channel's pages to `struOut`, with the cache's fields that describe them.
void CopyChannelPages(const RecordLockGroupSet& struCache, const std::string& strChannelId,
                      RecordLockGroupSet& struOut);

} // namespace Kelvane
