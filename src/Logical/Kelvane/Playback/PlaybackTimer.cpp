#include "Playback/PlaybackTimer.h"

#include <utility>

namespace Kelvane
{

CPlaybackTimer::CPlaybackTimer(IPlaybackTimerListener* pListener, norv::NTimerMgr* pTimerMgr)
    : m_pListener(pListener), m_pTimerMgr(pTimerMgr)
{
}

CPlaybackTimer::~CPlaybackTimer()
{
    DestroyAllTimer();
}

uint32_t CPlaybackTimer::CreateTimer(int32_t iIntervalMs)
{
    const norv::NMutexGuard lock(m_mutexTimers);
    const uint32_t iTimerId = m_pTimerMgr != nullptr ? m_pTimerMgr->CreateTimer(this) : norv::InvalidTimerId;
    if (iTimerId != norv::InvalidTimerId)
    {
        m_pTimerMgr->StartTimer(iTimerId, iIntervalMs);
        m_mapIntervals.emplace(iTimerId, iIntervalMs);
    }
    return iTimerId;
}

void CPlaybackTimer::CancelTimer(uint32_t iTimerId)
{
    const norv::NMutexGuard lock(m_mutexTimers);
    if (m_mapIntervals.erase(iTimerId) != 0)
    {
        m_pTimerMgr->DestroyTimer(iTimerId);
    }
}

void CPlaybackTimer::PauseTimer(uint32_t iTimerId)
{
    const norv::NMutexGuard lock(m_mutexTimers);
    if (m_mapIntervals.count(iTimerId) != 0)
    {
        m_pTimerMgr->PauseTimer(iTimerId);
    }
}

void CPlaybackTimer::RestartTimer(uint32_t iTimerId)
{
    const norv::NMutexGuard lock(m_mutexTimers);
    if (const auto it = m_mapIntervals.find(iTimerId); it != m_mapIntervals.end())
    {
        m_pTimerMgr->StartTimer(iTimerId, it->second);
    }
}

void CPlaybackTimer::DestroyAllTimer()
{
    {
        const norv::NMutexGuard lock(m_mutexListener);
        m_pListener = nullptr;
    }
    const norv::NMutexGuard lock(m_mutexTimers);
    for (const auto& [iTimerId, iIntervalMs] : std::exchange(m_mapIntervals, {}))
    {
        m_pTimerMgr->DestroyTimer(iTimerId);
    }
    m_pTimerMgr = nullptr;
}

void CPlaybackTimer::OnTimer(uint32_t iTimerId)
{
    const norv::NMutexGuard lock(m_mutexListener);
    if (m_pListener != nullptr)
    {
        m_pListener->OnTimer(iTimerId);
    }
}

} // namespace Kelvane
