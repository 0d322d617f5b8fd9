#pragma once

#include <StandIn/Streams.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace StandIn
{

/// The synchronised groups, a service of `CPlatform`. It steers the members' streams alike, but does not bring them
/// to one position. Any thread may use it. The int results are platform results.
class CPlayGroups
{
public:
    int64_t Open();
    int32_t Close(int64_t nGroup);
    /// A playback is in one group at most.
    int32_t Join(int64_t nGroup, int32_t iMediaSessionId);
    /// Group 0 stands for any.
    int32_t Leave(int64_t nGroup, int32_t iMediaSessionId);
    /// Changes the stream of each member that has one. The lock of the groups comes before that of the streams.
    int32_t Steer(int64_t nGroup, const std::function<void(Stream&)>& change) const;

    bool IsOpen(int64_t nGroup) const;
    /// 0 when the playback is in none.
    int64_t GroupOf(int32_t iMediaSessionId) const;

private:
    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    int64_t m_nLastGroup = int64_t{1} << 32; ///< Handles are wider than 32 bits, as addresses are.
    std::set<int64_t> m_setOpen;
    std::map<int32_t, int64_t> m_mapMembers;
};

} // namespace StandIn
