#include <StandIn/Runtime.h>
#include <norv/NTimer.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <map>
#include <mutex>

namespace norv
{

struct NTimerMgr::State
{
    struct Timer
    {
        boost::intrusive_ptr<NTimerHandler> pHandler;
        uint64_t nRun = 0; ///< Counts starts and pauses; a tick of an earlier run is void.
    };

    void Schedule(uint32_t iTimerId, uint64_t nRun, int32_t iIntervalMs)
    {
        queue.PostAfter(iIntervalMs, [=] { Tick(iTimerId, nRun, iIntervalMs); });
    }

    void Tick(uint32_t iTimerId, uint64_t nRun, int32_t iIntervalMs)
    {
        boost::intrusive_ptr<NTimerHandler> pHandler;
        {
            const std::lock_guard lock(mutex);
            const auto it = mapTimers.find(iTimerId);
            if (it == mapTimers.end() || it->second.nRun != nRun)
            {
                return;
            }
            pHandler = it->second.pHandler;
        }
        Schedule(iTimerId, nRun, iIntervalMs);
        pHandler->OnTimer(iTimerId);
    }

    StandIn::CRuntime& runtime = StandIn::CRuntime::Current();
    StandIn::CWorkQueue queue;

    std::mutex mutex;
    // Guarded by mutex.
    std::map<uint32_t, Timer> mapTimers;
    uint32_t iLastTimerId = 0;
};

NTimerMgr::NTimerMgr() : m_pState(std::make_unique<State>())
{
}

NTimerMgr::~NTimerMgr()
{
    m_pState->queue.Stop();
    while (!m_pState->mapTimers.empty())
    {
        DestroyTimer(m_pState->mapTimers.begin()->first);
    }
}

uint32_t NTimerMgr::CreateTimer(NTimerHandler* pHandler)
{
    m_pState->runtime.OnTimerCreate();
    if (pHandler == nullptr || m_pState->runtime.GetTimerFault() == StandIn::TimerFault::Create)
    {
        return InvalidTimerId;
    }
    const std::lock_guard lock(m_pState->mutex);
    m_pState->mapTimers[++m_pState->iLastTimerId].pHandler = pHandler;
    m_pState->runtime.CountTimers(1);
    return m_pState->iLastTimerId;
}

int32_t NTimerMgr::StartTimer(uint32_t iTimerId, int32_t iIntervalMs)
{
    const std::lock_guard lock(m_pState->mutex);
    const auto it = m_pState->mapTimers.find(iTimerId);
    if (it == m_pState->mapTimers.end() || iIntervalMs < 1 ||
        m_pState->runtime.GetTimerFault() == StandIn::TimerFault::Start)
    {
        return -1;
    }
    m_pState->Schedule(iTimerId, ++it->second.nRun, iIntervalMs);
    return 0;
}

int32_t NTimerMgr::PauseTimer(uint32_t iTimerId)
{
    {
        const std::lock_guard lock(m_pState->mutex);
        if (m_pState->mapTimers.count(iTimerId) == 0)
        {
            return -1;
        }
    }
    m_pState->runtime.OnTimerPause();
    const std::lock_guard lock(m_pState->mutex);
    const auto it = m_pState->mapTimers.find(iTimerId);
    if (it == m_pState->mapTimers.end())
    {
        return -1;
    }
    ++it->second.nRun;
    return 0;
}

int32_t NTimerMgr::DestroyTimer(uint32_t iTimerId)
{
    // The handler goes after the lock is released: its destructor may call the manager.
    std::unique_lock lock(m_pState->mutex);
    const auto timer = m_pState->mapTimers.extract(iTimerId);
    lock.unlock();
    if (timer.empty())
    {
        return -1;
    }
    m_pState->runtime.CountTimers(-1);
    return 0;
}

} // namespace norv
