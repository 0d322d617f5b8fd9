#include "WorkQueueState.h"

#include <StandIn/Current.h>

#include <algorithm>
#include <utility>

namespace StandIn
{
namespace
{

constexpr int64_t SteppedEpoch = 1'709'647'629'000;

CCurrent<CRuntime> g_current;

template <class TDuration>
int64_t Milliseconds(TDuration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

} // namespace

CRuntime::CRuntime(Mode enumMode)
    : m_enumMode(enumMode),
      m_tEpoch(IsStepped() ? SteppedEpoch : Milliseconds(std::chrono::system_clock::now().time_since_epoch()))
{
    g_current.Set(this);
}

CRuntime::~CRuntime()
{
    g_current.Set(nullptr);
}

CRuntime& CRuntime::Current()
{
    return g_current.Get(Mode::Threaded);
}

void CRuntime::RunUntilIdle()
{
    // Work on one queue posts to another, so all are idle only after a whole round in which none has run any.
    std::map<QueueState, uint64_t> mapBefore;
    std::map<QueueState, uint64_t> mapAfter;
    do
    {
        mapBefore = std::exchange(mapAfter, {});
        for (const QueueState& pQueue : Queues())
        {
            mapAfter[pQueue] = pQueue->Settle();
        }
    } while (mapAfter != mapBefore);
}

bool CRuntime::RunUntil(const std::function<bool()>& done, int64_t nLimitMs)
{
    const int64_t nLimit = Elapsed() + nLimitMs;
    if (IsStepped())
    {
        RunUntilIdle();
    }
    while (!done())
    {
        if (Elapsed() >= nLimit)
        {
            return false;
        }
        if (IsStepped())
        {
            StepToward(nLimit);
        }
        else
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

void CRuntime::AdvanceClock(int64_t nMs)
{
    RunUntil([] { return false; }, nMs);
}

void CRuntime::StepToward(int64_t nLimit)
{
    int64_t nNext = nLimit;
    for (const QueueState& pQueue : Queues())
    {
        nNext = std::min(nNext, pQueue->NextDelayed().value_or(nLimit));
    }
    m_nSteppedElapsed = nNext;
    RunUntilIdle();
}

int64_t CRuntime::Elapsed() const
{
    return IsStepped() ? m_nSteppedElapsed.load() : Milliseconds(std::chrono::steady_clock::now() - m_start);
}

void CRuntime::DuringNextTimerCreate(std::function<void()> action)
{
    const std::lock_guard lock(m_mutex);
    m_duringNextTimerCreate = std::move(action);
}

void CRuntime::OnTimerCreate()
{
    RunOnce(m_duringNextTimerCreate);
}

void CRuntime::DuringNextTimerPause(std::function<void()> action)
{
    const std::lock_guard lock(m_mutex);
    m_duringNextTimerPause = std::move(action);
}

void CRuntime::OnTimerPause()
{
    RunOnce(m_duringNextTimerPause);
}

void CRuntime::RunOnce(std::function<void()>& slot)
{
    std::function<void()> action;
    {
        const std::lock_guard lock(m_mutex);
        action = std::exchange(slot, {});
    }
    if (action)
    {
        action();
    }
}

std::vector<LogLine> CRuntime::Log() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecLog;
}

void CRuntime::Write(LogLine struLine)
{
    if (m_bKeepLog)
    {
        const std::lock_guard lock(m_mutex);
        m_vecLog.push_back(std::move(struLine));
    }
}

void CRuntime::Add(const QueueState& pQueue)
{
    const std::lock_guard lock(m_mutex);
    m_vecQueues.push_back(pQueue);
}

void CRuntime::Remove(const QueueState& pQueue)
{
    const std::lock_guard lock(m_mutex);
    m_vecQueues.erase(std::find(m_vecQueues.begin(), m_vecQueues.end(), pQueue));
}

std::vector<CRuntime::QueueState> CRuntime::Queues() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecQueues;
}

} // namespace StandIn
