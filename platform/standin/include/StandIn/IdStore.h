#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace StandIn
{

/// Things that the platform numbers from 1, in their field `iId`. Any thread may use it.
template <class TItem>
class CIdStore
{
public:
    /// Replaces the item with that id. Any other is new and is given the next id. Gives the id.
    int32_t Save(TItem struItem)
    {
        const std::lock_guard lock(m_mutex);
        if (m_mapItems.count(struItem.iId) == 0)
        {
            struItem.iId = ++m_iLastId;
        }
        m_mapItems[struItem.iId] = struItem;
        return struItem.iId;
    }

    /// Removes those that exist.
    void Remove(const std::vector<int32_t>& vecIds)
    {
        const std::lock_guard lock(m_mutex);
        for (const int32_t iId : vecIds)
        {
            m_mapItems.erase(iId);
        }
    }

    /// Copies of the items for which `matches(item)` holds, by id.
    template <class TPredicate>
    std::vector<TItem> Find(TPredicate matches) const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<TItem> vecFound;
        for (const auto& [iId, struItem] : m_mapItems)
        {
            if (matches(struItem))
            {
                vecFound.push_back(struItem);
            }
        }
        return vecFound;
    }

    std::vector<TItem> All() const
    {
        return Find([](const TItem&) { return true; });
    }

private:
    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    std::map<int32_t, TItem> m_mapItems;
    int32_t m_iLastId = 0;
};

} // namespace StandIn
