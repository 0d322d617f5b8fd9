#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>

namespace Kelvane::Testing
{

/// A race that no hook can replay is run this often.
constexpr int32_t RacingRounds = 300;

/// Starts a query on two threads at the same moment, and gives the larger request number.
inline uint32_t NewerOfTwoAtOnce(const std::function<uint32_t()>& query)
{
    std::atomic<int32_t> iReady{0};
    const auto race = [&]
    {
        ++iReady;
        while (iReady < 2)
        {
            std::this_thread::yield();
        }
        return query();
    };
    std::future<uint32_t> other = std::async(std::launch::async, race);
    const uint32_t iOwn = race();
    return std::max(iOwn, other.get());
}

} // namespace Kelvane::Testing
