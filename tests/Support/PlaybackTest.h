#pragma once

#include "Support/PluginTest.h"
#include "Support/Recorder.h"

#include <Kelvane/IPlayback.h>
#include <StandIn/Streams.h>

#include <utility>
#include <vector>

namespace Kelvane::Testing
{

/// A record file of the main stream.
RecordFileInfo MakeFile(int32_t iRecordSource, int64_t tBeginTime, int64_t tEndTime,
                        const std::string& strName = "file");
/// A set with one channel set for each list. Its record source is that of its first file.
RecordFileSet MakeFileSet(const std::vector<std::vector<RecordFileInfo>>& vecLists);

/// A test with one playback that is observed. Once that is destroyed, no stream and no mapping may be left.
class PlaybackTest : public PluginTest
{
protected:
    using Param = IPlaybackObserver::Param;
    using Event = std::pair<int32_t, int32_t>; ///< The event's code and its result.

    static constexpr uint64_t DisplayValue = 0x1122334455667788;

    explicit PlaybackTest(StandIn::Mode enumMode = StandIn::Mode::Stepped,
                          StandIn::KeyOrder enumPoolOrder = StandIn::KeyOrder::OneAtATime);
    ~PlaybackTest() override;

    /// Replaces the playback with a new one, which reads the host's settings, and forgets what happened so far.
    void NewPlayback();
    /// Sets the test channel to be played by time over these files.
    void SetByTime(const PlaybackByTimeParam& struRequest, const RecordFileSet& struSet);
    /// Plays an hour of central storage, until the stream has started, and forgets what happened so far.
    void StartStream();
    /// Runs all that is due, then forgets the calls and notifications so far.
    void Settle();

    /// Runs all that is due, then gives the notifications so far and forgets them. Leaves out the rights and the frame
    /// information, which come with every start.
    std::vector<Param> TakeParams();
    std::vector<Event> TakeEvents();

    /// The callbacks of the playback's open stream.
    PlaybackCallbacks Callbacks() const;
    void SendMediaEvent(int32_t iEventType, int32_t iParam = 0) const;
    /// A state push for the playback.
    void Push(int32_t iType, const void* pData = nullptr, int32_t iValue = 0);

    StandIn::CStreams& streams = platform.Service<StandIn::CStreams>();
    StandIn::CMappings& mappings = platform.Service<StandIn::CMappings>();
    CRecorder<IPlaybackObserver> recorder;
    Feature<IPlayback> pPlayback;
    int32_t iSession = 0; ///< The playback's id.
};

} // namespace Kelvane::Testing
