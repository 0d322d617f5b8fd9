#include <StandIn/Runtime.h>
#include <norv/NAtomic.h>
#include <norv/NMutex.h>
#include <norv/NPrintLog.h>
#include <norv/NRefObj.h>

#include <cstdarg>
#include <cstdio>
#include <typeinfo>

namespace norv
{

NPrintLog* NPrintLog::instance()
{
    static NPrintLog logger;
    return &logger;
}

void NPrintLog::Log(const char* szFile, int32_t iLine, const char* szFunction, const char* /*szModule*/, int32_t iLevel,
                    const char* szFormat, ...)
{
    char szText[4096];
    va_list values;
    va_start(values, szFormat);
    std::vsnprintf(szText, sizeof(szText), szFormat, values);
    va_end(values);
    StandIn::CRuntime::Current().Write({szFile, iLine, szFunction, iLevel, szText});
}

void NMutex::Lock()
{
    m_mutex.lock();
}

void NMutex::Unlock()
{
    m_mutex.unlock();
}

int32_t NAtomic::Get() const
{
    return m_iValue;
}

void NAtomic::Set(int32_t iValue)
{
    m_iValue = iValue;
}

int32_t NAtomic::Increment()
{
    return ++m_iValue;
}

bool NAtomic::CompareAndSet(int32_t iExpected, int32_t iValue)
{
    return m_iValue.compare_exchange_strong(iExpected, iValue);
}

const char* NRefObj::GetObjInfo() const
{
    return typeid(*this).name();
}

void NRefObj::Reset()
{
}

NRefObj::~NRefObj() = default;

void NRefObj::destroy()
{
    delete this;
}

void NRefObj::addRef()
{
    ++m_iReferences;
}

void NRefObj::release()
{
    if (--m_iReferences == 0)
    {
        destroy();
    }
}

} // namespace norv
