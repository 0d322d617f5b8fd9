#include "WorkQueueState.h"

#include <algorithm>
#include <utility>

namespace StandIn
{

void CWorkQueue::State::PromoteDueWork()
{
    while (!mapDelayed.empty() && mapDelayed.begin()->first <= runtime.Elapsed())
    {
        dequeDue.push_back(std::move(mapDelayed.begin()->second));
        mapDelayed.erase(mapDelayed.begin());
    }
}

void CWorkQueue::State::Run(Lock& lock, const std::deque<Item>::iterator& it)
{
    Item struItem = std::move(*it);
    dequeDue.erase(it);
    const auto itKey = setRunningKeys.insert(std::move(struItem.strKey));

    lock.unlock();
    struItem.work();
    struItem.work = nullptr; // What it holds may post when it goes.
    lock.lock();

    setRunningKeys.erase(itKey);
    ++nDone;
    workDone.notify_all();
}

void CWorkQueue::State::Serve()
{
    const auto mayBegin = [this](const Item& struItem)
    { return enumOrder == KeyOrder::Concurrent || setRunningKeys.count(struItem.strKey) == 0; };

    Lock lock(mutex);
    while (!bStopped)
    {
        PromoteDueWork();
        const auto it = std::find_if(dequeDue.begin(), dequeDue.end(), mayBegin);
        if (it != dequeDue.end())
        {
            if (dequeDue.size() > 1 || !mapDelayed.empty())
            {
                workChanged.notify_one(); // Another thread looks after the rest.
            }
            Run(lock, it);
        }
        else if (mapDelayed.empty())
        {
            workChanged.wait(lock);
        }
        else
        {
            workChanged.wait_for(lock, std::chrono::milliseconds(mapDelayed.begin()->first - runtime.Elapsed()));
        }
    }
}

bool CWorkQueue::State::RunOne(size_t nPosition)
{
    Lock lock(mutex);
    PromoteDueWork();
    if (nPosition >= dequeDue.size())
    {
        return false;
    }
    Run(lock, dequeDue.begin() + static_cast<std::ptrdiff_t>(nPosition));
    return true;
}

uint64_t CWorkQueue::State::Settle()
{
    while (runtime.IsStepped() && RunOne(0))
    {
    }
    Lock lock(mutex);
    if (!runtime.IsStepped())
    {
        workDone.wait(lock, [this] { return dequeDue.empty() && setRunningKeys.empty(); });
    }
    return nDone;
}

std::optional<int64_t> CWorkQueue::State::NextDelayed()
{
    const Lock lock(mutex);
    return mapDelayed.empty() ? std::nullopt : std::optional(mapDelayed.begin()->first);
}

CWorkQueue::CWorkQueue(int32_t iThreads, KeyOrder enumOrder) : m_pState(std::make_shared<State>(enumOrder))
{
    m_pState->runtime.Add(m_pState);
    for (int32_t i = 0; i < iThreads && !m_pState->runtime.IsStepped(); ++i)
    {
        m_pState->vecThreads.emplace_back(&State::Serve, m_pState.get());
    }
}

CWorkQueue::~CWorkQueue()
{
    Stop();
    m_pState->runtime.Remove(m_pState);
}

void CWorkQueue::Post(Work work, const std::string& strKey)
{
    PostAfter(0, std::move(work), strKey);
}

void CWorkQueue::PostAfter(int64_t nDelayMs, Work work, const std::string& strKey)
{
    const State::Lock lock(m_pState->mutex);
    if (m_pState->bStopped)
    {
        return;
    }
    if (nDelayMs > 0)
    {
        m_pState->mapDelayed.emplace(m_pState->runtime.Elapsed() + nDelayMs, State::Item{strKey, std::move(work)});
    }
    else
    {
        m_pState->dequeDue.push_back({strKey, std::move(work)});
    }
    m_pState->workChanged.notify_one();
}

void CWorkQueue::Clear(const std::string& strKey)
{
    std::vector<Work> vecDiscarded; // Destroyed after the lock is released.
    const State::Lock lock(m_pState->mutex);

    auto& dequeDue = m_pState->dequeDue;
    const auto itKept = std::stable_partition(dequeDue.begin(), dequeDue.end(),
                                              [&](const State::Item& struItem) { return struItem.strKey != strKey; });
    std::for_each(itKept, dequeDue.end(),
                  [&](State::Item& struItem) { vecDiscarded.push_back(std::move(struItem.work)); });
    dequeDue.erase(itKept, dequeDue.end());

    for (auto it = m_pState->mapDelayed.begin(); it != m_pState->mapDelayed.end();)
    {
        const auto itItem = it++;
        if (itItem->second.strKey == strKey)
        {
            vecDiscarded.push_back(std::move(itItem->second.work));
            m_pState->mapDelayed.erase(itItem);
        }
    }
    m_pState->workDone.notify_all();
}

void CWorkQueue::Stop()
{
    std::deque<State::Item> dequeDiscarded;
    std::multimap<int64_t, State::Item> mapDiscarded;
    {
        const State::Lock lock(m_pState->mutex);
        m_pState->bStopped = true;
        dequeDiscarded.swap(m_pState->dequeDue);
        mapDiscarded.swap(m_pState->mapDelayed);
        m_pState->workChanged.notify_all();
        m_pState->workDone.notify_all();
    }
    for (std::thread& thread : std::exchange(m_pState->vecThreads, {}))
    {
        thread.join();
    }
}

std::vector<std::string> CWorkQueue::Keys() const
{
    const State::Lock lock(m_pState->mutex);
    std::vector<std::string> vecKeys;
    for (const State::Item& struItem : m_pState->dequeDue)
    {
        vecKeys.push_back(struItem.strKey);
    }
    return vecKeys;
}

size_t CWorkQueue::Size() const
{
    const State::Lock lock(m_pState->mutex);
    return m_pState->dequeDue.size();
}

void CWorkQueue::RunUntilIdle()
{
    m_pState->Settle();
}

bool CWorkQueue::RunOne(size_t nPosition)
{
    return m_pState->RunOne(nPosition);
}

} // namespace StandIn
