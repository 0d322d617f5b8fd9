#include "Playback/StreamQueue.h"

#include <boost/smart_ptr/make_shared_object.hpp>
#include <boost/thread/lock_guard.hpp>

#include <atomic>
#include <map>
#include <utility>

namespace Kelvane
{

class CStreamQueue::CWaitingTasks
{
public:
    void Add(RunId nRun, Task task)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexTasks);
        m_mapTasks.emplace(nRun, std::move(task));
    }

    /// Called by the pool, once for each task added.
    void TakeTurn()
    {
        if (++m_nTurns > 1)
        {
            return;
        }
        do
        {
            TakeFirst()();
        } while (--m_nTurns > 0);
    }

private:
    Task TakeFirst()
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexTasks);
        return std::move(m_mapTasks.extract(m_mapTasks.begin()).mapped());
    }

    /// The turns that have begun and not ended. The thread that raises it from 0 takes them all.
    std::atomic<int64_t> m_nTurns{0};

    boost::mutex m_mutexTasks;
    // Guarded by m_mutexTasks.
    std::multimap<RunId, Task> m_mapTasks;
};

CStreamQueue::CStreamQueue(CTaskQueue& taskQueue)
    : m_taskQueue(taskQueue), m_pWaiting(boost::make_shared<CWaitingTasks>())
{
}

void CStreamQueue::Post(RunId nRun, Task task)
{
    m_pWaiting->Add(nRun, std::move(task));
    m_taskQueue.Post([pWaiting = m_pWaiting] { pWaiting->TakeTurn(); });
}

} // namespace Kelvane
