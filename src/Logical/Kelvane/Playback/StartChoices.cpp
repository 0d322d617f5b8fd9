#include "Playback/StartChoices.h"

#include <algorithm>
#include <utility>

namespace Kelvane
{

uint64_t CStartChoices::Begin(PlayingChoice struCurrent)
{
    ++m_nLastBegun;
    m_mapBegun.emplace(m_nLastBegun, Hold{m_nChanges, m_nChanges, std::move(struCurrent), m_nLastBegun});
    return m_nLastBegun;
}

uint64_t CStartChoices::Keep(uint64_t nBegun)
{
    // Whatever may run out of memory comes first, so that the choice begun is still there to be given up.
    std::optional<PlayingChoice> struHandedOver;
    if (m_struLastUnplayed && ChoseOver(m_mapBegun.at(nBegun), *m_struLastUnplayed))
    {
        // It chose over the choice of a start that never played, while that start was answered.
        struHandedOver = m_struLastUnplayed->struBefore;
    }
    auto node = m_mapBegun.extract(nBegun);
    Hold& struHold = node.mapped();
    if (struHandedOver)
    {
        struHold.struBefore = std::move(*struHandedOver);
        struHold.nBefore = m_struLastUnplayed->nBefore;
    }
    // A change of its own, so that every hold has a key of its own, whether the start chose anything or not.
    struHold.nOwn = ++m_nChanges;
    node.key() = struHold.nOwn;
    return m_mapHolds.insert(std::move(node)).position->first;
}

std::optional<PlayingChoice> CStartChoices::Drop(uint64_t nBegun)
{
    auto node = m_mapBegun.extract(nBegun);
    if (m_nLastChange > node.mapped().nBefore)
    {
        return std::nullopt;
    }
    return std::move(node.mapped().struBefore);
}

std::optional<PlayingChoice> CStartChoices::End(uint64_t nKey, bool bRefused, bool bContinuation)
{
    const auto it = m_mapHolds.find(nKey);
    if (it == m_mapHolds.end())
    {
        return std::nullopt;
    }
    Hold struHold = std::move(it->second);
    const auto itNext = m_mapHolds.erase(it);
    if (!bRefused)
    {
        m_nDataOver.reset(); // Its stream has been replaced, or its run ended.
        m_nLatestTakenBefore = std::max(m_nLatestTakenBefore, struHold.nBefore);
        return std::nullopt;
    }
    if (m_nLatestTakenBefore > struHold.nBefore) // It is overtaken.
    {
        return std::nullopt; // A start that began after this one and chose over its choice plays.
    }
    // The platform plays on what played before, and nothing after it.
    struHold.struBefore.bLast |= bContinuation;
    m_struLastUnplayed = struHold;
    if (itNext != m_mapHolds.end() && ChoseOver(itNext->second, struHold))
    {
        // A later start chose over this one's choice, which never played.
        itNext->second.struBefore = struHold.struBefore;
        itNext->second.nBefore = struHold.nBefore;
    }
    // The holds of other starts since change nothing of the choice.
    if (m_nLastChange <= struHold.nOwn)
    {
        return struHold.struBefore;
    }
    return std::nullopt;
}

void CStartChoices::ChangeHeldFiles(const std::function<void(PlaybackFileParam&)>& change)
{
    ForEachHold([&](Hold& struHold) { change(struHold.struBefore.struFile); });
}

void CStartChoices::ChangeHeldPositions(const std::function<void(PlayPosition&)>& change)
{
    ForEachHold([&](Hold& struHold) { change(struHold.struBefore.struPosition); });
}

bool CStartChoices::ChangeLaterBefores(uint64_t nBegun, const std::function<void(PlayingChoice&)>& change)
{
    bool bChanged = false;
    ForEachHold(
        [&](Hold& struHold)
        {
            if (struHold.nBegun > nBegun)
            {
                change(struHold.struBefore);
                bChanged = true;
            }
        });
    return bChanged;
}

std::vector<LogSite> CStartChoices::TakeRenderOvers()
{
    return AnyUnanswered() ? std::vector<LogSite>{} : std::exchange(m_vecRenderOvers, {});
}

std::optional<RunId> CStartChoices::TakeDataOver()
{
    return AnyUnanswered() ? std::nullopt : std::exchange(m_nDataOver, std::nullopt);
}

} // namespace Kelvane
