#pragma once

#include <boost/smart_ptr/make_shared_object.hpp>

#include <cstdint>

namespace Kelvane
{

/// The base of every facade: it implements the operations that all feature interfaces share, and is the only lasting
/// owner of the implementation `TObject`. The derived facade calls Init and forwards the other operations.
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
    /// Takes the arguments of the implementation's constructor.
    template <class... TArgs>
    explicit CFeatureDelegate(TArgs... args) : m_pObject(boost::make_shared<TObject>(args...))
    {
        m_pObject->BeginLife();
    }

    const boost::shared_ptr<TObject> m_pObject;
};

} // namespace Kelvane
