// The stop sequence, and the orders in which the pool might let something overtake it.

#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <StandIn/SessionSettings.h>

#include <atomic>
#include <random>
#include <set>
#include <thread>
#include <tuple>

namespace Kelvane::Testing
{
namespace
{

// The kind picks the platform call that opens the stream and the event that reports the start: 5
// for Mapped, 4 for ByFile and 23 for Local. Mapped is the one kind that also leaves a P2P mapping
// to be removed.
enum class Kind
{
    Mapped, ///< By time, directly from a device behind a P2P mapping.
    ByFile,
    Local,
};
// LastWordOfTheHostHolds draws from this array with random() % 3, so another kind has to change
// that number too.
constexpr Kind AllKinds[] = {Kind::Mapped, Kind::ByFile, Kind::Local};

// Fixture with a device whose mapping key is "map1" and a file "clip" on disk for local playback.
// In the default stepped mode queued work runs when a test asks for it, which lets a test choose
// the order; ThreadedStopTest passes another mode and key order through the same constructor.
class StopTest : public PlaybackTest
{
protected:
    explicit StopTest(StandIn::Mode enumMode = StandIn::Mode::Stepped, StandIn::KeyOrder enumOrder = {})
        : PlaybackTest(enumMode, enumOrder)
    {
        // With DirectFirst a start by time first tries the mapping and then, if that is refused,
        // goes through the platform. Tests that want the whole start to fail must therefore refuse
        // ZORVA_StartPlaybackByTimeEx twice.
        Talmer::VideoConfigInfo struConfig;
        struConfig.iStreamMode = Talmer::StreamMode::DirectFirst;
        host.SetVideoConfig(struConfig);
        struDevice.strDevType = "14";
        struDevice.strMappingKey = "map1";
        host.SetDevice(struDevice);
        folder.Write("clip");
        NewPlayback();
    }

    // Sets a source without starting it. The request by time is set for all kinds, and a file or
    // local source is then set on top of it, so the last source set is the one the next start
    // uses. The default time 1100 lies in the first file, 1000 to 1600, and the second file ends
    // at 2300.
    void Set(Kind enumKind, int64_t tPlayTime = 1100)
    {
        PlaybackByTimeParam struRequest;
        struRequest.iRecordSource = RecordSource::Device;
        struRequest.tPlayTime = tPlayTime;
        struRequest.bContinue = 1;
        SetByTime(struRequest, MakeFileSet({{MakeFile(2, 1000, 1600), MakeFile(2, 1700, 2300)}}));
        PlaybackFileParam struFile;
        struFile.iRecordSource = RecordSource::Center;
        struFile.tEndTime = 600;
        if (enumKind == Kind::ByFile)
        {
            pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
        }
        else if (enumKind == Kind::Local)
        {
            pPlayback->SetLocalPlaybackParam(0, {"id", folder.Path("clip")});
        }
    }

    // The 0 checked here says no more than that the start was accepted. Whether it played comes
    // later as an event, so a start that is overtaken still passes this check and reports -1
    // afterwards.
    void Start(Kind enumKind, int64_t tPlayTime = 1100)
    {
        Set(enumKind, tPlayTime);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
    }

    /// The results of the starts that were reported since the last look.
    std::vector<int32_t> StartResults()
    {
        std::vector<int32_t> vecResults;
        // TakeEvents empties the list, so events of other kinds are dropped here as well. A test
        // that wants to see those must not call StartResults first; others use this to clear the
        // list.
        for (const auto& [iEvent, iResult] : TakeEvents())
        {
            if (iEvent == 4 || iEvent == 5 || iEvent == 23)
            {
                vecResults.push_back(iResult);
            }
        }
        return vecResults;
    }

    // The pool has to run first, because a stopped network stream stays open until its queued
    // release. The check covers all sessions and mappings, not just iSession, so a stream left by
    // an earlier start is found too.
    void ExpectNothingOpen()
    {
        RunAll();
        EXPECT_THAT(streams.OpenSessions(), IsEmpty());
        EXPECT_THAT(mappings.Get(), IsEmpty());
    }

    // An open session is not enough: a stopped network stream is halted at once but remains open
    // until its release, so bHalted is looked at as well. The mapping count also catches one left
    // over from a stream that was replaced.
    void ExpectPlaying(Kind enumKind)
    {
        RunAll();
        const auto struStream = streams.Find(iSession);
        EXPECT_TRUE(struStream && !struStream->bHalted && struStream->bLocal == (enumKind == Kind::Local));
        EXPECT_EQ(mappings.Get().size(), enumKind == Kind::Mapped ? 1U : 0U);
    }

    /// Runs the pool newest first, which is the worst it can do.
    void RunPoolBackwards()
    {
        // The size is read again on each turn, so work posted by a task is run as well. With A, B
        // and C queued the order is C, B, A, and a task that C posts comes before B.
        while (host.Pool().Size() > 0)
        {
            host.Pool().RunOne(host.Pool().Size() - 1);
        }
    }

    /// Runs the scenario for a start of each kind, with the action inside each platform call that opens something.
    void WhileStarting(const std::function<void()>& action, const std::function<void()>& check)
    {
        // Mapped is listed twice because its start opens two things, first the mapping and then
        // the stream, and a stop can fall into either call.
        const std::pair<Kind, const char*> calls[] = {{Kind::Mapped, "ZORVA_AddP2PP2Mapping"},
                                                      {Kind::Mapped, "ZORVA_StartPlaybackByTimeEx"},
                                                      {Kind::ByFile, "ZORVA_StartPlaybackByFileEx"},
                                                      {Kind::Local, "ZORVA_StartPlaybackByLocalFileEx"}};
        for (const auto& [enumKind, szCall] : calls)
        {
            SCOPED_TRACE(szCall);
            NewPlayback();
            // The action is armed before the start and runs inside the platform call, when the
            // start has passed its first checks but has no answer yet. The pool is then emptied
            // from within that call, so what the action queued overtakes the start.
            platform.DuringNext(szCall,
                                [&]
                                {
                                    action();
                                    RunPoolBackwards(); // As other threads of the pool would.
                                });
            Start(enumKind);
            RunAll();
            check();
        }
    }

    CTempFolder folder;
};

// A network stop has two parts. The halt and the removal of the mapping happen inside
// StopPlayback, while ZORVA_StopPlaybackEx is left to a pool task whose key carries the session
// number.
TEST_F(StopTest, NetworkStreamHaltsAtOnceAndIsReleasedOnThePoolEvenAfterTheDestroy)
{
    Start(Kind::Mapped);
    Settle();
    EXPECT_EQ(pPlayback->StopPlayback(), 0);
    EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_StopMediaPlayback", "ZORVA_DelP2PMapping"));
    EXPECT_THAT(host.Pool().Keys(), ElementsAre("CPlayback" + std::to_string(iSession)));
    host.Loop().RunUntilIdle();

    // The release is still queued when the playback goes, so the task must not depend on the
    // playback being alive. The session stays open until ExpectNothingOpen runs the pool.
    pPlayback.reset();
    EXPECT_TRUE(streams.IsOpen(iSession));
    ExpectNothingOpen();
    // One event for two stops: the destroy of a playback that was already stopped reports nothing
    // more.
    EXPECT_THAT(recorder.Each(&Param::iEvent), ElementsAre(8));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0));
    EXPECT_THAT(recorder.Each(&Param::strChannelId), ElementsAre(ChannelId));
    const std::string strId = std::to_string(iSession);
    EXPECT_TRUE(Logged(4, "stop playback MediaSessionID=" + strId, "Kelvane::CPlayback::UnInit"));
    // This line and the next are both expected: one release of the session is taken and another is
    // refused with 9002. The refusal goes to the log and does not become an event.
    EXPECT_TRUE(Logged(4, "ZORVA_StopPlaybackEx success! iSession= " + strId));
    EXPECT_TRUE(Logged(6, "ZORVA_StopPlaybackEx failed! iSession= " + strId + ", ErrorCode= 9002"));
}

// Unlike a network stream, a local file needs no pool task: the platform's answer is the event's
// result. A second stop is passed on too and reports NotFound instead of being swallowed.
TEST_F(StopTest, LocalFileStopsInOneCallWhoseResultIsReported)
{
    Start(Kind::Local);
    Settle();
    pPlayback->StopPlayback();
    pPlayback->StopPlayback();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0),
                                          Event(PlaybackEvent::Stopped, StandIn::PlatformError::NotFound)));
    EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_StopPlayback", "ZORVA_StopPlayback"));
}

TEST_F(StopTest, LocalRecordingEndsFirstAndTheExtraInfoComesBack)
{
    pPlayback->SetNotifyExtraInfo(1, "extra");
    PlaybackStartRecordReq struRecording;
    struRecording.strFilePath = folder.Path("recording");
    // The same playback serves both rounds, so the extra info that was set once must survive a
    // stop and a new start.
    for (const Kind enumKind : {Kind::Mapped, Kind::ByFile})
    {
        Start(enumKind);
        RunAll();
        EXPECT_TRUE(pPlayback->StartRecord(struRecording));
        pPlayback->StopPlayback();
        EXPECT_EQ(pPlayback->IsRecording(), 0);
        std::string strEvents;
        for (const Param& struParam : TakeParams())
        {
            strEvents +=
                std::to_string(struParam.iEvent) + (struParam.bHasExtraInfo ? struParam.strExtraInfo : "") + " ";
        }
        // The string gives the order of the events. 17 comes before the stop, 8, and is the one
        // event without extra info; the 8 after it has the info again.
        EXPECT_EQ(strEvents, (enumKind == Kind::Mapped ? "5" : "4") + std::string("extra 10extra 16extra 17 8extra "));
    }
}

// The stop has to follow the stream that runs, since a local file and a network stream are ended
// by different calls. With bStartNext the second start replaces the first, so one Stopped event is
// due, and ExpectNothingOpen shows that the replaced stream was closed as well.
TEST_F(StopTest, StopsWhatWasStartedWhateverWasSetSince)
{
    for (const auto& [enumStarted, enumNext] : {std::pair(Kind::Mapped, Kind::Local), {Kind::Local, Kind::ByFile}})
    {
        for (const bool bStartNext : {false, true})
        {
            Start(enumStarted);
            bStartNext ? Start(enumNext) : Set(enumNext);
            Settle();
            pPlayback->StopPlayback();
            EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0)));
            ExpectNothingOpen();
        }
    }
}

TEST_F(StopTest, FailedStopOfTheLocalFileThatPlaysIsReportedWhateverIsSetNext)
{
    // A stream by time, then a local file without a stop between: the local file plays, whatever is set next.
    Start(Kind::Mapped);
    Start(Kind::Local);
    Settle();
    Set(Kind::Mapped);
    TakeEvents();
    // A refused stop leaves the session open on the platform, and its error must reach the host
    // even though a source by time is set by now.
    platform.FailNext("ZORVA_StopPlayback", StandIn::PlatformError::NotFound);
    pPlayback->StopPlayback();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, StandIn::PlatformError::NotFound)));

    // After the refused stop the source that is set picks the kind of stop, so the local file is
    // set again to reach the session with the right call.
    Set(Kind::Local); // The stream that the platform kept.
    pPlayback->StopPlayback();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0)));
}

// A refused local start must not make the playback believe that a local file plays. If it did, the
// stop would take the local path and the mapping and the network stream would stay open.
TEST_F(StopTest, LocalStartThatThePlatformRefusesLeavesTheStreamToBeStoppedAndReported)
{
    Start(Kind::Mapped);
    Settle();
    platform.FailNext("ZORVA_StartPlaybackByLocalFileEx", StandIn::PlatformError::NotFound);
    Start(Kind::Local);
    Settle();
    TakeEvents();
    pPlayback->StopPlayback();
    RunAll();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0)));
    ExpectNothingOpen();
}

TEST_F(StopTest, StopFromAnotherThreadAsALocalStartIsRefusedStopsOnlyTheStreamThatPlays)
{
    Start(Kind::Mapped);
    Settle();
    // The stopper waits without a lock or a fence, and the pool waits for it while it stops, so that only the
    // playback's own lock orders what the two threads do to the playback.
    std::atomic<bool> bRefusalPosted{false};
    std::thread stopper;
    // The order is forced in steps: the platform refuses the start, the pool posts that refusal to
    // the loop, the post releases the stopper, and the pool joins it before going on. The stop
    // thus falls between the posted refusal and whatever the start still does afterwards.
    platform.OnNextCall("ZORVA_StartPlaybackByLocalFileEx",
                        [&](const StandIn::CCall&, const auto&)
                        {
                            host.AfterNextLoopPost(
                                [&]
                                {
                                    // Relaxed on purpose: the flag tells the stopper when to go
                                    // but orders no other memory. An acquire and release pair here
                                    // would hide a missing lock in the playback from a race
                                    // detector.
                                    bRefusalPosted.store(true, std::memory_order_relaxed);
                                    stopper.join();
                                });
                            stopper = std::thread(
                                [&]
                                {
                                    while (!bRefusalPosted.load(std::memory_order_relaxed))
                                    {
                                        std::this_thread::yield();
                                    }
                                    pPlayback->StopPlayback();
                                });
                            return StandIn::PlatformError::NotFound;
                        });
    Start(Kind::Local);
    RunAll();
    // The thread can be joined no more once the hook has done so, which proves that the refusal
    // was posted and the stop ran at the intended point.
    EXPECT_FALSE(stopper.joinable());
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedLocalFile, StandIn::PlatformError::NotFound),
                                          Event(PlaybackEvent::Stopped, 0)));
    // The local start was refused, so a local stop would be aimed at something that does not play.
    EXPECT_THAT(platform.Calls("ZORVA_StopPlayback"), IsEmpty());
    ExpectNothingOpen();
}

TEST_F(StopTest, StopInsideALocalStartReportsTheStreamThatPlayedBeforeWhateverThePlatformAnswers)
{
    for (const bool bRefused : {true, false})
    {
        for (const Kind enumBefore : {Kind::Mapped, Kind::Local})
        {
            SCOPED_TRACE(testing::Message() << "refused " << bRefused << ", after " << static_cast<int>(enumBefore));
            NewPlayback();
            Start(enumBefore);
            Settle();
            platform.OnNextCall("ZORVA_StartPlaybackByLocalFileEx",
                                [&](const StandIn::CCall&, const StandIn::CPlatform::Proceed& proceed)
                                {
                                    // The stop comes before proceed(), so at this point the
                                    // platform knows just the earlier stream, and the 0 in the
                                    // Stopped event is its result. If proceed() then opens the
                                    // local file, no later stop will come for it and the start
                                    // itself has to close it.
                                    pPlayback->StopPlayback();
                                    return bRefused ? StandIn::PlatformError::NotFound : proceed();
                                });
            Start(Kind::Local);
            // An answered start finds its run stopped, stops its stream and says that it did not play.
            EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0),
                                                  Event(PlaybackEvent::StartedLocalFile,
                                                        bRefused ? StandIn::PlatformError::NotFound : -1)));
            ExpectNothingOpen();
        }
    }
}

// A refused continuation is reported as a failed start by time, although the stream it should have
// continued is still open. The playback must keep counting that stream as its own.
TEST_F(StopTest, RefusedContinuationLeavesTheStreamToBeStopped)
{
    Start(Kind::Mapped, 1500);
    Settle();
    platform.FailNext("ZORVA_ContinuePlaybackByTime", StandIn::PlatformError::NotFound);
    SendMediaEvent(112);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedByTime, StandIn::PlatformError::NotFound)));
    // Setting a local file shows that the stop goes by what still plays and not by the source set
    // last.
    Set(Kind::Local);
    pPlayback->StopPlayback();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0)));
    ExpectNothingOpen();
}

// Mappings are known by key, so a new start may share one with the old stream. With "map1"
// answered the old stream's cleanup must spare the shared mapping; with "map2" answered "map1"
// goes; with "map2" refused the fresh mapping goes and "map1" stays.
TEST_F(StopTest, NewStartThroughAMappingKeepsOnlyTheMappingOfTheStreamThatPlays)
{
    // The playing stream has the mapping "map1"; the next start gets a mapping of this key.
    const std::tuple<const char*, bool, std::vector<std::string>> cases[] = {
        {"map1", true, {"map1"}}, {"map2", true, {"map1"}}, {"map1", false, {"map1"}}, {"map2", false, {"map2"}}};
    for (const auto& [szKey, bRefused, vecKept] : cases)
    {
        SCOPED_TRACE(testing::Message() << szKey << (bRefused ? " refused" : " answered"));
        NewPlayback();
        Start(Kind::Mapped);
        Settle();
        struDevice.strMappingKey = szKey;
        host.SetDevice(struDevice);
        if (bRefused)
        {
            // Two refusals, one for the direct attempt and one for the attempt through the
            // platform. With a single one the start would succeed by the second route.
            platform.FailNext("ZORVA_StartPlaybackByTimeEx", StandIn::PlatformError::NotFound);
            platform.FailNext("ZORVA_StartPlaybackByTimeEx", StandIn::PlatformError::NotFound);
        }
        Start(Kind::Mapped);
        RunAll();
        EXPECT_EQ(mappings.Get(), (std::set<std::string>(vecKept.begin(), vecKept.end())));
        EXPECT_TRUE(streams.IsOpen(iSession));
        pPlayback->StopPlayback();
        ExpectNothingOpen();
        // The device belongs to the fixture and outlives the round, so the key is put back for the
        // first start of the next round.
        struDevice.strMappingKey = "map1";
        host.SetDevice(struDevice);
    }
}

TEST_F(StopTest, StartThatReplacesAMappedStreamRemovesItsMapping)
{
    constexpr char ByTimeCall[] = "ZORVA_StartPlaybackByTimeEx";
    constexpr int32_t Refusal = StandIn::PlatformError::NotFound;
    // The playing stream has the mapping "map1". What comes next, and the mappings that are left while it plays.
    const struct
    {
        // Each case gives the steps taken while a mapped stream plays and the mappings that may
        // remain. A start that is taken without a mapping leaves none, even if its direct attempt
        // had the same key; a refused start leaves the old stream with "map1".
        const char* szName;
        std::function<void()> steps;
        std::set<std::string> setKept;
    } cases[] = {
        {"a start by time whose direct attempt of the same key is refused, taken through the platform",
         [&]
         {
             // One refusal, so the second attempt, which uses no mapping, is taken and replaces
             // the mapped stream.
             platform.FailNext(ByTimeCall, Refusal);
             Start(Kind::Mapped);
         },
         {}},
        {"the same with another key",
         [&]
         {
             struDevice.strMappingKey = "map2";
             host.SetDevice(struDevice);
             platform.FailNext(ByTimeCall, Refusal);
             Start(Kind::Mapped);
         },
         {}},
        {"a start by file, taken", [&] { Start(Kind::ByFile); }, {}},
        {"a start from a local file, taken", [&] { Start(Kind::Local); }, {}},
        {"a start by file, refused",
         [&]
         {
             platform.FailNext("ZORVA_StartPlaybackByFileEx", Refusal);
             Start(Kind::ByFile);
         },
         {"map1"}},
        {"a start from a local file, refused",
         [&]
         {
             platform.FailNext("ZORVA_StartPlaybackByLocalFileEx", Refusal);
             Start(Kind::Local);
         },
         {"map1"}},
        {"the continuation into the next file",
         [&]
         {
             // From 1100 to 2300 are 1200 seconds, or 1200000 ms; the clock goes one second
             // further.
             runtime.AdvanceClock(1201000); // To the end of the first range, which ends with the last file.
             // Without this check the case would also pass if no continuation had happened,
             // because "map1" would simply have stayed.
             EXPECT_EQ(platform.Calls("ZORVA_ContinuePlaybackByTime").size(), 1U);
         },
         {"map1"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szName);
        NewPlayback();
        Start(Kind::Mapped);
        Settle();
        c.steps();
        RunAll();
        EXPECT_EQ(mappings.Get(), c.setKept);
        EXPECT_TRUE(streams.IsOpen(iSession));
        pPlayback->StopPlayback();
        ExpectNothingOpen();
        struDevice.strMappingKey = "map1";
        host.SetDevice(struDevice);
    }
}

TEST_F(StopTest, StopOfBothKindsBeforeEitherReachedThePlatformOwesNothingToTheRunBefore)
{
    for (const Kind enumBefore : {Kind::Mapped, Kind::Local})
    {
        NewPlayback();
        Start(enumBefore);
        Settle();
        // The earlier run is stopped and released completely, so the NotFound expected below
        // cannot come from something it left open.
        pPlayback->StopPlayback();
        RunAll();
        TakeEvents();

        Start(Kind::Mapped);
        Start(Kind::Local);
        pPlayback->StopPlayback();
        // Nothing plays, and the local file is the source: its stop answers, as for a session that never started.
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Event(PlaybackEvent::Stopped, StandIn::PlatformError::NotFound),
                                Event(PlaybackEvent::StartedByTime, -1), Event(PlaybackEvent::StartedLocalFile, -1)))
            << "after " << (enumBefore == Kind::Local ? "a local file" : "a stream");
        ExpectNothingOpen();
    }
}

TEST_F(StopTest, QueuedStartIsRefusedAndALateReleaseSparesTheNextStart)
{
    for (const Kind enumFirst : AllKinds)
    {
        for (const Kind enumSecond : AllKinds)
        {
            // The start is still queued when the stop comes. It must find itself ended and report
            // -1 without leaving anything open on the platform.
            Start(enumFirst);
            pPlayback->StopPlayback();
            RunPoolBackwards();
            EXPECT_THAT(StartResults(), ElementsAre(-1));
            ExpectNothingOpen();

            Start(enumFirst);
            RunAll();
            pPlayback->StopPlayback();
            // Now the release of the first stream and the second start are both queued, and the
            // pool takes the start first. The late release must recognise that the session has
            // moved on, or it would close the stream that was just opened.
            Start(enumSecond);
            RunPoolBackwards();
            EXPECT_THAT(StartResults(), ElementsAre(0, 0));
            ExpectPlaying(enumSecond);
            pPlayback->StopPlayback();
        }
    }
}

TEST_F(StopTest, StopInsideAStartsPlatformCallLeavesNothing)
{
    // The stop is reported first and the start answers -1 once its platform call returns. Key(8)
    // leaves the result of the stop open, and the wildcard lets one check serve the start events
    // of all kinds.
    WhileStarting([&] { pPlayback->StopPlayback(); },
                  [&]
                  {
                      EXPECT_THAT(TakeEvents(), ElementsAre(testing::Key(8), testing::Pair(testing::_, -1)));
                      ExpectNothingOpen();
                  });
    // Here the playback is destroyed from inside its own start. The start must still close what
    // the platform opens for it, without using the destroyed object.
    WhileStarting([&] { pPlayback.reset(); }, [&] { ExpectNothingOpen(); });
}

TEST_F(StopTest, StartThatWasOvertakenDoesNotHarmTheNextOne)
{
    for (const Kind enumNext : AllKinds)
    {
        WhileStarting(
            [&]
            {
                pPlayback->StopPlayback();
                // 1050 differs from the 1100 of the overtaken start, so an old answer that still
                // wrote its own range into the playback would show in tBeginTime.
                Start(enumNext, 1050);
            },
            [&]
            {
                EXPECT_THAT(StartResults(), ElementsAre(-1, 0));
                ExpectPlaying(enumNext);
                PlaybackFileParam struFile;
                pPlayback->GetLastPlaybackFileParam(&struFile);
                EXPECT_TRUE(enumNext != Kind::Mapped || struFile.tBeginTime == 1050) << "narrowed by the old answer";
            });
    }
}

TEST_F(StopTest, WhatTheOldStreamStillSaysTouchesNeitherItNorTheNextOne)
{
    // Elsewhere in these tests 112 leads to a continuation, and 100 and 338 take the stream
    // offline. Coming from a stream that is being stopped, none of them may have such an effect.
    const auto speak = [&]
    {
        for (const int32_t iEvent : {99, 112, 100})
        {
            SendMediaEvent(iEvent);
        }
        Push(338);
    };
    for (const bool bRestart : {false, true})
    {
        Start(Kind::Mapped);
        Settle();
        PlaybackSeekParam struSeek{1200, 0, 1, 1, 0};
        pPlayback->SeekPlayback(struSeek);
        // The seek and these events are queued but not yet run when the stop comes. The exact list
        // of calls further down shows that neither the seek nor a continuation reached the
        // platform.
        speak();
        pPlayback->StopPlayback();
        speak();
        if (bRestart)
        {
            Start(Kind::Mapped);
            // Spoken after the new start was asked for but before it was taken, so these words
            // still belong to the old stream. If they were credited to the new one, it would go
            // offline at once.
            speak();
            EXPECT_THAT(TakeEvents(),
                        ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StartedByTime, 0),
                                    Event(PlaybackEvent::StreamStarted, 0)));
            ExpectPlaying(Kind::Mapped);
        }
        else
        {
            runtime.AdvanceClock(3000);
            EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0)));
            EXPECT_THAT(platform.CallNames(),
                        ElementsAre("ZORVA_StopMediaPlayback", "ZORVA_DelP2PMapping", "ZORVA_StopPlaybackEx"));
        }
    }
}

TEST_F(StopTest, StartAskedInTheMiddleOfAnOfflineStopComesAfterItsRelease)
{
    Start(Kind::Mapped);
    Settle();
    // The start is asked for while the offline stop is inside its platform call, so the host wants
    // it in spite of the stop and it must play. It also has to wait for the old stream's release,
    // although the pool offers the newest task first.
    platform.DuringNext("ZORVA_StopMediaPlayback",
                        [&]
                        {
                            Start(Kind::Mapped);
                            RunPoolBackwards();
                        });
    SendMediaEvent(100);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StreamOffline, -300),
                            Event(PlaybackEvent::StartedByTime, 0), Event(PlaybackEvent::StreamStarted, 0)));
    ExpectPlaying(Kind::Mapped);
}

// Two stops overlap: the one for the stream that went offline, and one from the host inside its
// platform call. When the outer stop resumes it must not clear what the host has set up since,
// neither the new start nor the notification enabled after it.
TEST_F(StopTest, HostStopInTheMiddleOfAnOfflineStopKeepsWhatFollowsIt)
{
    for (const auto& [enumKind, szCall] :
         {std::pair(Kind::Mapped, "ZORVA_StopMediaPlayback"), {Kind::Local, "ZORVA_StopPlayback"}})
    {
        Start(enumKind);
        Settle();
        platform.DuringNext(szCall,
                            [&]
                            {
                                pPlayback->StopPlayback();
                                Start(Kind::Mapped);
                                pPlayback->OnceNotifyEnable(true);
                                RunPoolBackwards();
                            });
        Push(338);
        // This also drops the stop and offline events, so the list below holds just what the push
        // of 110 brings.
        EXPECT_THAT(StartResults(), ElementsAre(0));
        ExpectPlaying(Kind::Mapped);
        Push(110);
        EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::OnceNotify, 0)));
        pPlayback->StopPlayback();
    }
}

TEST_F(StopTest, RecordingStartedAsTheStreamGoesOfflineIsStoppedWithThePlayback)
{
    PlaybackStartRecordReq struRecording;
    struRecording.strFilePath = folder.Path("recording");
    const auto record = [&] { EXPECT_TRUE(pPlayback->StartRecord(struRecording)); };
    // Lets the platform finish the call before the action runs and then returns the platform's own
    // result. The action thus falls between the platform's change and the moment the playback
    // learns of it.
    const auto after = [](const std::function<void()>& action)
    {
        return [action](const StandIn::CCall&, const StandIn::CPlatform::Proceed& proceed)
        {
            const int32_t iResult = proceed();
            action();
            return iResult;
        };
    };
    const auto platformRecords = [&]
    { return !platform.Service<StandIn::CSessionSettings>().Get(iSession).strRecordPath.empty(); };
    for (const bool bPush : {false, true})
    {
        // Both ways of going offline are tried, as a push and as a media event, and in each the
        // pool runs the stop before control returns.
        const auto goOffline = [&]
        {
            bPush ? Push(338) : SendMediaEvent(100);
            RunPoolBackwards();
        };
        for (const bool bStartInsideStop : {true, false})
        {
            for (const bool bDestroy : {false, true})
            {
                SCOPED_TRACE(testing::Message() << "push " << bPush << ", start inside the stop " << bStartInsideStop
                                                << ", destroy " << bDestroy);
                NewPlayback();
                Start(Kind::Mapped);
                Settle();
                if (bStartInsideStop)
                {
                    // The platform has just stopped the first recording when the host begins the next.
                    record();
                    platform.OnNextCall("ZORVA_StopRecord", after(record));
                    goOffline();
                }
                else
                {
                    // The platform has just begun the recording when the pool stops the stream.
                    platform.OnNextCall("ZORVA_StartRecord", after(goOffline));
                    record();
                }
                RunAll();
                EXPECT_TRUE(platformRecords());
                // The recording outlives the loss of the stream, so the playback must still know
                // of it; otherwise the later stop would have nothing to end.
                EXPECT_EQ(pPlayback->IsRecording(), 1) << "a recording runs";

                // Both arms must have type void, as reset() has, hence the cast. After a reset
                // there is no playback to ask, which is why the last check tests bDestroy first.
                bDestroy ? pPlayback.reset() : static_cast<void>(pPlayback->StopPlayback());
                RunAll();
                EXPECT_FALSE(platformRecords()) << "a recording outlived its playback";
                EXPECT_TRUE(bDestroy || pPlayback->IsRecording() == 0);
            }
        }
    }
}

// The counterpart to the start asked for inside the offline stop: this one was queued before the
// stop began, so the stop ends it too. It must report -1 and not vanish silently.
TEST_F(StopTest, StartQueuedBehindAnOfflineEventIsEndedByItAndSaysSo)
{
    Start(Kind::Mapped);
    Settle();
    SendMediaEvent(100);
    Start(Kind::Mapped);
    RunPoolBackwards();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StreamOffline, -300),
                                          Event(PlaybackEvent::StartedByTime, -1)));
    ExpectNothingOpen();
}

// An empty key must not be taken to mean that there is no mapping. ExpectPlaying first confirms
// that one was made.
TEST_F(StopTest, MappingWithoutAKeyIsDeletedToo)
{
    struDevice.strMappingKey.clear();
    host.SetDevice(struDevice);
    Start(Kind::Mapped);
    ExpectPlaying(Kind::Mapped);
    pPlayback->StopPlayback();
    ExpectNothingOpen();
}

// Runs the fixture on a pool with threads of its own, once for each key order, so the orders that
// the stepped tests force by hand can arise by chance.
class ThreadedStopTest : public StopTest, public testing::WithParamInterface<StandIn::KeyOrder>
{
protected:
    ThreadedStopTest() : StopTest(StandIn::Mode::Threaded, GetParam()) {}
};

TEST_P(ThreadedStopTest, LastWordOfTheHostHolds)
{
    // The fixed seed repeats the same starts and pauses in each run; what still varies is how the
    // threads interleave.
    std::minstd_rand random(1);
    const auto anyKind = [&] { return AllKinds[random() % 3]; };
    for (int32_t iRound = 0; iRound < 100 && !HasFailure(); ++iRound)
    {
        const size_t nStarts = 1 + random() % 4;
        for (size_t i = 0; i < nStarts; ++i)
        {
            Start(anyKind());
            // Between 0 and 49 yields let the start get to a different point before the stop hits
            // it.
            for (auto nYields = random() % 50; nYields > 0; --nYields)
            {
                std::this_thread::yield();
            }
            pPlayback->StopPlayback();
        }
        // Even rounds end with a stop: each start must have reported exactly once, played or not,
        // and nothing may stay open. Odd rounds end with a start, which must play.
        if (iRound % 2 == 0)
        {
            EXPECT_EQ(StartResults().size(), nStarts);
            ExpectNothingOpen();
            continue;
        }
        const Kind enumLast = anyKind();
        Start(enumLast);
        ExpectPlaying(enumLast);
        // A further start is left in flight while NewPlayback replaces the playback, so the
        // destroy meets a running stream and an unfinished start together.
        Start(anyKind());
        NewPlayback();
        ExpectNothingOpen();
    }
}

INSTANTIATE_TEST_SUITE_P(BothPools, ThreadedStopTest,
                         testing::Values(StandIn::KeyOrder::OneAtATime, StandIn::KeyOrder::Concurrent));

} // namespace
} // namespace Kelvane::Testing
