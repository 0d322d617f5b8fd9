#pragma once

#include "System/Operator.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Kelvane::Testing
{

/// What the seats of one thread share.
struct SeatContext
{
    SystemTest& system;
    std::mutex& mutexManager; ///< The resource manager is for one thread at a time.
    CTally& tally;
    COperator user;
    bool bOnLoop; ///< The thread is the user-interface loop, so observers may use their objects.
};

class ISeat
{
public:
    virtual ~ISeat() = default;
    /// One random operation. An empty seat is filled instead.
    virtual void Act() = 0;
};

/// The place of one feature object, which is now and then destroyed and replaced.
template <class TInterface, class TObserver>
class CSeat final : public ISeat
{
public:
    explicit CSeat(SeatContext& context) : m_context(context) {}

    ~CSeat() override
    {
        const std::lock_guard lock(m_context.mutexManager);
        m_pObject.reset();
    }

    void Act() override
    {
        if (!m_pObject)
        {
            Fill();
        }
        else if (m_context.user.OneIn(OperationsPerLife))
        {
            if (!m_context.bOnLoop && m_context.user.OneIn(4))
            {
                AwaitCall();
            }
            const std::lock_guard lock(m_context.mutexManager);
            Destroy();
        }
        else
        {
            Operate();
        }
    }

private:
    static constexpr size_t OperationsPerLife = 40;
    static constexpr size_t ObserversKept = 16;

    /// Observes one object, and stays for a while after it to see whether it is called again.
    struct Observer final : TObserver
    {
        explicit Observer(CSeat& owner) : seat(owner) {}

        void Notify(const typename TObserver::Param& struParam) override
        {
            Check();
            seat.m_context.tally.Count("notifications");
            seat.m_context.tally.Note(struParam);
            if (seat.m_context.bOnLoop)
            {
                seat.React();
            }
        }

        static void OnData(int32_t, int32_t, int32_t, int32_t, uint8_t, void* pUser)
        {
            auto* pObserver = static_cast<Observer*>(pUser);
            pObserver->Check();
            pObserver->seat.m_context.tally.Count("data callbacks");
        }

        /// A call that is awaited lingers, so that a destroy has the time to return if it wrongly does not wait.
        void Check()
        {
            if (bAwaited.exchange(false, std::memory_order_relaxed))
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_FALSE(bDestroyed) << "called after the object's destroy had returned";
        }

        CSeat& seat;
        std::atomic<bool> bAwaited{false};
        /// Not atomic: only the destroy orders it against a call, and the thread sanitizer reports when it does not.
        bool bDestroyed = false;
    };

    void Fill()
    {
        {
            const std::lock_guard lock(m_context.mutexManager);
            m_context.system.Open(m_pObject);
        }
        if (m_dequeObservers.size() == ObserversKept)
        {
            m_dequeObservers.pop_front();
        }
        Observer& observer = m_dequeObservers.emplace_back(*this);
        m_pObject->RegisterObserver(&observer);
        if constexpr (std::is_same_v<TInterface, IPlayback>)
        {
            m_pObject->RegisterDataCallBack(&Observer::OnData, &observer);
            m_context.user.Restart(*m_pObject);
        }
    }

    void Operate()
    {
        m_context.user.Operate(*m_pObject);
        m_context.tally.Count("operations");
    }

    /// Returns as the observer is being called, if that happens soon. Left to chance, a destroy hardly ever meets one.
    void AwaitCall()
    {
        std::atomic<bool>& bAwaited = m_dequeObservers.back().bAwaited;
        bAwaited.store(true, std::memory_order_relaxed);
        for (int32_t i = 0; i < 10 && bAwaited.load(std::memory_order_relaxed); ++i)
        {
            Operate();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        m_context.tally.Count("destroys during a call", !bAwaited.load(std::memory_order_relaxed));
    }

    void Destroy()
    {
        m_pObject.reset();
        m_dequeObservers.back().bDestroyed = true;
        m_context.tally.Count("destroys");
    }

    /// From inside a notification.
    void React()
    {
        if (m_context.user.OneIn(8))
        {
            Operate();
        }
        else if (m_context.user.OneIn(OperationsPerLife))
        {
            // A destroy that holds the manager may be waiting for a notification, so none waits for the manager.
            if (const std::unique_lock lock(m_context.mutexManager, std::try_to_lock); lock)
            {
                Destroy();
                m_context.tally.Count("destroys inside Notify");
            }
        }
    }

    SeatContext& m_context;
    std::deque<Observer> m_dequeObservers; ///< The last is the object's.
    Feature<TInterface> m_pObject;
};

} // namespace Kelvane::Testing
