#include <StandIn/Current.h>
#include <StandIn/Platform.h>

#include <utility>

namespace StandIn
{
namespace
{

constexpr int32_t CallbackThreads = 2;

CCurrent<CPlatform> g_current;

CPlatform::Script Answer(int32_t iResult)
{
    return [iResult](const CCall&, const CPlatform::Proceed&) { return iResult; };
}

} // namespace

CPlatform::CPlatform(PushSink pushSink) : m_pushSink(std::move(pushSink)), m_callbacks(CallbackThreads)
{
    g_current.Set(this);
}

CPlatform::~CPlatform()
{
    m_callbacks.Stop();
    g_current.Set(nullptr);
}

CPlatform& CPlatform::Current()
{
    return g_current.Get();
}

void CPlatform::Push(int32_t iType, const void* pPayload) const
{
    if (m_pushSink)
    {
        m_pushSink(iType, pPayload);
    }
}

std::vector<CCall> CPlatform::Calls(const std::string& strName) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<CCall> vecCalls;
    for (const CCall& call : m_vecCalls)
    {
        if (strName == AnyCall || call.Name() == strName)
        {
            vecCalls.push_back(call);
        }
    }
    return vecCalls;
}

std::vector<std::string> CPlatform::CallNames() const
{
    std::vector<std::string> vecNames;
    for (const CCall& call : Calls())
    {
        vecNames.push_back(call.Name());
    }
    return vecNames;
}

void CPlatform::ClearCalls()
{
    const std::lock_guard lock(m_mutex);
    m_vecCalls.clear();
}

void CPlatform::OnCall(const std::string& strName, Script script)
{
    const std::lock_guard lock(m_mutex);
    m_bScripted = true;
    m_mapScripts.erase(strName);
    if (script)
    {
        m_mapScripts.emplace(strName, std::make_shared<Script>(std::move(script)));
    }
}

void CPlatform::OnNextCall(const std::string& strName, Script script)
{
    const std::lock_guard lock(m_mutex);
    m_bScripted = true;
    m_mapNextScripts.emplace(strName, std::make_shared<Script>(std::move(script)));
}

void CPlatform::Fail(const std::string& strName, int32_t iResult)
{
    OnCall(strName, Answer(iResult));
}

void CPlatform::FailNext(const std::string& strName, int32_t iResult)
{
    OnNextCall(strName, Answer(iResult));
}

void CPlatform::DuringNext(const std::string& strName, std::function<void()> action)
{
    OnNextCall(strName,
               [action = std::move(action)](const CCall&, const Proceed& proceed)
               {
                   action();
                   return proceed();
               });
}

void CPlatform::ClearScripts()
{
    const std::lock_guard lock(m_mutex);
    m_mapScripts.clear();
    m_mapNextScripts.clear();
}

void* CPlatform::FindService(std::type_index type, std::shared_ptr<void> (*pMake)())
{
    const std::lock_guard lock(m_mutex);
    std::shared_ptr<void>& pService = m_mapServices[type];
    if (!pService)
    {
        pService = pMake();
    }
    return pService.get();
}

int32_t CPlatform::Dispatch(const CCall& call, const Proceed& proceed)
{
    std::shared_ptr<Script> pScript;
    {
        const std::lock_guard lock(m_mutex);
        if (m_bKeepCalls)
        {
            m_vecCalls.push_back(call);
        }
        if (const auto [itFirst, itEnd] = m_mapNextScripts.equal_range(call.Name()); itFirst != itEnd)
        {
            pScript = m_mapNextScripts.extract(itFirst).mapped();
        }
        else if (const auto it = m_mapScripts.find(call.Name()); it != m_mapScripts.end())
        {
            pScript = it->second;
        }
        else if (const auto itAny = m_mapScripts.find(AnyCall); itAny != m_mapScripts.end())
        {
            pScript = itAny->second;
        }
    }
    return pScript ? (*pScript)(call, proceed) : proceed();
}

} // namespace StandIn
