#pragma once

// What locks and tags have in common: queries that are answered with rows, and pushes.

#include <StandIn/Platform.h>
#include <ZORVA/Base.h>
#include <ZORVA/RowAnswer.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace StandIn
{

/// Whether a query asks for something on that channel between those times.
template <class TQuery>
bool AsksFor(const TQuery& struQuery, const std::string& strChannelId, int64_t tBeginTime, int64_t tEndTime)
{
    const bool bAllTime = struQuery.tBeginTime == 0 && struQuery.tEndTime == 0;
    return strChannelId == struQuery.szChannelId &&
           (bAllTime || (tBeginTime <= struQuery.tEndTime && tEndTime >= struQuery.tBeginTime));
}

/// An answer with a row for each item, for the caller to free. Null when memory has run out.
template <class TRow, class TItem>
RowAnswer<TRow>* AllocateRows(const std::vector<TItem>& vecItems, TRow (*pMakeRow)(const TItem&))
{
    auto* pAnswer =
        static_cast<RowAnswer<TRow>*>(std::calloc(1, sizeof(RowAnswer<TRow>) + vecItems.size() * sizeof(TRow)));
    if (pAnswer != nullptr)
    {
        pAnswer->iCount = static_cast<int32_t>(vecItems.size());
        std::transform(vecItems.begin(), vecItems.end(), pAnswer->Rows(), pMakeRow);
    }
    return pAnswer;
}

/// Calls `makePayload()` on the platform's threads and pushes what it gives. Pushes keep their order.
template <class TMakePayload>
void PushLater(int32_t iType, TMakePayload makePayload)
{
    CPlatform& platform = CPlatform::Current();
    platform.Callbacks().Post(
        [&platform, iType, makePayload = std::move(makePayload)]
        {
            const auto struPayload = makePayload();
            platform.Push(iType, &struPayload);
        },
        "pushes");
}

} // namespace StandIn
