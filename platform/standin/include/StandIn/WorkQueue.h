#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace StandIn
{

/// How the threads of a queue treat work that has the same key.
enum class KeyOrder
{
    OneAtATime,
    Concurrent,
};

/// What stands behind every thread of the stand-ins: loop, pool, timers, message queues and platform callbacks.
/// In a stepped runtime it has no threads, and its work waits until somebody runs it.
class CWorkQueue
{
public:
    using Work = std::function<void()>;

    explicit CWorkQueue(int32_t iThreads = 1, KeyOrder enumOrder = KeyOrder::OneAtATime);
    ~CWorkQueue();
    CWorkQueue(const CWorkQueue&) = delete;
    CWorkQueue& operator=(const CWorkQueue&) = delete;

    void Post(Work work, const std::string& strKey = {});
    void PostAfter(int64_t nDelayMs, Work work, const std::string& strKey = {});
    /// Discards the key's work that has not begun, delayed work too.
    void Clear(const std::string& strKey);
    /// Waits for the work that runs and discards the rest, and whatever is posted from now on.
    void Stop();

    /// The keys of the work that is due and has not begun, oldest first.
    std::vector<std::string> Keys() const;
    size_t Size() const;

    /// Runs the queue, or waits for its threads, until no work is due.
    void RunUntilIdle();
    /// Stepped only: runs the oldest work, or that at another position to replay a race. False when there is none.
    bool RunOne(size_t nPosition = 0);

    struct State;

private:
    std::shared_ptr<State> m_pState;
};

} // namespace StandIn
