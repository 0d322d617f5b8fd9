#pragma once

#include "Frame/Callback.h"
#include "Frame/LiveRegistry.h"
#include "Frame/TaskQueue.h"

#include <Common/Observable.h>
#include <norv/NMutex.h>

#include <boost/smart_ptr/enable_shared_from_this.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include <atomic>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Kelvane
{

/// The base of every feature's implementation `TObject`: its id, its observers, and the three ways in which work
/// comes back to it later, namely notifications, pool tasks and platform callbacks.
///
/// An object is live from its creation until its facade begins to tear it down. None of the three begins on an object
/// that is not live, and each holds the object while it runs. So does a call of the facade, which may still be running
/// when an observer destroys the object: what it posts after the teardown is not posted.
template <class TObject, class TObserver>
class CFeatureObject : public boost::enable_shared_from_this<TObject>, public Common::CObservable<TObserver>
{
public:
    using Observer = TObserver;
    using Param = typename TObserver::Param;

    int32_t GetObjectId() const { return m_iObjectHandle; }

    /// Called by the facade, once it owns the object and before Init.
    void BeginLife() { m_pUserPointer = Registry().Enter(this->weak_from_this()); }

    /// Called by the facade before UnInit. Waits for an observer that is being called on another thread.
    void EndLife()
    {
        Registry().Leave(m_pUserPointer);
        m_bLive = false;
        const norv::NMutexGuard waitForDelivery(m_mutexDelivery);
    }

protected:
    explicit CFeatureObject(int32_t iObjectHandle) : m_iObjectHandle(iObjectHandle) {}
    ~CFeatureObject() = default;

    bool IsLive() const { return m_bLive; }

    /// Sends a notification to the observers, on the user-interface loop. Does not block, so any lock may be held.
    void AddToMessageLoopForUI(Param struParam)
    {
        if (IsLive())
        {
            PostToMessageLoopForUI(BindTask(&CFeatureObject::MessageLoopCallbackForUI, std::move(struParam)));
        }
    }

    /// A task that calls a member with its own copies of the arguments, provided the object is still live by then.
    template <class TMember, class... TArgs>
    Task BindTask(TMember pMember, TArgs&&... args)
    {
        // Shared, because a function object is copied several times on its way into the queue.
        auto pArgs = boost::make_shared<std::tuple<std::decay_t<TArgs>...>>(std::forward<TArgs>(args)...);
        return [pWeak = this->weak_from_this(), pMember, pArgs = std::move(pArgs)]
        {
            const boost::shared_ptr<TObject> pObject = pWeak.lock();
            if (pObject && pObject->IsLive())
            {
                std::apply([&](auto&... copies) { ((*pObject).*pMember)(copies...); }, *pArgs);
            }
        };
    }

    /// What to give the platform as a callback's user pointer.
    void* UserPointer() const { return m_pUserPointer; }

    /// The body of a platform callback: runs `body(object)` when the user pointer names a live object.
    template <class TBody>
    static void WithLiveObject(void* pUser, TBody&& body) noexcept
    {
        GuardCallback(
            [&]
            {
                if (const boost::shared_ptr<TObject> pObject = Registry().Find(pUser))
                {
                    body(*pObject);
                }
            });
    }

    const int32_t m_iObjectHandle;

private:
    static CLiveRegistry<TObject>& Registry() { return CLiveRegistry<TObject>::Instance(); }

    void MessageLoopCallbackForUI(const Param& struParam)
    {
        const norv::NMutexGuard lock(m_mutexDelivery);
        this->NotifyObservers(struParam, [this] { return IsLive(); });
    }

    void* m_pUserPointer = nullptr;
    std::atomic<bool> m_bLive{true};
    /// Held during a delivery. Re-entrant, so that an observer may destroy the object.
    norv::NMutex m_mutexDelivery;
};

/// A feature object whose platform work runs on the pool under one key, its class name followed by its id.
template <class TObject, class TObserver>
class CPostingObject : public CFeatureObject<TObject, TObserver>
{
protected:
    CPostingObject(const char* szClassName, int32_t iObjectHandle)
        : CFeatureObject<TObject, TObserver>(iObjectHandle), m_taskQueue(szClassName, iObjectHandle)
    {
    }
    ~CPostingObject() = default;

    /// Calls the member on the pool, unless `m_taskQueue.Drop()` comes first.
    template <class TMember, class... TArgs>
    void PostToPool(TMember pMember, TArgs&&... args)
    {
        if (this->IsLive())
        {
            m_taskQueue.Post(this->BindTask(pMember, std::forward<TArgs>(args)...));
        }
    }

    /// The same for a change that the caller was promised: only teardown discards it.
    template <class TMember, class... TArgs>
    void PostLastingToPool(TMember pMember, TArgs&&... args)
    {
        if (this->IsLive())
        {
            m_taskQueue.PostLasting(this->BindTask(pMember, std::forward<TArgs>(args)...));
        }
    }

    CTaskQueue m_taskQueue;
};

} // namespace Kelvane
