#pragma once

#include "Check.h"

#include <Kelvane/IPlaybackManager.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

/// Owns a feature object and observes it.
///
/// A host with windows acts in `Notify`, which runs on its user-interface loop. This one tells its story in order on
/// the main thread, so `Notify` only files each notification for `Await`. Never wait like that on the loop itself.
/// The main thread makes every call and the destroy, one after the other, so no call begins during or after the
/// destroy: that order is what a host must keep when several of its threads use one object.
template <class TInterface, class TObserver>
class CFeature final : public TObserver
{
public:
    using Param = typename TObserver::Param;
    using Destroy = void (Kelvane::IPlaybackManagerEx::*)(TInterface*);

    CFeature(Kelvane::IPlaybackManagerEx& manager, TInterface* pObject, Destroy pDestroy)
        : m_manager(manager), m_pObject(pObject), m_pDestroy(pDestroy)
    {
        m_pObject->RegisterObserver(this);
    }

    /// No observer is called once the destroy has returned, so there is no need to unregister.
    ~CFeature() { (m_manager.*m_pDestroy)(m_pObject); }

    TInterface* operator->() const { return m_pObject; }

    /// Takes the oldest notification whose field has the value, and waits for one if need be.
    Param Await(int32_t Param::*pField, int32_t iValue, const std::string& strWhat)
    {
        std::unique_lock lock(m_mutex);
        auto it = m_dequeInbox.end();
        const auto find = [&]
        {
            it = std::find_if(m_dequeInbox.begin(), m_dequeInbox.end(),
                              [&](const Param& struParam) { return struParam.*pField == iValue; });
            return it != m_dequeInbox.end();
        };
        Check(m_arrival.wait_for(lock, Patience, find), strWhat + " was not answered");
        Param struParam = *it;
        m_dequeInbox.erase(it);
        return struParam;
    }

    /// The same for a notification whose result must be 0.
    Param AwaitSuccess(int32_t Param::*pField, int32_t iValue, const std::string& strWhat)
    {
        Param struParam = Await(pField, iValue, strWhat);
        CheckResult(struParam.iResult, strWhat);
        return struParam;
    }

private:
    void Notify(const Param& struParam) override
    {
        const std::lock_guard lock(m_mutex);
        m_dequeInbox.push_back(struParam);
        m_arrival.notify_one();
    }

    Kelvane::IPlaybackManagerEx& m_manager;
    TInterface* const m_pObject;
    const Destroy m_pDestroy;

    std::condition_variable m_arrival;
    std::mutex m_mutex;
    // Guarded by m_mutex.
    std::deque<Param> m_dequeInbox;
};
