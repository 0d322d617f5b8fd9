#pragma once

#include <StandIn/Runtime.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace StandIn
{

/// Shared with the runtime, which may be looking at a queue while its owner destroys it.
struct CWorkQueue::State
{
    struct Item
    {
        std::string strKey;
        Work work;
    };
    using Lock = std::unique_lock<std::mutex>;

    explicit State(KeyOrder enumKeyOrder) : enumOrder(enumKeyOrder) {}

    /// Returns once no work is due or running, and gives the count of all that has run.
    uint64_t Settle();
    bool RunOne(size_t nPosition);
    std::optional<int64_t> NextDelayed();
    void Serve();

    // The lock is held for these.
    void PromoteDueWork();
    void Run(Lock& lock, const std::deque<Item>::iterator& it);

    CRuntime& runtime = CRuntime::Current();
    const KeyOrder enumOrder;
    std::vector<std::thread> vecThreads;

    std::mutex mutex;
    std::condition_variable workChanged;
    std::condition_variable workDone;
    // Guarded by mutex.
    std::deque<Item> dequeDue;
    std::multimap<int64_t, Item> mapDelayed;
    std::multiset<std::string> setRunningKeys;
    uint64_t nDone = 0;
    bool bStopped = false;
};

} // namespace StandIn
