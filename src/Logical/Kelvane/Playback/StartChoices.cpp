#include "Playback/StartChoices.h"

#include <utility>

namespace Kelvane
{

uint64_t CStartChoices::Keep(Hold struHold)
{
    if (m_struLastUnplayed && struHold.nBefore == m_struLastUnplayed->nOwn)
    {
        // It chose over the choice of a start that never played, while that start was answered.
        struHold.struBefore = m_struLastUnplayed->struBefore;
        struHold.nBefore = m_struLastUnplayed->nBefore;
    }
    // A change of its own, so that every hold has a key of its own, whether the start chose anything or not.
    struHold.nOwn = ++m_nChanges;
    const uint64_t nKey = struHold.nOwn;
    m_mapHolds.insert_or_assign(nKey, std::move(struHold));
    return nKey;
}

std::optional<PlayingChoice> CStartChoices::End(uint64_t nKey, bool bRefused)
{
    const auto it = m_mapHolds.find(nKey);
    if (it == m_mapHolds.end())
    {
        return std::nullopt;
    }
    const Hold struHold = std::move(it->second);
    const auto itNext = m_mapHolds.erase(it);
    if (!bRefused)
    {
        m_nDataOver.reset(); // Its stream has been replaced, or its run ended.
        return std::nullopt;
    }
    m_struLastUnplayed = struHold;
    if (struHold.nOwn == m_nChanges)
    {
        return struHold.struBefore;
    }
    if (itNext != m_mapHolds.end() && itNext->second.nBefore == struHold.nOwn)
    {
        // A later start chose over this one's choice, which never played.
        itNext->second.struBefore = struHold.struBefore;
        itNext->second.nBefore = struHold.nBefore;
    }
    return std::nullopt;
}

void CStartChoices::ChangeHeldFiles(const std::function<void(PlaybackFileParam&)>& change)
{
    for (auto& [nKey, struHold] : m_mapHolds)
    {
        change(struHold.struBefore.struFile);
    }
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
