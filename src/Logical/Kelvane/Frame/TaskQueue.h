#pragma once

#include <boost/function/function0.hpp>
#include <boost/smart_ptr/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include <cstdint>
#include <string>

namespace Kelvane
{

using Task = boost::function0<void>;

/// The pool key of an object's tasks: "CPlayback7".
std::string MakeTaskName(const char* szClassName, int32_t iObjectHandle);

void PostToMessageLoopForUI(Task task);

/// The tasks that one object has on the platform-call pool under one key. Any thread may use it.
///
/// The pool can only discard all of a key's tasks, but a new query must spare the changes that were accepted before
/// it. So the pool is asked only while no lasting task waits, and a dropped task that it still runs does nothing.
class CTaskQueue
{
public:
    CTaskQueue(const char* szClassName, int32_t iObjectHandle);

    /// Posts a task that a later `Drop` discards.
    void Post(Task task);
    /// Posts a task that survives `Drop`.
    void PostLasting(Task task);

    /// For a new query: discards the tasks that have not begun, except the lasting ones.
    void Drop();

    // For teardown: discard every task that has not begun, through either form of the pool's request.
    void AsyncClear();
    void Clear();

private:
    struct Counters;

    const std::string m_strKey;
    /// Shared with the tasks, which may outlive the queue.
    const boost::shared_ptr<Counters> m_pCounters;
    /// Keeps a lasting task from being posted between the test in `Drop` and its request to the pool.
    boost::mutex m_mutexLasting;
};

} // namespace Kelvane
