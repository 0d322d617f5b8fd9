/*
 * Holds the tags found by the latest search, in one group per answered channel, and keeps them in
 * step with later changes. `BeginTagSearch` resets the cache, then `AddTagGroup` adds a group for
 * each answer. From then on `FileTag` and `EraseTag` apply saves and deletions to those groups,
 * while `FindTag` and `CopyChannelGroup` read them. A group's `iCount` has to match its vector, so
 * both change together.
 */
#include "RecordTag/TagCache.h"

#include "Frame/QueryRange.h"

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

// A template, so that it serves a const and a changeable cache alike. The pointer leads into the
// vector, and adding a group may invalidate it.
template <class TCache>
auto* FindGroup(TCache& struCache, const std::string& strChannelId)
{
    auto& vecGroups = struCache.vecRecordTagGroups;
    const auto it =
        std::find_if(vecGroups.begin(), vecGroups.end(),
                     [&](const RecordTagGroup& struGroup) { return struGroup.strChannelId == strChannelId; });
    return it != vecGroups.end() ? &*it : nullptr;
}

template <class TGroup>
auto FindInGroup(TGroup& struGroup, int32_t iTagId)
{
    return std::find_if(struGroup.vecRecordTags.begin(), struGroup.vecRecordTags.end(),
                        [&](const RecordTagInfo& struTag) { return struTag.iTagId == iTagId; });
}

} // namespace

void BeginTagSearch(RecordTagGroups& struCache, const RecordTagQueryParam& struParam, bool bRangeStored)
{
    // Built apart from the cache, because the old range is still needed while the new one is
    // worked out.
    RecordTagGroups struFresh;
    struFresh.iSource = struParam.iSource;
    struFresh.tBeginTime = struParam.tBeginTime;
    struFresh.tEndTime = struParam.tEndTime;
    if (struParam.bAppend != 0 && bRangeStored)
    {
        // `OpenTime` is a marker and not a moment, so it must be caught before `min` and `max`
        // compare it as a number. With closed ends, a cached 100 to 200 widened by 150 to 300
        // gives 100 to 300.
        const auto isOpen = [](int64_t tNew, int64_t tCached) { return tNew == OpenTime || tCached == OpenTime; };
        struFresh.tBeginTime = isOpen(struParam.tBeginTime, struCache.tBeginTime)
                                   ? OpenTime
                                   : std::min(struParam.tBeginTime, struCache.tBeginTime);
        struFresh.tEndTime = isOpen(struParam.tEndTime, struCache.tEndTime)
                                 ? OpenTime
                                 : std::max(struParam.tEndTime, struCache.tEndTime);
    }
    // The old groups go with this assignment, also when the search widens.
    struCache = std::move(struFresh);
}

// A failed query still adds a group, with no tags and its default result. `FileTag` will therefore
// find the channel and can add to it.
int32_t AddTagGroup(RecordTagGroups& struCache, const TagQueryRecordTagsReq& struReq, int32_t iResult,
                    std::vector<RecordTagInfo> vecTags)
{
    RecordTagGroup& struGroup = struCache.vecRecordTagGroups.emplace_back();
    struGroup.strChannelId = struReq.strChannelId;
    if (iResult == ResultCode::Ok)
    {
        struGroup.iResult = vecTags.empty() ? ResultCode::NoTag : ResultCode::Ok;
        // The count must be read before the vector is moved from.
        struGroup.iCount = static_cast<int32_t>(vecTags.size());
        struGroup.vecRecordTags = std::move(vecTags);
    }
    struCache.bAllTime = IsOpenAtBothEnds(struReq) ? 1 : 0;
    return struGroup.iResult;
}

// A channel without a group was not searched, so its tag is dropped. An `Add` whose id is already
// filed replaces that tag and leaves the count alone, so an own save and a push of the same tag
// make one entry. A `Modify` of an unknown id does nothing.
void FileTag(RecordTagGroups& struCache, const RecordTagInfo& struTag, int32_t iOperation)
{
    RecordTagGroup* pGroup = FindGroup(struCache, struTag.strChannelId);
    if (pGroup == nullptr)
    {
        return;
    }
    if (const auto it = FindInGroup(*pGroup, struTag.iTagId); it != pGroup->vecRecordTags.end())
    {
        *it = struTag;
    }
    else if (iOperation == RecordTagOperation::Add)
    {
        pGroup->vecRecordTags.push_back(struTag);
        ++pGroup->iCount;
    }
}

void EraseTag(RecordTagGroups& struCache, const RecordTagInfo& struTag, TagOrigin enumOrigin)
{
    for (RecordTagGroup& struGroup : struCache.vecRecordTagGroups)
    {
        if (enumOrigin == TagOrigin::Own && struGroup.strChannelId != struTag.strChannelId)
        {
            continue;
        }
        // The loop ends right after the erasure, so at most one tag goes, even if the id occurs in
        // several groups.
        if (const auto it = FindInGroup(struGroup, struTag.iTagId); it != struGroup.vecRecordTags.end())
        {
            struGroup.vecRecordTags.erase(it);
            --struGroup.iCount;
            return;
        }
    }
}

// The pointer leads into the cache, so use or copy the tag before the mutex is released.
const RecordTagInfo* FindTag(const RecordTagGroups& struCache, int32_t iTagId)
{
    for (const RecordTagGroup& struGroup : struCache.vecRecordTagGroups)
    {
        if (const auto it = FindInGroup(struGroup, iTagId); it != struGroup.vecRecordTags.end())
        {
            return &*it;
        }
    }
    return nullptr;
}

bool CopyChannelGroup(const RecordTagGroups& struCache, const std::string& strChannelId, RecordTagGroups& struOut)
{
    const RecordTagGroup* pGroup = FindGroup(struCache, strChannelId);
    if (pGroup == nullptr)
    {
        return false;
    }
    // `struOut` is not cleared first: groups it already has stay. When the channel has no group,
    // it is left untouched.
    struOut.vecRecordTagGroups.push_back(*pGroup);
    struOut.iSource = struCache.iSource;
    struOut.tBeginTime = struCache.tBeginTime;
    struOut.tEndTime = struCache.tEndTime;
    struOut.bAllTime = struCache.bAllTime;
    return true;
}

} // namespace Kelvane
