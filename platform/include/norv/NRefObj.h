#pragma once

#include <atomic>
#include <cstdint>

namespace norv
{

/// A reference-counted object, to be held in a `boost::intrusive_ptr`. A new one has no reference yet.
class NRefObj
{
public:
    NRefObj() = default;
    NRefObj(const NRefObj&) = delete;
    NRefObj& operator=(const NRefObj&) = delete;

    /// A text for diagnostics.
    virtual const char* GetObjInfo() const;
    /// Makes a pooled object ready for its next use.
    virtual void Reset();
    virtual ~NRefObj();
    /// Called when the last reference goes; deletes the object.
    virtual void destroy();

    void addRef();
    void release();

private:
    std::atomic<int32_t> m_iReferences{0};
};

inline void intrusive_ptr_add_ref(NRefObj* pObject)
{
    pObject->addRef();
}

inline void intrusive_ptr_release(NRefObj* pObject)
{
    pObject->release();
}

} // namespace norv
