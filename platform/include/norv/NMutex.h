#pragma once

#include <mutex>

namespace norv
{

/// A mutex that its holder may lock again.
class NMutex
{
public:
    void Lock();
    void Unlock();

private:
    std::recursive_mutex m_mutex;
};

class NMutexGuard
{
public:
    explicit NMutexGuard(NMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~NMutexGuard() { m_mutex.Unlock(); }
    NMutexGuard(const NMutexGuard&) = delete;
    NMutexGuard& operator=(const NMutexGuard&) = delete;

private:
    NMutex& m_mutex;
};

} // namespace norv
