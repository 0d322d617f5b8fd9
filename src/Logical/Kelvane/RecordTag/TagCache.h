#pragma once

// The rules of the tag cache. The caller holds its mutex.

#include "RecordTag/TagRequests.h"

#include <vector>

namespace Kelvane
{

/// Empties the cache and stores the source and range of a new search. A widening search takes in the range that a
/// search stored before it, if any; an end that is open in either stays open.
void BeginTagSearch(RecordTagGroups& struCache, const RecordTagQueryParam& struParam, bool bRangeStored);

/// Files one channel's answer, and gives the result of its group.
int32_t AddTagGroup(RecordTagGroups& struCache, const TagQueryRecordTagsReq& struReq, int32_t iResult,
                    std::vector<RecordTagInfo> vecTags);

/// Puts a tag in the place of the one with that id in its channel's group. Without one, an `Add` appends it there.
void FileTag(RecordTagGroups& struCache, const RecordTagInfo& struTag, int32_t iOperation);

/// Removes the first tag with that id: from its channel's groups or, since a push names no channel, from any.
void EraseTag(RecordTagGroups& struCache, const RecordTagInfo& struTag, TagOrigin enumOrigin);

/// The first tag with that id, or null.
const RecordTagInfo* FindTag(const RecordTagGroups& struCache, int32_t iTagId);

/// Appends a channel's group to `struOut`, with the cache's other fields. False when the channel has none.
bool CopyChannelGroup(const RecordTagGroups& struCache, const std::string& strChannelId, RecordTagGroups& struOut);

} // namespace Kelvane
