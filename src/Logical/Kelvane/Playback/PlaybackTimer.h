#pragma once

#include <VeskPluginAPI/IObserver.h>
#include <norv/NMutex.h>
#include <norv/NTimer.h>

#include <cstdint>
#include <map>

namespace Kelvane
{

class IPlaybackTimerListener : public VeskPluginAPI::IObserver
{
public:
    /// Called on the timer manager's thread.
    virtual void OnTimer(uint32_t iTimerId) = 0;

protected:
    ~IPlaybackTimerListener() = default;
};

/// A playback's timers on the shared timer manager. Any thread may use it. An id that is not its own is ignored.
class CPlaybackTimer final : public norv::NTimerHandler
{
public:
    /// Both are borrowed until `DestroyAllTimer`.
    CPlaybackTimer(IPlaybackTimerListener* pListener, norv::NTimerMgr* pTimerMgr);
    ~CPlaybackTimer() override;

    /// A running timer, or `norv::InvalidTimerId`.
    uint32_t CreateTimer(int32_t iIntervalMs);
    void CancelTimer(uint32_t iTimerId);
    void PauseTimer(uint32_t iTimerId);
    void RestartTimer(uint32_t iTimerId);
    /// Waits for a tick that is running. None reaches the listener afterwards.
    void DestroyAllTimer();

    void OnTimer(uint32_t iTimerId) override;

private:
    norv::NMutex m_mutexListener;
    // Guarded by m_mutexListener, which is held while the listener runs.
    IPlaybackTimerListener* m_pListener;

    norv::NMutex m_mutexTimers;
    // Guarded by m_mutexTimers. The map is empty when there is no manager.
    norv::NTimerMgr* m_pTimerMgr;
    std::map<uint32_t, int32_t> m_mapIntervals;
};

} // namespace Kelvane
