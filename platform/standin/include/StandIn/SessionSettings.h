#pragma once

#include <StandIn/Guarded.h>
#include <ZORVA/Fisheye.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace StandIn
{

/// What the platform remembers of a playback besides its stream. Settings that nothing reads back are not kept.
struct SessionSettings
{
    bool bSoundOpen = false;
    int32_t iVolume = 50;
    std::tuple<uint32_t, uint32_t, int32_t, uint32_t> colour{64, 64, 64, 64};
    bool bFisheye = false;
    std::vector<EptzRecord> vecEptz;
    std::string strRecordPath; ///< Empty unless a local recording runs.
};

/// The settings of every media session, a service of `CPlatform`. Any thread may use it.
class CSessionSettings
{
public:
    SessionSettings Get(int32_t iMediaSessionId) const
    {
        return With(iMediaSessionId, [](const SessionSettings& struSettings) { return struSettings; });
    }

    /// Runs `body(settings)` under the lock.
    template <class TBody>
    std::invoke_result_t<TBody, SessionSettings&> With(int32_t iMediaSessionId, TBody body) const
    {
        return m_mapSessions.With([&](auto& mapSessions) { return body(mapSessions[iMediaSessionId]); });
    }

    /// The local recordings that run.
    size_t RecordingCount() const
    {
        const auto records = [](const auto& session) { return !session.second.strRecordPath.empty(); };
        return static_cast<size_t>(
            m_mapSessions.With([&](auto& map) { return std::count_if(map.begin(), map.end(), records); }));
    }

private:
    CGuarded<std::map<int32_t, SessionSettings>> m_mapSessions;
};

} // namespace StandIn
