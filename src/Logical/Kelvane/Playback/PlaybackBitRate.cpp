// The timer that samples the stream's byte count.

#include "Playback/Playback.h"

namespace Kelvane
{
namespace
{

// Given to CreateTimer once; later restarts pass only the timer id.
constexpr int32_t SampleIntervalMs = 1000;

} // namespace

// The first start creates the timer and later ones restart it under the same id. A run that has
// already stopped starts nothing.
void CPlayback::StartBitRateTimer(RunId nRun)
{
    const norv::NMutexGuard lock(m_mutexTimer);
    if (!m_pTimer || IsStopped(nRun))
    {
        return;
    }
    if (m_iTimerId == norv::InvalidTimerId)
    {
        m_iTimerId = m_pTimer->CreateTimer(SampleIntervalMs);
    }
    else
    {
        m_pTimer->RestartTimer(m_iTimerId);
    }
}

void CPlayback::PauseBitRateTimer()
{
    const norv::NMutexGuard lock(m_mutexTimer);
    if (m_pTimer)
    {
        m_pTimer->PauseTimer(m_iTimerId);
    }
}

void CPlayback::ResumeBitRateTimer()
{
    const norv::NMutexGuard lock(m_mutexTimer);
    if (m_pTimer)
    {
        m_pTimer->RestartTimer(m_iTimerId);
    }
}

void CPlayback::EndBitRateTimer()
{
    const norv::NMutexGuard lock(m_mutexTimer);
    if (m_pTimer)
    {
        // The exchange clears the id as it reads it, so a late tick with the old id no longer
        // matches in OnTimer, which compares without the mutex.
        m_pTimer->CancelTimer(m_iTimerId.exchange(norv::InvalidTimerId));
        m_pTimer->DestroyAllTimer();
        m_pTimer.reset();
    }
}

void CPlayback::OnTimer(uint32_t iTimerId)
{
    uint32_t iBytes = 0;
    // The platform is asked only when the id matches, and a failed call leaves the last count as
    // it was.
    if (iTimerId == m_iTimerId && CallPlatform(ZORVA_GetFrameDataLen, &iBytes) == ZORVA_OK)
    {
        m_pInfo->UpdateBytes(iBytes);
    }
}

} // namespace Kelvane
