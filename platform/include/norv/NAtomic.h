#pragma once

#include <atomic>
#include <cstdint>

namespace norv
{

/// An atomic 32-bit value that starts at 0.
class NAtomic
{
public:
    int32_t Get() const;
    void Set(int32_t iValue);
    /// Gives the new value. Wraps around.
    int32_t Increment();
    /// Stores `iValue` when the value is `iExpected`, and says whether it did.
    bool CompareAndSet(int32_t iExpected, int32_t iValue);

private:
    std::atomic<int32_t> m_iValue{0};
};

} // namespace norv
