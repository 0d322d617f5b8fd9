#include <StandIn/Runtime.h>
#include <StandIn/WorkQueue.h>
#include <norv/NMessageQueue.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <mutex>

namespace norv
{

struct NMessageQueue::State
{
    int32_t Size() const { return pQueue ? static_cast<int32_t>(pQueue->Size()) : 0; }

    int32_t iThreads = 0;
    int32_t iMaxMessages = 0;

    std::mutex mutex;
    // Guarded by mutex.
    std::unique_ptr<StandIn::CWorkQueue> pQueue;
    bool bRunning = false;
};

NMessageQueue::NMessageQueue(int32_t iThreads, int32_t iMaxMessages) : m_pState(std::make_unique<State>())
{
    m_pState->iThreads = iThreads;
    m_pState->iMaxMessages = iMaxMessages;
}

NMessageQueue::~NMessageQueue() = default;

int32_t NMessageQueue::Start()
{
    const std::lock_guard lock(m_pState->mutex);
    if (!m_pState->pQueue)
    {
        m_pState->pQueue = std::make_unique<StandIn::CWorkQueue>(m_pState->iThreads, StandIn::KeyOrder::Concurrent);
    }
    m_pState->bRunning = true;
    return 0;
}

void NMessageQueue::SignalStop()
{
    const std::lock_guard lock(m_pState->mutex);
    m_pState->bRunning = false;
}

void NMessageQueue::Stop()
{
    std::unique_lock lock(m_pState->mutex);
    m_pState->bRunning = false;
    const auto pQueue = std::move(m_pState->pQueue);
    lock.unlock();
    if (pQueue)
    {
        pQueue->RunUntilIdle();
    }
}

int32_t NMessageQueue::PushMsg(NMessage* pMessage)
{
    std::unique_lock lock(m_pState->mutex);
    if (!m_pState->bRunning || m_pState->Size() >= m_pState->iMaxMessages)
    {
        return -1;
    }
    m_pState->pQueue->Post([this, pHeld = boost::intrusive_ptr<NMessage>(pMessage)] { handleMsg(pHeld.get()); });
    lock.unlock();
    if (StandIn::CRuntime::Current().HasEagerQueues())
    {
        m_pState->pQueue->RunUntilIdle();
    }
    return 0;
}

int32_t NMessageQueue::QueueSize()
{
    const std::lock_guard lock(m_pState->mutex);
    return m_pState->Size();
}

bool NMessageQueue::IsRunning() const
{
    const std::lock_guard lock(m_pState->mutex);
    return m_pState->bRunning;
}

} // namespace norv
