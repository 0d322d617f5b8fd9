// Watching recordings: IPlayback.

#include "Feature.h"
#include "Steps.h"

#include <Kelvane/IPlayback.h>

#include <thread>
#include <utility>

using namespace Kelvane;

namespace
{

using Playback = CFeature<IPlayback, IPlaybackObserver>;
// The field of a notification that the waits below compare with the event they expect.
constexpr auto Event = &Playback::Param::iEvent;

/// A host with windows says here where the platform is to draw.
constexpr uint64_t NoWindow = 0;

// Gives the wrapper the new object together with the manager's function that destroys it, so that
// a step has a playback of its own.
Playback OpenPlayback(const Session& struSession)
{
    return {struSession.manager, struSession.manager.CreatePlayback(struSession.iSdkHandle),
            &IPlaybackManager::DestroyPlayback};
}

/// Plays the camera from that time on, and returns once its stream runs.
void Play(const Session& struSession, Playback& playback, const Camera& struCamera, int64_t tPlayTime)
{
    // FindFiles waits for its search to end and fails if the channel has no result, so nothing is
    // asked of the playback before the files are known.
    const RecordFileSet struFiles = FindFiles(struSession, struCamera);
    PlaybackByTimeParam struRequest;
    struRequest.iRecordSource = struFiles.iRecordSource;
    struRequest.tPlayTime = tPlayTime;

    // StartPlayback takes no arguments, so the channel, the time and the files have to be in the
    // object before it is called.
    playback->SetStreamParamByTime(struCamera.szChannelId, NoWindow, struRequest);
    playback->SetRecordFileSet(struFiles);
    // The returned code covers the request alone; the outcome comes later, in two notifications.
    // The first has to be taken here, because PlayAcrossGap goes on to wait for another
    // StartedByTime and reads its begin time.
    CheckResult(playback->StartPlayback(), "StartPlayback");
    playback.AwaitSuccess(Event, PlaybackEvent::StartedByTime, "the start");
    playback.AwaitSuccess(Event, PlaybackEvent::StreamStarted, "the stream");
}

void Join(Playback& playback, int64_t nGroup)
{
    // The effect is read back from the platform instead of from the plugin, and polled, since it
    // need not be there when the call returns.
    playback->SetMultiPlayGroup(static_cast<uint64_t>(nGroup));
    CheckSoon([&] { return PlatformGroupOf(playback->GetObjectId()) == nGroup; }, "a playback did not join the group");
}

/// The seconds that each of two playbacks has played.
using PlayedTimes = std::pair<int64_t, int64_t>;

PlayedTimes TimesOf(Playback& first, Playback& second)
{
    return {first->GetPlayedTime(), second->GetPlayedTime()};
}

/// At normal speed a minute takes longer than the demo waits.
void CheckBothPlayAMinute(Playback& first, Playback& second, const std::string& strFailure)
{
    // Each playback is measured from its own starting point, so the two need not stand at the same
    // second. At 128x a minute of recording passes in about half a second.
    const PlayedTimes from = TimesOf(first, second);
    CheckSoon([&] { return first->GetPlayedTime() >= from.first + 60 && second->GetPlayedTime() >= from.second + 60; },
              strFailure);
}

void CheckBothStandStill(Playback& first, Playback& second, const std::string& strFailure)
{
    const PlayedTimes from = TimesOf(first, second);
    // At 128x, 600 ms would carry a running playback about 77 seconds on. The comparison is exact,
    // so both must already stand still at the first reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    Check(TimesOf(first, second) == from, strFailure);
}

} // namespace

std::string PlayAcrossGap(const Session& struSession)
{
    constexpr int64_t PlayTime = At(9);
    // The gate's morning recording ends with the second 11:59:59, so this seek leaves about two
    // seconds to play before the gap.
    constexpr int64_t SeekTime = At(11, 59, 58);
    Playback playback = OpenPlayback(struSession);
    Play(struSession, playback, Gate, PlayTime);

    PlaybackSeekParam struSeek;
    struSeek.tBeginTime = SeekTime;
    CheckResult(playback->SeekPlayback(struSeek), "SeekPlayback");

    // At the end of a range the playback moves on to the next by itself.
    const Playback::Param struNext = playback.AwaitSuccess(Event, PlaybackEvent::StartedByTime, "the next range");
    // The gate has nothing from 12:00 to 13:00, so the next range must start at 13:00:00, where
    // its afternoon recording begins.
    Check(struNext.tBeginTime == At(13), "the playback went on at " + ClockText(struNext.tBeginTime));

    playback->StopPlayback();
    playback.AwaitSuccess(Event, PlaybackEvent::Stopped, "the stop");
    return "Gate from " + ClockText(PlayTime) + ", a seek to " + ClockText(SeekTime) + ", on across the gap at " +
           ClockText(struNext.tBeginTime);
}

std::string PlayInStep(const Session& struSession)
{
    // Both cameras have a recording at 14:00: Gate from 13:00 to 20:00, Yard from 8:00 to 18:00.
    // The four hours left to Yard last nearly two minutes at 128x.
    constexpr int64_t PlayTime = At(14);
    constexpr int32_t Speed = 128;
    Playback gate = OpenPlayback(struSession);
    Playback yard = OpenPlayback(struSession);
    Play(struSession, gate, Gate, PlayTime);
    Play(struSession, yard, Yard, PlayTime);

    const int64_t nGroup = gate->OpenPlayGroup();
    // PlatformGroupOf gives 0 for a playback in no group, so with a group of 0 Join would pass
    // without anything having been joined.
    Check(nGroup != 0, "no group was opened");
    Join(gate, nGroup);
    Join(yard, nGroup);

    // Any member steers the whole group.
    Check(gate->SetPlayGroupSpeed(nGroup, Speed), "the group's speed was refused");
    CheckBothPlayAMinute(gate, yard, "a playback did not speed up");
    // The second argument is 1 to pause and 0 to resume.
    Check(gate->PausePlayGroup(nGroup, 1), "the group's pause was refused");
    CheckBothStandStill(gate, yard, "a playback did not pause");
    // The step is made while the group still stands, and the resume is sent only if the step was
    // accepted.
    Check(yard->StepPlayGroup(nGroup) && yard->PausePlayGroup(nGroup, 0), "the group's step or resume was refused");
    CheckBothPlayAMinute(gate, yard, "a playback did not resume");

    // Both members leave before the group is closed; a refusal ends the chain, and the close is
    // then not tried.
    Check(gate->DelFromPlayGroup(nGroup) && yard->DelFromPlayGroup(nGroup) && gate->ClosePlayGroup(nGroup),
          "the group cannot be closed");
    return "Gate and Yard from " + ClockText(PlayTime) + " in one group: both ran at " + std::to_string(Speed) +
           "x, stood still, ran on";
}

std::string CapturePicture(const Session& struSession)
{
    constexpr int64_t PlayTime = At(16, 45, 18);
    Playback playback = OpenPlayback(struSession);
    Play(struSession, playback, Gate, PlayTime);

    PictureCaptureParam struCapture;
    struCapture.iPictureFormat = PictureFormat::Jpeg1;
    // The capture time counts in thousandths of a second, whereas the playback's own times are in
    // seconds: 1709657118 becomes 1709657118000.
    struCapture.tCaptureTime = PlayTime * 1000;
    struCapture.strDirectory = struSession.folder.u8string();
    struCapture.strNamePart2 = Gate.szName;
    Check(playback->CapturePicture(struCapture) != InvalidCaptureSequence, "the capture was refused");

    // The full name of the picture is not known here until the notification brings it, as UTF-8.
    const auto file =
        std::filesystem::u8path(playback.AwaitSuccess(Event, PlaybackEvent::PictureCaptured, "the capture").strPath);
    CheckWritten(file);
    return file.filename().u8string();
}

std::string RecordLocally(const Session& struSession)
{
    Playback playback = OpenPlayback(struSession);
    // Yard's day recording ends at 18:00, so what plays here is the alarm recording that begins at
    // 21:30.
    Play(struSession, playback, Yard, At(21, 30));

    const std::filesystem::path file = struSession.folder / "yard-alarm.rec";
    PlaybackStartRecordReq struRequest;
    struRequest.strFilePath = file.u8string();
    Check(playback->StartRecord(struRequest), "the recording did not start");
    playback.AwaitSuccess(Event, PlaybackEvent::RecordStarted, "the start of the recording");

    // The file is looked at only after RecordStopped has come, not when StopRecord returns.
    playback->StopRecord();
    playback.AwaitSuccess(Event, PlaybackEvent::RecordStopped, "the end of the recording");
    CheckWritten(file);
    return file.filename().u8string();
}
