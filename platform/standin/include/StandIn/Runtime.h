#pragma once

// Steers the stand-in for the base library: time, threads and the log.

#include <StandIn/WorkQueue.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace StandIn
{

enum class Mode
{
    Stepped,  ///< No threads, and a clock that stands still: work runs when the caller runs it.
    Threaded, ///< Real threads and the real clock. The pool and the loop run on threads of their own, which a host does
              ///< not pump: `RunUntilIdle` and `RunUntil` only wait for them.
};

enum class TimerFault
{
    None,
    Create,
    Start,
};

struct LogLine
{
    std::string strFile;
    int32_t iLine = 0;
    std::string strLabel;
    int32_t iLevel = 0;
    std::string strText;
};

/// The clock, every work queue and the log. One exists at a time, and it outlives whatever uses the base library.
class CRuntime
{
public:
    explicit CRuntime(Mode enumMode);
    ~CRuntime();

    /// The one that exists. A process that made none gets one on real threads.
    static CRuntime& Current();

    bool IsStepped() const { return m_enumMode == Mode::Stepped; }

    /// Runs every queue, or waits for its threads, until no work is due. Does not move the clock.
    void RunUntilIdle();
    /// Lets work run and time pass until `done()` holds. False when it does not within the limit.
    bool RunUntil(const std::function<bool()>& done, int64_t nLimitMs = 60000);

    /// Milliseconds since the runtime was made. Delays count in these.
    int64_t Elapsed() const;
    /// The time of day, in milliseconds since 1970. A stepped clock begins at 2024-03-05 14:07:09.
    int64_t Now() const { return m_tEpoch + Elapsed(); }
    /// Sets the time of day, backwards too. Delays are not affected.
    void SetNow(int64_t tMilliseconds) { m_tEpoch = tMilliseconds - Elapsed(); }
    /// Stepped only: lets time pass and runs all work as it comes due.
    void AdvanceClock(int64_t nMs);

    std::vector<LogLine> Log() const;
    /// Whether lines are kept, as they are at first. Long runs turn that off.
    void KeepLog(bool bKeep) { m_bKeepLog = bKeep; }
    void Write(LogLine struLine);

    /// Stepped only: a message queue handles each message before `PushMsg` returns, as its thread may.
    void SetEagerQueues(bool bEager) { m_bEagerQueues = bEager; }
    bool HasEagerQueues() const { return m_bEagerQueues; }

    void SetTimerFault(TimerFault enumFault) { m_enumTimerFault = enumFault; }
    TimerFault GetTimerFault() const { return m_enumTimerFault; }
    /// Runs the action on the creating thread inside the next creation of a timer: the way to replay a race with it.
    void DuringNextTimerCreate(std::function<void()> action);
    /// What a timer manager calls as it creates a timer.
    void OnTimerCreate();
    /// The same for the next pause of a timer that exists.
    void DuringNextTimerPause(std::function<void()> action);
    void OnTimerPause();
    /// The timers that were created and not yet destroyed.
    int32_t TimerCount() const { return m_iTimers; }
    void CountTimers(int32_t iChange) { m_iTimers += iChange; }
    /// The work queues that exist. On real threads each has its own.
    size_t QueueCount() const { return Queues().size(); }

private:
    friend class CWorkQueue;
    using QueueState = std::shared_ptr<CWorkQueue::State>;

    void Add(const QueueState& pQueue);
    void Remove(const QueueState& pQueue);
    std::vector<QueueState> Queues() const;
    /// Moves a stepped clock to the next delayed work, at most to the limit, and runs what is due then.
    void StepToward(int64_t nLimit);
    /// Takes the action out of its slot, which m_mutex guards, and runs it outside the lock.
    void RunOnce(std::function<void()>& slot);

    const Mode m_enumMode;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<int64_t> m_nSteppedElapsed{0};
    std::atomic<int64_t> m_tEpoch;
    std::atomic<bool> m_bKeepLog{true};
    std::atomic<bool> m_bEagerQueues{false};
    std::atomic<TimerFault> m_enumTimerFault{TimerFault::None};
    std::atomic<int32_t> m_iTimers{0};

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    std::vector<QueueState> m_vecQueues;
    std::vector<LogLine> m_vecLog;
    std::function<void()> m_duringNextTimerCreate;
    std::function<void()> m_duringNextTimerPause;
};

} // namespace StandIn
