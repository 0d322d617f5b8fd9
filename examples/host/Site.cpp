#include "Site.h"

#include <Common/Utility.h>
#include <Kelvane/RecordQuery.h>
#include <StandIn/PlayGroups.h>
#include <StandIn/Recordings.h>
#include <StandIn/SmartAnalyze.h>
#include <StandIn/Synopsis.h>
#include <StandIn/World.h>

using namespace Kelvane;

namespace
{

constexpr int32_t MinutesEastOfUtc = 60;
constexpr int64_t SecondsPerDay = 86'400;

/// The platform keeps UTC, and the end of a recording is its last second.
StandIn::Recording MakeRecording(const Camera& struCamera, int64_t tBeginTime, int64_t tEndTime, const char* szName)
{
    // With the zone an hour ahead of UTC, a recording from 6:00 to 12:00 on the recorder's
    // timeline is stored as 5:00:00 to 10:59:59.
    constexpr int64_t Offset = int64_t{MinutesEastOfUtc} * 60;
    return {struCamera.szChannelId, RecordSource::Center, tBeginTime - Offset, tEndTime - Offset - 1, szName};
}

void AddRecordings(StandIn::CRecordings& recordings)
{
    // Lies outside the day that the searches cover, and so shows in the calendar alone.
    recordings.Add(MakeRecording(Gate, At(6) - SecondsPerDay, At(20) - SecondsPerDay, "gate-yesterday"));
    recordings.Add(MakeRecording(Gate, At(6), At(12), "gate-morning"));
    recordings.Add(MakeRecording(Gate, At(13), At(20), "gate-afternoon"));
    recordings.Add(MakeRecording(Yard, At(8), At(18), "yard-day"));
    recordings.Add(MakeRecording(Dock, At(4), At(7, 30), "dock-early"));
    recordings.Add(MakeRecording(Dock, At(15), At(17), "dock-late"));

    StandIn::Recording struAlarm = MakeRecording(Yard, At(21, 30), At(22), "yard-alarm");
    struAlarm.iRecordType = AlarmRecordType;
    recordings.Add(struAlarm);

    StandIn::Recording struCloud = MakeRecording(Gate, At(9), At(10), CloudFileName);
    // The source keeps this file out of the day's searches, which ask for the center's recordings.
    struCloud.iRecordSource = RecordSource::Cloud;
    recordings.Add(struCloud);
}

void AddAnalyses(StandIn::CSmartAnalyzer& analyzer, StandIn::CSynopses& synopses)
{
    constexpr uint32_t LeftCell = 1U << 21;
    constexpr uint32_t RightCell = 1;
    analyzer.AddFrame(Gate.szChannelId, {"07:12:40", {LeftCell}});
    analyzer.AddFrame(Gate.szChannelId, {"09:30:05", {RightCell}});
    analyzer.AddFrame(Gate.szChannelId, {"16:45:18", {LeftCell | RightCell}});

    // These times go in without the offset that MakeRecording subtracts.
    synopses.Add({Gate.szChannelId, At(7), At(8), {1, 2, 3}});
    synopses.Add({Gate.szChannelId, At(16), At(17), {4, 5}});
}

} // namespace

std::string ClockText(int64_t tTime)
{
    return Common::TimeToISOString(tTime, "%H:%M:%S");
}

void BuildSite(StandIn::World& world)
{
    world.host.SetDevice(StandIn::MakeDevice("recorder", StandIn::MakeTimeZone(MinutesEastOfUtc)));
    int32_t iChannelNumber = 0;
    for (const Camera& struCamera : Cameras)
    {
        // Numbers start at 1 and follow the order of Cameras, matching the digit that ends each
        // channel's id.
        world.host.SetChannel(struCamera.szChannelId, ++iChannelNumber);
    }
    AddRecordings(world.platform.Service<StandIn::CRecordings>());
    AddAnalyses(world.platform.Service<StandIn::CSmartAnalyzer>(), world.platform.Service<StandIn::CSynopses>());
}

int64_t PlatformGroupOf(int32_t iObjectId)
{
    return StandIn::CPlatform::Current().Service<StandIn::CPlayGroups>().GroupOf(iObjectId);
}
