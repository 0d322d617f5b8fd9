#pragma once

#include <atomic>

namespace StandIn
{

/// The steering object behind a library's free functions. Each stand-in library keeps one of these.
template <class T>
class CCurrent
{
public:
    void Set(T* pObject) { m_pObject = pObject; }

    /// The object that was set. Without one, a default that is made once and stays for the life of the process.
    template <class... TArgs>
    T& Get(TArgs... defaults)
    {
        if (T* pObject = m_pObject)
        {
            return *pObject;
        }
        static T* const pDefault = new T(defaults...);
        return *pDefault;
    }

private:
    std::atomic<T*> m_pObject{nullptr};
};

} // namespace StandIn
