#pragma once

#include <boost/smart_ptr/make_shared_object.hpp>

#include <cstdint>
#include <utility>

namespace Kelvane
{

/// The base of every facade: it implements the operations that all feature interfaces share, and is the only lasting
/// owner of the implementation `TObject`. The derived facade calls Init and forwards the other operations.
///
/// A call can cause a notification that destroys the facade, on the loop's thread, before the call returns. So every
/// call holds the implementation itself: `m_pObject->Operation(...)` goes through a strong reference of its own, which
/// lives until the call returns, and what the call does after the teardown finds a torn-down object, not freed memory.
template <class TInterface, class TObject>
class CFeatureDelegate : public TInterface
{
public:
    int32_t GetObjectId() override { return m_pObject->GetObjectId(); }
    bool RegisterObserver(typename TObject::Observer* pObserver) override { return m_pObject->AddObserver(pObserver); }
    bool UnRegisterObserver(typename TObject::Observer* pObserver) override
    {
        return m_pObject->RemoveObserver(pObserver);
    }

    /// Called by the resource manager before it deletes the facade.
    void UnInit()
    {
        m_pObject->EndLife();
        m_pObject->UnInit();
    }

protected:
    /// The facade's reference to the implementation, which lends each call a copy of its own.
    class CObjectReference
    {
    public:
        explicit CObjectReference(boost::shared_ptr<TObject> pObject) : m_pObject(std::move(pObject)) {}

        /// A copy, which the language keeps until the end of the call that is made through it.
        boost::shared_ptr<TObject> operator->() const { return m_pObject; }

    private:
        const boost::shared_ptr<TObject> m_pObject;
    };

    /// Takes the arguments of the implementation's constructor.
    template <class... TArgs>
    explicit CFeatureDelegate(TArgs... args) : m_pObject(boost::make_shared<TObject>(args...))
    {
        m_pObject->BeginLife();
    }

    const CObjectReference m_pObject;
};

} // namespace Kelvane
