#pragma once

#include <norv/NRefObj.h>

#include <cstdint>
#include <memory>

namespace norv
{

constexpr uint32_t InvalidTimerId = 0xFFFFFFFF;

class NTimerHandler : public virtual NRefObj
{
public:
    /// Called on the timer manager's thread.
    virtual void OnTimer(uint32_t iTimerId) = 0;
};

/// Periodic timers on one thread. Any thread may call the manager, a handler too.
///
/// Pausing or destroying a timer does not wait for a tick that is on its way: such a tick holds a reference to the
/// handler and may still arrive. The int results are 0 on success.
class NTimerMgr
{
public:
    NTimerMgr();
    ~NTimerMgr();

    /// A timer that is not started yet and holds a reference to the handler, or `InvalidTimerId`.
    uint32_t CreateTimer(NTimerHandler* pHandler);
    /// Starts the timer, or starts it afresh: the first tick comes after one interval.
    int32_t StartTimer(uint32_t iTimerId, int32_t iIntervalMs);
    int32_t PauseTimer(uint32_t iTimerId);
    int32_t DestroyTimer(uint32_t iTimerId);

private:
    struct State;
    std::unique_ptr<State> m_pState;
};

} // namespace norv
