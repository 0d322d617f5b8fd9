#pragma once

#include <StandIn/Guarded.h>
#include <ZORVA/Playback.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace StandIn
{

/// The stream of one media session. It has no video, only a position that moves with the clock.
struct Stream
{
    PlaybackCallbacks struCallbacks{};
    bool bLocal = false;
    int64_t tBeginTime = 0; ///< As the start gave it; for a cloud file 0, its begin, from which its offsets count.
    double dLength = 0;     ///< Seconds.
    double dPosition = 0;   ///< Seconds from the begin.
    bool bBackward = false;
    double dSpeed = 1;
    bool bPaused = false;
    bool bHalted = false; ///< Stopped, but not released yet.
    int64_t nTicksAtEnd = 0;
    uint32_t iBytes = 0;
    uint64_t nSerial = 0; ///< New for every range.

    /// Held to the range.
    void MoveTo(double dNewPosition);
    /// Pauses, one frame further on.
    void StepFrame();
};

/// The platform's open streams by media-session id, a service of `CPlatform`. Any thread may use it.
///
/// From the platform's own threads, a stream reports its start and its frame information at once. It then plays in
/// steps of `TickMs`, reports the end of its data, and one step later pushes the end of rendering, unless it was
/// continued meanwhile. A start from a device's own storage is narrowed to the recording that `CRecordings` has at the
/// play time, if it has one. A cloud file's stream spans the whole file and begins at the play time's offset.
class CStreams
{
public:
    static constexpr int64_t TickMs = 250;
    static constexpr uint32_t BytesPerTick = 16 * 1024;
    static constexpr int64_t LocalFileSeconds = 10; ///< The length of any local file that exists.

    /// From its start until its release, halted too.
    bool IsOpen(int32_t iMediaSessionId) const { return Find(iMediaSessionId).has_value(); }
    /// A copy of an open stream, through whose callbacks a test can speak for the platform.
    std::optional<Stream> Find(int32_t iMediaSessionId) const;
    std::vector<int32_t> OpenSessions() const;

    /// Plays a range under the session id, in place of whatever had it.
    void Play(int32_t iMediaSessionId, Stream struStream);
    /// Runs `change` under the service's lock. These two give a platform result.
    int32_t Change(int32_t iMediaSessionId, const std::function<void(Stream&)>& change);
    int32_t Release(int32_t iMediaSessionId, bool bLocal);
    /// Loses the connection of an open stream: it plays no further, and its media-event callback is told
    /// `ZORVA_MediaEvent::StreamOffline` from the platform's threads. False when no stream is open under the id.
    bool GoOffline(int32_t iMediaSessionId);

private:
    /// What a step has to report.
    enum class News
    {
        None,
        DataOver,
        RenderOver,
        Ended, ///< The range is no longer being played.
    };

    static News Advance(Stream& struStream);
    void Announce(int32_t iMediaSessionId, uint64_t nSerial);
    void ScheduleTick(int32_t iMediaSessionId, uint64_t nSerial);
    void Tick(int32_t iMediaSessionId, uint64_t nSerial);

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    std::map<int32_t, Stream> m_mapStreams;
    uint64_t m_nLastSerial = 0;
};

/// The keys of the open P2P port mappings, a service of `CPlatform`.
class CMappings : public CGuarded<std::set<std::string>>
{
public:
    static constexpr int32_t LocalPort = 40000;
};

} // namespace StandIn
