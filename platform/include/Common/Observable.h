#pragma once

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include <algorithm>
#include <list>

namespace Common
{

/// A list of borrowed observers, newest first. Its mutex is held while they are called and is not recursive.
template <class TObserver>
class CObservable
{
public:
    /// False for null. An observer that is listed already keeps its place.
    bool AddObserver(TObserver* pObserver)
    {
        if (pObserver == nullptr)
        {
            return false;
        }
        const boost::lock_guard<boost::mutex> lock(m_mutexObservers);
        if (std::find(m_listObservers.begin(), m_listObservers.end(), pObserver) == m_listObservers.end())
        {
            m_listObservers.push_front(pObserver);
        }
        return true;
    }

    /// True, also for an observer that is not listed.
    bool RemoveObserver(TObserver* pObserver)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexObservers);
        m_listObservers.remove(pObserver);
        return true;
    }

    /// Hands the notification to one observer after the other, for as long as `goOn()` holds.
    template <class TPredicate>
    void NotifyObservers(const typename TObserver::Param& struParam, TPredicate goOn)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexObservers);
        for (auto it = m_listObservers.begin(); it != m_listObservers.end() && goOn(); ++it)
        {
            (*it)->Notify(struParam);
        }
    }

protected:
    ~CObservable() = default;

private:
    boost::mutex m_mutexObservers;
    std::list<TObserver*> m_listObservers;
};

} // namespace Common
