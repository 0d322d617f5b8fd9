#pragma once

// The rules of the lock cache. The caller holds its mutex.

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

/// Puts a lock in the place of the channel's lock with that id, or else on the channel's first page.
/// False when the channel has no page.
bool FileLock(RecordLockGroupSet& struCache, const RecordLockInfo& struLock);

/// Removes the first lock with exactly that id text, and gives it.
std::optional<RecordLockInfo> TakeLock(RecordLockGroupSet& struCache, const std::string& strLockId);

/// The first lock whose id text reads as that number, or null.
const RecordLockInfo* FindLock(const RecordLockGroupSet& struCache, int32_t iLockId);

/// Appends a channel's pages to `struOut`, with the cache's fields that describe them.
void CopyChannelPages(const RecordLockGroupSet& struCache, const std::string& strChannelId,
                      RecordLockGroupSet& struOut);

} // namespace Kelvane
