#pragma once

#include <mutex>

namespace StandIn
{

/// A value that any thread may read or change. A class with several members to guard has a mutex of its own.
template <class T>
class CGuarded
{
public:
    T Get() const
    {
        return With([](const T& value) { return value; });
    }

    void Set(const T& newValue)
    {
        With([&](T& value) { value = newValue; });
    }

    /// Runs `body(value)` under the lock.
    template <class TBody>
    auto With(TBody body) const
    {
        const std::lock_guard lock(m_mutex);
        return body(m_value);
    }

private:
    mutable std::mutex m_mutex;
    mutable T m_value{};
};

} // namespace StandIn
