#pragma once

#include "Frame/TaskQueue.h"

#include <boost/smart_ptr/shared_ptr.hpp>

#include <cstdint>

namespace Kelvane
{

/// A playback's life is cut into runs by its stops: run 0 lasts until the first stop, run 1 until the second.
using RunId = uint64_t;

/// The pool tasks that act on a playback's stream. Any thread may use it.
///
/// All of a playback's streams share one media-session id, and the pool keeps no order, so the release of one stream
/// could hit the next. These tasks therefore run one at a time, those of an earlier run first and those of one run in
/// posting order. No pool thread waits for that: one that finds the queue busy leaves its turn to the busy thread.
class CStreamQueue
{
public:
    explicit CStreamQueue(CTaskQueue& taskQueue);

    /// The task runs even when this queue is gone by then. When this throws, as it may when memory runs out, the task
    /// never runs.
    void Post(RunId nRun, Task task);

private:
    class CWaitingTasks;

    CTaskQueue& m_taskQueue;
    const boost::shared_ptr<CWaitingTasks> m_pWaiting;
};

} // namespace Kelvane
