#include "RecordLock/LockCache.h"

#include "Frame/Bounds.h"
#include "Frame/QueryRange.h"
#include "Frame/Text.h"

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

constexpr size_t MaxPages = 7;
constexpr int64_t SecondsPerDay = 86'400;
constexpr int64_t MaxCachedSeconds = 7 * SecondsPerDay;

bool IsTooLong(const RecordLockGroupSet& struCache)
{
    return SaturatingSubtract(struCache.tEndTime, struCache.tBeginTime) > MaxCachedSeconds;
}

/// Extends the cached range by a page that lies before or after it. False for any other page.
bool ExtendRange(RecordLockGroupSet& struCache, int64_t tBegin, int64_t tEnd)
{
    if (struCache.tBeginTime <= tBegin && tEnd <= struCache.tEndTime)
    {
        return false;
    }
    if (tEnd <= struCache.tBeginTime)
    {
        struCache.tBeginTime = tBegin;
        struCache.tEndTime -= IsTooLong(struCache) ? SecondsPerDay : 0;
        return true;
    }
    if (struCache.tEndTime <= tBegin)
    {
        struCache.tEndTime = tEnd;
        struCache.tBeginTime += IsTooLong(struCache) ? SecondsPerDay : 0;
        return true;
    }
    return false;
}

RecordLockGroup MakePage(const RecordQueryLockInfosReq& struReq, int32_t iResult, std::vector<RecordLockInfo> vecLocks)
{
    RecordLockGroup struPage;
    struPage.strChannelId = struReq.strChannelId;
    if (struReq.tBeginTime != OpenTime)
    {
        struPage.strPageTime = TimeText(struReq.tBeginTime);
    }
    if (iResult == ResultCode::Ok)
    {
        struPage.iResult = vecLocks.empty() ? ResultCode::NoLock : ResultCode::Ok;
        struPage.iLockCount = static_cast<int32_t>(vecLocks.size());
        struPage.vecLockInfos = std::move(vecLocks);
    }
    return struPage;
}

std::vector<RecordLockInfo>::iterator FindOnPage(RecordLockGroup& struPage, const std::string& strLockId)
{
    return std::find_if(struPage.vecLockInfos.begin(), struPage.vecLockInfos.end(),
                        [&](const RecordLockInfo& struLock) { return struLock.strLockId == strLockId; });
}

} // namespace

void ResetRecordLockCache(RecordLockGroupSet& struCache)
{
    const uint8_t bOpenEnded = struCache.bOpenEnded;
    struCache = RecordLockGroupSet();
    struCache.bOpenEnded = bOpenEnded;
}

bool BeginLockQuery(RecordLockGroupSet& struCache, const RecordQueryLockInfosReq& struReq)
{
    if (struReq.bPaging == 0)
    {
        ResetRecordLockCache(struCache);
        struCache.tBeginTime = struReq.tBeginTime;
        struCache.tEndTime = struReq.tEndTime;
    }
    else if (!ExtendRange(struCache, struReq.tBeginTime, struReq.tEndTime))
    {
        return false;
    }
    struCache.strDroppedPageTime.clear();
    struCache.iLockType = struReq.iLockType;
    return true;
}

void AddLockPage(RecordLockGroupSet& struCache, const RecordQueryLockInfosReq& struReq, int32_t iResult,
                 std::vector<RecordLockInfo> vecLocks)
{
    std::vector<RecordLockGroup>& vecPages = struCache.vecLockGroups;
    vecPages.push_back(MakePage(struReq, iResult, std::move(vecLocks)));
    if (vecPages.size() > MaxPages)
    {
        struCache.strDroppedPageTime = vecPages.front().strPageTime;
        vecPages.erase(vecPages.begin());
    }
    struCache.iPageIndex = static_cast<int32_t>(vecPages.size()) - 1;
    struCache.bOpenEnded = IsOpenAtBothEnds(struReq) ? 1 : 0;
}

bool FileLock(RecordLockGroupSet& struCache, const RecordLockInfo& struLock)
{
    RecordLockGroup* pFirstPage = nullptr;
    bool bReplaced = false;
    for (RecordLockGroup& struPage : struCache.vecLockGroups)
    {
        if (struPage.strChannelId != struLock.strChannelId)
        {
            continue;
        }
        if (const auto it = FindOnPage(struPage, struLock.strLockId); it != struPage.vecLockInfos.end())
        {
            *it = struLock;
            bReplaced = true;
        }
        if (pFirstPage == nullptr)
        {
            pFirstPage = &struPage;
        }
    }
    if (pFirstPage != nullptr && !bReplaced)
    {
        pFirstPage->vecLockInfos.push_back(struLock);
        ++pFirstPage->iLockCount;
    }
    return pFirstPage != nullptr;
}

std::optional<RecordLockInfo> TakeLock(RecordLockGroupSet& struCache, const std::string& strLockId)
{
    std::optional<RecordLockInfo> struFirst;
    for (RecordLockGroup& struPage : struCache.vecLockGroups)
    {
        if (const auto it = FindOnPage(struPage, strLockId); it != struPage.vecLockInfos.end())
        {
            if (!struFirst)
            {
                struFirst = std::move(*it);
            }
            struPage.vecLockInfos.erase(it);
            --struPage.iLockCount;
        }
    }
    return struFirst;
}

const RecordLockInfo* FindLock(const RecordLockGroupSet& struCache, int32_t iLockId)
{
    for (const RecordLockGroup& struPage : struCache.vecLockGroups)
    {
        for (const RecordLockInfo& struLock : struPage.vecLockInfos)
        {
            if (norv::NStr::atoi(struLock.strLockId.c_str()) == iLockId)
            {
                return &struLock;
            }
        }
    }
    return nullptr;
}

void CopyChannelPages(const RecordLockGroupSet& struCache, const std::string& strChannelId, RecordLockGroupSet& struOut)
{
    for (const RecordLockGroup& struPage : struCache.vecLockGroups)
    {
        if (struPage.strChannelId == strChannelId)
        {
            struOut.vecLockGroups.push_back(struPage);
            struOut.iLockType = struCache.iLockType;
            struOut.tBeginTime = struCache.tBeginTime;
            struOut.tEndTime = struCache.tEndTime;
            struOut.bOpenEnded = struCache.bOpenEnded;
        }
    }
}

} // namespace Kelvane
