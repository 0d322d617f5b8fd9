#pragma once

#include <boost/smart_ptr/shared_ptr.hpp>
#include <boost/smart_ptr/weak_ptr.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include <cstdint>
#include <unordered_map>

namespace Kelvane
{

/// The live objects of one class, as platform callbacks find them. Any thread may use it.
///
/// A callback's user pointer is a ticket, not an address. No ticket is issued twice, so a late callback cannot reach
/// a new object that was given the old one's memory.
template <class TObject>
class CLiveRegistry
{
public:
    static CLiveRegistry& Instance()
    {
        static CLiveRegistry registry;
        return registry;
    }

    /// Gives the object's ticket, which is never null.
    void* Enter(const boost::weak_ptr<TObject>& pObject)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexObjects);
        void* pTicket = reinterpret_cast<void*>(++m_nLastTicket); // NOLINT(performance-no-int-to-ptr)
        m_mapObjects.emplace(pTicket, pObject);
        return pTicket;
    }

    void Leave(void* pTicket)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexObjects);
        m_mapObjects.erase(pTicket);
    }

    /// Null when the ticket names no live object.
    boost::shared_ptr<TObject> Find(void* pTicket)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexObjects);
        const auto it = m_mapObjects.find(pTicket);
        return it != m_mapObjects.end() ? it->second.lock() : nullptr;
    }

private:
    boost::mutex m_mutexObjects;
    // Guarded by m_mutexObjects.
    uintptr_t m_nLastTicket = 0;
    std::unordered_map<void*, boost::weak_ptr<TObject>> m_mapObjects;
};

} // namespace Kelvane
