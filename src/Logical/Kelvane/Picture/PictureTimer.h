#pragma once

#include <norv/NMutex.h>
#include <norv/NTimer.h>

#include <cstdint>

namespace Kelvane
{

class ITimerListener
{
public:
    /// Called on the timer manager's thread.
    virtual void OnTimer(uint32_t iTimerId) = 0;

protected:
    ~ITimerListener() = default;
};

/// Hands the ticks of the shared timer manager to a picture worker. Without a manager every operation fails.
class CPictureTimer final : public norv::NTimerHandler
{
public:
    CPictureTimer(ITimerListener* pListener, norv::NTimerMgr* pTimerMgr);

    uint32_t CreateTimer();
    int32_t StartTimer(uint32_t iTimerId, int32_t iIntervalMs);
    int32_t DestroyTimer(uint32_t iTimerId);

    /// Waits for a tick that runs; none reaches the listener afterwards. A tick on its way keeps this object alive,
    /// so the listener cannot leave that to the destructor.
    void DetachListener();

    void OnTimer(uint32_t iTimerId) override;

private:
    norv::NTimerMgr* const m_pTimerMgr;

    norv::NMutex m_mutexListener;
    // Guarded by m_mutexListener, which is held during a tick.
    ITimerListener* m_pListener;
};

} // namespace Kelvane
