#include "Playback/Playback.h"

// The choice of what plays that each start makes, holds and ends, and the ends of streams that wait for it.

namespace Kelvane
{

std::optional<RunId> CPlayback::TakeDataOverSetAside()
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return m_startChoices.TakeDataOver();
}

std::vector<LogSite> CPlayback::TakeHeldRenderOvers()
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return m_startChoices.TakeRenderOvers();
}

void CPlayback::DecideRenderOvers(const std::vector<LogSite>& vecPushes)
{
    // Each as its push: after a refusal the stream that played before is still the one that plays.
    for (const LogSite& struPush : vecPushes)
    {
        HandleRenderOver(struPush);
    }
}

uint64_t CPlayback::BeginChoice()
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return BeginChoiceLocked();
}

uint64_t CPlayback::BeginChoiceLocked()
{
    const uint64_t nBegun =
        m_startChoices.Begin({m_pInfo->GetPlayPosition(), m_struFileParam, m_bDst, m_bLastPlays, std::nullopt});
    m_bLastPlays = false; // Whatever it chooses, that may go on.
    return nBegun;
}

uint64_t CPlayback::HoldChoice(uint64_t nBegun)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return m_startChoices.Keep(nBegun);
}

void CPlayback::DropChoice(uint64_t nBegun)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    // A start that chose nothing leaves the mark of the last that plays where it was.
    if (const std::optional<PlayingChoice> struBefore = m_startChoices.Drop(nBegun))
    {
        m_bLastPlays = struBefore->bLast;
    }
}

int32_t CPlayback::StartWithChoice(int32_t (CPlayback::*pfnStart)(uint64_t))
{
    const uint64_t nBegun = BeginChoice();
    try
    {
        return (this->*pfnStart)(nBegun);
    }
    catch (...)
    {
        AbandonChoice(nBegun);
        throw;
    }
}

void CPlayback::AbandonChoice(uint64_t nBegun)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    if (m_startChoices.IsBegun(nBegun))
    {
        EndChoice(m_startChoices.Keep(nBegun), true);
    }
}

std::optional<RunId> CPlayback::EndChoice(uint64_t nChoice, bool bRefused, bool bContinuation)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    if (std::optional<PlayingChoice> struBefore = m_startChoices.End(nChoice, bRefused, bContinuation))
    {
        m_pInfo->SetPlayPosition(struBefore->struPosition);
        m_struFileParam = std::move(struBefore->struFile);
        m_bDst = struBefore->bDst;
        m_bLastPlays = struBefore->bLast;
        // Unless the host has set another since.
        if (struBefore->struPlayTimes && m_pInfo->GetByTimeParam().tPlayTime == struBefore->struPlayTimes->second)
        {
            m_pInfo->SetPlayTime(struBefore->struPlayTimes->first);
        }
    }
    return bRefused ? m_startChoices.TakeDataOver() : std::nullopt;
}

void CPlayback::SetPlayPosition(PlayPosition struPosition)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    m_startChoices.CountChange();
    m_pInfo->SetPlayPosition(struPosition);
}

void CPlayback::SetDst(bool bDst)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    m_startChoices.CountChange();
    m_bDst = bDst;
}

void CPlayback::SetDstOfChoice(uint64_t nBegun, bool bDst)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    if (!m_startChoices.ChangeLaterBefores(nBegun, [&](PlayingChoice& struBefore) { struBefore.bDst = bDst; }))
    {
        SetDst(bDst);
    }
}

} // namespace Kelvane
