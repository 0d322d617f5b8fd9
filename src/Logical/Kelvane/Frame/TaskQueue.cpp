#include "Frame/TaskQueue.h"

#include <Common/MessageLoop.h>
#include <Common/Task.h>

#include <boost/format.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>
#include <boost/thread/lock_guard.hpp>

#include <atomic>
#include <locale>
#include <utility>

namespace Kelvane
{
namespace
{

Common::CCachedThreadPool& Pool()
{
    return *Common::CMessageLoopPoolForSDK::GetInstance();
}

Common::CTask* NewTask(Task task)
{
    return new Common::CFunctionTask(std::move(task), false);
}

} // namespace

std::string MakeTaskName(const char* szClassName, int32_t iObjectHandle)
{
    // The host's global locale might group the digits.
    return (boost::format("%s%d", std::locale::classic()) % szClassName % iObjectHandle).str();
}

void PostToMessageLoopForUI(Task task)
{
    Common::CMessageLoopForUI::GetInstance()->PostTask(NewTask(std::move(task)));
}

struct CTaskQueue::Counters
{
    std::atomic<uint64_t> nDrops{0};
    std::atomic<int64_t> nLastingWaiting{0};
};

CTaskQueue::CTaskQueue(const char* szClassName, int32_t iObjectHandle)
    : m_strKey(MakeTaskName(szClassName, iObjectHandle)), m_pCounters(boost::make_shared<Counters>())
{
}

void CTaskQueue::Post(Task task)
{
    const auto unlessDropped = [pCounters = m_pCounters, nDrops = m_pCounters->nDrops.load(), task = std::move(task)]
    {
        if (pCounters->nDrops == nDrops)
        {
            task();
        }
    };
    Pool().PostTask(m_strKey, NewTask(unlessDropped));
}

void CTaskQueue::PostLasting(Task task)
{
    const auto counted = [pCounters = m_pCounters, task = std::move(task)]
    {
        --pCounters->nLastingWaiting;
        task();
    };
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexLasting);
        ++m_pCounters->nLastingWaiting;
    }
    Pool().PostTask(m_strKey, NewTask(counted));
}

void CTaskQueue::Drop()
{
    const boost::lock_guard<boost::mutex> lock(m_mutexLasting);
    ++m_pCounters->nDrops;
    if (m_pCounters->nLastingWaiting == 0)
    {
        Pool().AsyncClearTask(m_strKey);
    }
}

void CTaskQueue::AsyncClear()
{
    Pool().AsyncClearTask(m_strKey);
}

void CTaskQueue::Clear()
{
    Pool().ClearTask(m_strKey);
}

} // namespace Kelvane
