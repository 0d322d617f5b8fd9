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
    /// Gives the key under which it waits.
    std::pair<RunId, uint64_t> Add(RunId nRun, Task task)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexTasks);
        const std::pair<RunId, uint64_t> struKey(nRun, ++m_nLastAdded);
        m_mapTasks.emplace(struKey, std::move(task));
        return struKey;
    }

    /// For a task whose turn could not be posted. When the turn of another has run it already, that other is owed a
    /// turn, which the next turn gives.
    void Remove(std::pair<RunId, uint64_t> struKey)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexTasks);
        if (m_mapTasks.erase(struKey) == 0)
        {
            ++m_nOwed;
        }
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
            while (Task task = TakeFirst())
            {
                task();
            }
        } while (--m_nTurns > 0);
    }

private:
    /// The first task and, after it, those of the turns owed; then nothing.
    Task TakeFirst()
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexTasks);
        if (m_mapTasks.empty() || (m_bOwnTaken && m_nOwed == 0))
        {
            m_bOwnTaken = false;
            return {};
        }
        if (m_bOwnTaken)
        {
            --m_nOwed;
        }
        m_bOwnTaken = true;
        return std::move(m_mapTasks.extract(m_mapTasks.begin()).mapped());
    }

    /// The turns that have begun and not ended. The thread that raises it from 0 takes them all.
    std::atomic<int64_t> m_nTurns{0};

    boost::mutex m_mutexTasks;
    // Guarded by m_mutexTasks.
    uint64_t m_nLastAdded = 0;
    uint64_t m_nOwed = 0;
    bool m_bOwnTaken = false;                              ///< The turn under way has taken its own task.
    std::map<std::pair<RunId, uint64_t>, Task> m_mapTasks; ///< By run, then in the order added.
};

CStreamQueue::CStreamQueue(CTaskQueue& taskQueue)
    : m_taskQueue(taskQueue), m_pWaiting(boost::make_shared<CWaitingTasks>())
{
}

void CStreamQueue::Post(RunId nRun, Task task)
{
    const auto struKey = m_pWaiting->Add(nRun, std::move(task));
    try
    {
        m_taskQueue.Post([pWaiting = m_pWaiting] { pWaiting->TakeTurn(); });
    }
    catch (...) // Memory ran out: no turn is coming for it.
    {
        m_pWaiting->Remove(struKey);
        throw;
    }
}

} // namespace Kelvane
