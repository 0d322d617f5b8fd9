// Playbacks that run across several ranges, on a platform that really plays them.

#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <Kelvane/IRecordData.h>
#include <StandIn/Recordings.h>

#include <functional>

namespace Kelvane::Testing
{
namespace
{

// Drives a playback over several recorded ranges and checks which ranges it asks the platform for,
// where its position stands and which events it reports. A test fills the request, chooses a set,
// starts, and then lets the clock run the data out or sends the end of data itself. The playback's
// work goes through a task pool, so tests step that pool, or hook a platform call or a device
// look-up, to place an event at an exact moment. The request outlives NewPlayback, so flags set in
// one pass hold in the next until rewritten. Times are offsets from T.
constexpr int64_t T = 100000;
constexpr int32_t DataOver = 112;
constexpr int32_t RenderOver = 163;
// The call for the ranges after the first one, save in the test with device type 9, where the name
// ends in Ex.
constexpr char ContinueCall[] = "ZORVA_ContinuePlaybackByTime";

// Fixture for walks over several ranges. PlayToEnd checks the events of an undisturbed playback
// while it collects the ranges; Asked collects them and leaves the events alone, for tests in
// which a start may be refused.
class ContinueTest : public PlaybackTest
{
protected:
    using Lines = std::vector<std::string>;

    /// Sets a start over three files: after the first a gap, and the third overlaps the second.
    void Choose(int32_t iRecordSource, int64_t tPlayTime)
    {
        // The offsets give both cases at once: four seconds without data between a and b, and two
        // seconds, 26 to 28, that b and c share.
        struSet =
            MakeFileSet({{MakeFile(iRecordSource, T + 10, T + 16, "a"), MakeFile(iRecordSource, T + 20, T + 28, "b"),
                          MakeFile(iRecordSource, T + 26, T + 33, "c")}});
        for (RecordFileInfo& struFile : struSet.vecAllRecordFiles[0].vecVeskRecFiles)
        {
            // PlayingFileIsNarrowedByTheAnswerAndFollowsTheMove expects this 2 back from the
            // playing file, before and after a move.
            struFile.iStreamType = 2;
            // Each file is also a recording on the platform, so that a range asked for has data
            // that plays and runs out.
            platform.Service<StandIn::CRecordings>().Add(
                {ChannelId, iRecordSource, Utc(struFile.tBeginTime), Utc(struFile.tEndTime)});
        }
        struRequest.iRecordSource = iRecordSource;
        struRequest.tPlayTime = T + tPlayTime;
        SetByTime(struRequest, struSet);
    }

    // Runs the start's queued work before it returns, so the platform has answered by then. Flags
    // such as bContinue must be set before the call, since Choose hands the request over here. As
    // offsets, 12 lies in a, 21 in b and 31 in c.
    void Start(int32_t iRecordSource, int64_t tPlayTime)
    {
        Choose(iRecordSource, tPlayTime);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        RunAll();
    }

    /// Plays to the end, and gives each range that the platform was asked for: "begin play end name".
    Lines PlayToEnd()
    {
        // Sixty seconds are more than the 21 from offset 12 to c's end at 33, so all the data runs
        // out in this step.
        runtime.AdvanceClock(60000);
        Lines vecRanges;
        std::vector<Event> vecExpected;
        for (const StandIn::CCall& call : platform.Calls())
        {
            // The first match has to be the start and each later one a continuation. A second
            // start would be left out here, and its events would then make the comparison below
            // fail.
            if (call.Name() == (vecRanges.empty() ? "ZORVA_StartPlaybackByTimeEx" : ContinueCall))
            {
                const auto r = call.Record<PlaybackByTimeStartRecord>(1);
                vecRanges.push_back(Describe(call));
                // Each range brings its own pair of events, and the single end comes after the
                // last pair: three ranges make seven events.
                vecExpected.insert(vecExpected.end(), {{5, 0}, {10, 0}});
                EXPECT_EQ(r.iBackPlay, struRequest.bBackPlay);
                EXPECT_EQ(r.iRecordSource, struRequest.iRecordSource);
                EXPECT_STREQ(r.szChannelId, ChannelId);
            }
        }
        vecExpected.emplace_back(3, 0);
        EXPECT_EQ(TakeEvents(), vecExpected);
        // Decoding is set up once however many ranges play; a continuation does not set it up
        // again.
        EXPECT_EQ(platform.Calls("ZORVA_SetDecode").size(), 1U);
        return vecRanges;
    }

    /// The range that a start or a continuation asks for: "begin play end name", "-" for 0.
    static std::string Describe(const StandIn::CCall& call)
    {
        const auto r = call.Record<PlaybackByTimeStartRecord>(1);
        // Taking Utc(T) off turns the record's times back into the offsets that the tests use, so
        // Utc(T + 12) reads 12. Zero is kept apart, because it marks a time left out and would
        // otherwise print as a large negative number.
        const auto text = [](int64_t tUtc) { return tUtc != 0 ? std::to_string(tUtc - Utc(T)) + " " : "- "; };
        return text(r.tBeginTime) + text(r.tPlayTime) + text(r.tEndTime) + r.szFileName;
    }

    /// Every range that a start or a continuation asked for, once the playback has had time to end.
    Lines Asked()
    {
        // Refused requests are collected too, in the order in which they were made.
        runtime.AdvanceClock(60000);
        Lines vecAsked;
        for (const StandIn::CCall& call : platform.Calls())
        {
            if (call.Name() == "ZORVA_StartPlaybackByTimeEx" || call.Name() == ContinueCall)
            {
                vecAsked.push_back(Describe(call));
            }
        }
        return vecAsked;
    }

    /// The set of `Choose` with a file in front, of the same source.
    RecordFileSet WithAFileInFront(int32_t iRecordSource) const
    {
        // Works on a copy, so struSet stays as the playback was given it. The new file, 1 to 5,
        // ends before a begins: it moves each file's index up by one and leaves what follows a
        // unchanged.
        RecordFileSet struLonger = struSet;
        std::vector<RecordFileInfo>& vecFiles = struLonger.vecAllRecordFiles[0].vecVeskRecFiles;
        vecFiles.insert(vecFiles.begin(), MakeFile(iRecordSource, T + 1, T + 5, "z"));
        return struLonger;
    }

    // The indices are unsigned, and the signed pair shows their highest value as -1, which a
    // forward walk of central storage leaves behind at its end.
    std::pair<int32_t, int32_t> Position()
    {
        uint32_t iFileIndex = 0;
        uint32_t iSetIndex = 0;
        pPlayback->GetPlaybackFileIndex(&iFileIndex, &iSetIndex);
        return {iFileIndex, iSetIndex};
    }

    // Choose writes the source and the play time and leaves the other fields as the test set them.
    PlaybackByTimeParam struRequest;
    // Kept after the start, so that a test can hand over a changed form of the same set.
    RecordFileSet struSet;
};

// Central storage is asked for one file at a time, with the file's own bounds and a play time that
// says where to begin. The play time of b is left out, so it plays from its begin; c is entered at
// 29, one second after b's end at 28, which skips the part they share.
TEST_F(ContinueTest, CentralStorageForwards)
{
    Start(RecordSource::Center, 12);
    EXPECT_EQ(PlayToEnd(), (Lines{"10 12 16 a", "20 - 28 b", "26 29 33 c"}));
    // The walk has stepped past the ranges 0 to 2, to index 3, and the position is unset. Device
    // records differ: DeviceForwards ends on its last file.
    EXPECT_EQ(Position(), std::pair(-1, -1));
    EXPECT_TRUE(Logged(4, "Is last file, iIndex = 3", "Kelvane::CPlayback::GetNextPlaybackRange"));
}

// Going back, a range is entered one second before the range just played began, or one second
// before its own end where that is earlier. So b is entered at 25, from c's begin at 26, and a at
// 15, since a ends at 16 while b begins at 20.
TEST_F(ContinueTest, CentralStorageBackwards)
{
    struRequest.bBackPlay = 1;
    Start(RecordSource::Center, 31);
    EXPECT_EQ(PlayToEnd(), (Lines{"26 31 33 c", "20 25 28 b", "10 15 16 a"}));
    EXPECT_EQ(Position(), std::pair(0, 0));
    EXPECT_TRUE(Logged(6, "iCurFileCount = 0 iCurFileIndex = 0"));
}

// A recording that turns up between two searches has to land between a and b by its time, not
// behind them by its arrival, and the playback has to walk the found set in that order.
TEST_F(ContinueTest, AFileThatASearchMergedInIsPlayedInItsPlace)
{
    auto& store = platform.Service<StandIn::CRecordings>();
    const auto record = [&](int64_t tBegin, int64_t tEnd, const char* szName) {
        store.Add({ChannelId, RecordSource::Center, Utc(T + tBegin), Utc(T + tEnd), szName});
    };
    record(10, 16, "a");
    record(40, 48, "b");
    const Feature<IRecordData> pData =
        Create(&IPlaybackManagerEx::CreateRecordData, &IPlaybackManagerEx::DestroyRecordData, SdkHandle);
    RecordQueryParam struQuery;
    struQuery.strChannelId = ChannelId;
    struQuery.iRecordSource = RecordSource::Center;
    struQuery.tBeginTime = T;
    struQuery.tEndTime = T + 100;
    pData->StartRecordQuery(struQuery);
    RunAll();
    // Enters the store after the first search has run, so that search cannot have found it.
    record(20, 28, "e");
    struQuery.bMerge = 1;
    pData->StartRecordQuery(struQuery);
    RunAll();

    RecordFileSet struFound;
    ASSERT_TRUE(pData->GetRecordChannelFiles(&struFound, ChannelId));
    struRequest.iRecordSource = RecordSource::Center;
    struRequest.tPlayTime = T + 12;
    // The set comes from the search and not from Choose, so its order is what the ranges below
    // show.
    SetByTime(struRequest, struFound);
    EXPECT_EQ(pPlayback->StartPlayback(), 0);
    RunAll();
    EXPECT_EQ(PlayToEnd(), (Lines{"10 12 16 a", "20 - 28 e", "40 - 48 b"}));
}

// Device records are asked for by time, with no file name. The first request runs from the play
// time to the end of the set, 12 to 33, and each move then asks for one file. The range of c
// begins at 28, where b ended, and not at 29 as the play time does for central storage.
TEST_F(ContinueTest, DeviceForwards)
{
    struRequest.bContinue = 1;
    Start(RecordSource::Device, 12);
    EXPECT_EQ(PlayToEnd(), (Lines{"12 12 33 ", "20 20 28 ", "28 28 33 "}));
    EXPECT_EQ(Position(), std::pair(2, 0));
}

// Backwards, the first request runs from the begin of the set to the play time, 10 to 31. Then
// comes b, cut to end at 25, a second before c begins at 26, and last a with its full 10 to 16.
TEST_F(ContinueTest, DeviceBackwards)
{
    struRequest.bContinue = 1;
    struRequest.bBackPlay = 1;
    Start(RecordSource::Device, 31);
    EXPECT_EQ(PlayToEnd(), (Lines{"10 31 31 ", "20 20 25 ", "10 10 16 "}));
    EXPECT_EQ(Position(), std::pair(0, 0));
    EXPECT_TRUE(Logged(6, "iCurFileCount = 0 iCurFileIndex = 0", "Kelvane::CPlayback::GetPlaybackNextFileParam"));
}

// Runs a table of sets through both sources and directions. A walk back goes on into earlier sets,
// passes over an empty one, and leaves out files that begin at the same time as the current
// record, such as the other stream of the same recording.
TEST_F(ContinueTest, ReversePlayGoesOnIntoEarlierChannelSetsAndLeavesOutWhatBeginsWithTheCurrentRecord)
{
    struct File
    {
        const char* szName;
        int64_t tBeginTime, tEndTime;
        int32_t iStreamType = 1;
    };
    using Lists = std::vector<std::vector<File>>;
    const Lists twoSets = {{{"a", 10, 16}}, {{"b", 20, 28}}};
    // A main and a sub stream of each of two recordings.
    const Lists mainAndSub = {{{"a1", 10, 16, 1}, {"a2", 10, 16, 2}, {"b1", 20, 28, 1}, {"b2", 20, 28, 2}}};
    // With a at 10 to 20 and b from 20, the request for a ends at 19, a second before b begins;
    // with a at 10 to 19 that is already its own end. Where c stands behind a in the earlier set,
    // it begins at 20 like b, so the walk goes from b straight to a.
    const struct
    {
        int32_t iRecordSource;
        Lists lists;
        // Chooses the file that the playback starts on and does not filter the walk. Asked for
        // type 1, central storage starts on b1 going back and then takes a2, the nearest file with
        // an earlier begin.
        int32_t iStreamType;
        uint8_t bBackPlay;
        Lines vecExpected;
        std::pair<int32_t, int32_t> position; // File and set at the end.
    } cases[] = {
        {RecordSource::Device, twoSets, 0, 1, {"20 25 25 ", "10 10 16 "}, {0, 0}},
        {RecordSource::Device, {{{"a", 10, 20}}, {{"b", 20, 28}}}, 0, 1, {"20 25 25 ", "10 10 19 "}, {0, 0}},
        {RecordSource::Device, {{{"a", 10, 19}}, {{"b", 20, 28}}}, 0, 1, {"20 25 25 ", "10 10 19 "}, {0, 0}},
        {RecordSource::Device, {{{"a", 10, 16}}, {}, {{"b", 20, 28}}}, 0, 1, {"20 25 25 ", "10 10 16 "}, {0, 0}},
        {RecordSource::Device,
         {{{"a", 10, 16}, {"c", 20, 28}}, {{"b", 20, 28}}},
         0,
         1,
         {"20 25 25 ", "10 10 16 "},
         {0, 0}},
        {RecordSource::Device, twoSets, 0, 0, {"12 12 16 ", "20 20 28 "}, {0, 1}},
        {RecordSource::Device, {{{"a", 10, 16}, {"b", 20, 28}}}, 0, 1, {"10 25 25 ", "10 10 16 "}, {0, 0}},
        {RecordSource::Center, twoSets, 0, 1, {"20 25 28 b", "10 15 16 a"}, {0, 0}},
        {RecordSource::Device, mainAndSub, 2, 1, {"10 25 25 ", "10 10 16 "}, {1, 0}},
        {RecordSource::Device, mainAndSub, 1, 1, {"10 25 25 ", "10 10 16 "}, {1, 0}},
        {RecordSource::Device, mainAndSub, 2, 0, {"12 12 28 ", "20 20 28 "}, {2, 0}},
        {RecordSource::Center, mainAndSub, 2, 1, {"20 25 28 b2", "10 15 16 a2"}, {1, 0}},
        {RecordSource::Center, mainAndSub, 1, 1, {"20 25 28 b1", "10 15 16 a2"}, {1, 0}},
        {RecordSource::Center, mainAndSub, 2, 0, {"10 12 16 a2", "20 - 28 b1"}, {-1, -1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        NewPlayback();
        std::vector<std::vector<RecordFileInfo>> vecLists;
        for (const std::vector<File>& vecFiles : c.lists)
        {
            vecLists.emplace_back();
            for (const File& file : vecFiles)
            {
                // The reference is used up before the next emplace_back, which may move the
                // elements.
                RecordFileInfo& struFile =
                    vecLists.back().emplace_back(MakeFile(c.iRecordSource, T + file.tBeginTime, T + file.tEndTime));
                struFile.strFileName = file.szName;
                struFile.iStreamType = file.iStreamType;
                platform.Service<StandIn::CRecordings>().Add({ChannelId, c.iRecordSource, Utc(struFile.tBeginTime),
                                                              Utc(struFile.tEndTime), file.szName, 0,
                                                              file.iStreamType});
            }
        }
        // Begins from a fresh request, so that no flag of the row before is carried over.
        struRequest = {};
        struRequest.iRecordSource = c.iRecordSource;
        struRequest.iStreamType = c.iStreamType;
        struRequest.bBackPlay = c.bBackPlay;
        struRequest.bContinue = 1;
        // 25 lies inside the recording at 20 to 28, and 12 inside the one that begins at 10, so
        // each direction has a range to move on to.
        struRequest.tPlayTime = T + (c.bBackPlay != 0 ? 25 : 12);
        SetByTime(struRequest, MakeFileSet(vecLists));
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        RunAll();
        EXPECT_EQ(PlayToEnd(), c.vecExpected);
        EXPECT_EQ(Position(), c.position);
        // The recordings belong to the platform, not to the playback, and the rows reuse the same
        // names and times, so each row takes its own away.
        for (const std::vector<File>& vecFiles : c.lists)
        {
            for (const File& file : vecFiles)
            {
                platform.Service<StandIn::CRecordings>().Remove(ChannelId, file.szName);
            }
        }
    }
}

// The flag bNoNext holds the playback on its first range although bContinue is set. The last row
// clears both, and with bContinue at 0 source 2 stays on its first range as well. PlayToEnd still
// checks that this one range ends properly.
TEST_F(ContinueTest, RequestCanForbidMovingOn)
{
    for (const auto& [iRecordSource, bNoNext, bContinue] : {std::tuple(3, 1, 1), {2, 1, 1}, {2, 0, 0}})
    {
        NewPlayback();
        struRequest.bNoNext = static_cast<uint8_t>(bNoNext);
        struRequest.bContinue = static_cast<uint8_t>(bContinue);
        Start(iRecordSource, 12);
        EXPECT_EQ(PlayToEnd().size(), 1U);
    }
}

// The start asks for 12 to 33, but what plays is reported as a's part of it, 12 to 16, once the
// platform has answered. After a move the report has to name the new file with its own bounds.
TEST_F(ContinueTest, PlayingFileIsNarrowedByTheAnswerAndFollowsTheMove)
{
    const auto playingFile = [&]
    {
        PlaybackFileParam struFile;
        pPlayback->GetLastPlaybackFileParam(&struFile);
        return std::tuple(struFile.strFileName, struFile.tBeginTime - T, struFile.tEndTime - T, struFile.iStreamType);
    };
    struRequest.bContinue = 1;
    Start(RecordSource::Device, 12);
    EXPECT_EQ(TakeParams().at(0).tEndTime, T + 16);
    EXPECT_EQ(playingFile(), std::tuple("a", 12, 16, 2));

    SendMediaEvent(DataOver);
    // The first queued task chooses b and moves the position; the platform call waits for a later
    // one, so the position is ahead of the answer here.
    host.Pool().RunOne();
    EXPECT_EQ(Position(), std::pair(1, 0));
    RunAll();
    EXPECT_EQ(playingFile(), std::tuple("b", 20, 28, 2));

    // A second start is made and answered inside the platform call of the first. When the outer
    // call returns, its answer for a must not be laid over b, whose 21 to 28 would then end at 16.
    platform.DuringNext("ZORVA_StartPlaybackByTimeEx", [&] { Start(RecordSource::Device, 21); });
    Start(RecordSource::Device, 12);
    EXPECT_EQ(playingFile(), std::tuple("b", 21, 28, 2)) << "narrowed by the answer for another file";
}

// Two starts are queued before either is answered; the first is taken and the second refused. The
// second has already put its own choice in place, so the refusal must bring back the first one's
// range as its answer narrowed it. The seek shows this, through the offset and the length that it
// sends.
TEST_F(ContinueTest, NarrowingOfAnAnsweredStartOutlivesTheRefusalOfALaterStartThatChoseMeanwhile)
{
    struRequest.bContinue = 1;
    // What plays, and the offsets that a seek then sends.
    const auto look = [&]
    {
        PlaybackFileParam struFile;
        pPlayback->GetLastPlaybackFileParam(&struFile);
        // Clears the calls recorded so far, so that the seek read below is the one made here.
        Settle();
        PlaybackSeekParam struSeek{T + 14, 0, 1, 0, 0};
        pPlayback->SeekPlayback(struSeek);
        RunAll();
        const auto r = platform.Calls("ZORVA_PlaybackSeek").at(0).Record<PlaybackSeekRecord>(2);
        return std::tuple(struFile.strFileName, struFile.tBeginTime - T, struFile.tEndTime - T, r.tOffset, r.tLength);
    };
    Start(RecordSource::Device, 12);
    // The lone start is the yardstick: both passes below have to give the same five values.
    const auto struAlone = look();
    EXPECT_EQ(std::get<2>(struAlone), 16) << "narrowed";

    for (const int64_t tLater : {21, 12}) // Another file, and the same one.
    {
        SCOPED_TRACE(tLater);
        NewPlayback();
        // Hooks for the next call are used in the order in which they are set, so the first start
        // goes through and the second is refused.
        platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                            [](const StandIn::CCall&, const auto& proceed) { return proceed(); });
        platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                            [](const StandIn::CCall&, const auto&) { return StandIn::PlatformError::NotFound; });
        Choose(RecordSource::Device, 12);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        // The pool has not run yet, so this choice is made while the first start still waits for
        // its answer.
        Choose(RecordSource::Device, tLater);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        RunAll();
        EXPECT_EQ(look(), struAlone);
    }
}

// Compares whole playbacks as text. Where the platform takes the new start, the old stream's end
// of data must change nothing, whenever it comes; where it refuses, the old stream must move on as
// though no start had been made. Each moment is run against both yardsticks, vecAnswered and
// vecUnasked.
TEST_F(ContinueTest, EndOfDataOfAStreamThatAStartReplacedMovesNothingOn)
{
    constexpr char StartCall[] = "ZORVA_StartPlaybackByTimeEx";
    // The old stream plays at 12 in range a, 4 s before the end of its data, when the steps come.
    const auto playFromA = [&](int32_t iRecordSource, const std::function<void()>& steps)
    {
        NewPlayback();
        struRequest.bContinue = 1;
        Start(iRecordSource, 12);
        // Drops the calls and events of the first start, so that what is collected later comes
        // from the steps.
        Settle();
        steps();
        RunAll();
    };
    // The ranges asked for and the events until the end.
    const auto playOn = [&](int32_t iRecordSource, const std::function<void()>& steps)
    {
        playFromA(iRecordSource, steps);
        runtime.AdvanceClock(60000);
        Lines vecLines;
        for (const StandIn::CCall& call : platform.Calls())
        {
            if (call.Name() == StartCall || call.Name() == ContinueCall)
            {
                const auto r = call.Record<PlaybackByTimeStartRecord>(1);
                vecLines.push_back(call.Name() + " " + std::to_string(r.tBeginTime - Utc(T)) + " " +
                                   std::to_string(r.tEndTime - Utc(T)) + " " + r.szFileName);
            }
        }
        // Events are added behind the calls, so the comparison covers the order within each group
        // and not between the two.
        for (const auto& [iEvent, iResult] : TakeEvents())
        {
            vecLines.push_back("event " + std::to_string(iEvent) + " " + std::to_string(iResult));
        }
        return vecLines;
    };
    // Offset 21 lies in b, so the new stream plays b and then c.
    const auto start = [&](int32_t iRecordSource)
    {
        Choose(iRecordSource, 21);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
    };
    // Whether the old stream's end moved it on before its own data ran out, which would hide a lost end.
    const auto movesOnAtOnce = [&](int32_t iRecordSource, const std::function<void()>& steps)
    {
        // The clock is not moved after the steps, so the continuation has to come from the end
        // that they sent. Otherwise the second end, when a's last four seconds run out, would make
        // up for a lost first one.
        playFromA(iRecordSource, steps);
        return platform.Calls(ContinueCall).size() == 1;
    };
    // Catches the next start call, so it has to be set before the steps that make the start.
    const auto refuseNext = [&] { platform.FailNext(StartCall, StandIn::PlatformError::NotFound); };
    const auto oldEnd = [&] { SendMediaEvent(DataOver); };

    for (const int32_t iRecordSource : {RecordSource::Center, RecordSource::Device})
    {
        SCOPED_TRACE(iRecordSource);
        // Seven lines: the calls for b and c, a pair of events for each, and the end.
        const Lines vecAnswered = playOn(iRecordSource, [&] { start(iRecordSource); });
        EXPECT_EQ(vecAnswered.size(), 7U) << "two ranges and the end";
        const struct
        {
            const char* szName;
            std::function<void()> steps;
            bool bEndSent = true; ///< Or it comes as the old stream's data runs out.
        } cases[] = {
            {"inside the call",
             [&]
             {
                 // Five seconds are more than the four that a has left, so the old stream runs out
                 // of data inside the new start's call.
                 platform.DuringNext(StartCall, [&] { runtime.AdvanceClock(5000); });
                 start(iRecordSource);
             },
             false},
            {"after the call, before the new stream began",
             [&]
             {
                 start(iRecordSource);
                 // Lets the platform answer the start, but leaves its stream not yet begun when
                 // the old end arrives.
                 host.Pool().RunUntilIdle();
                 oldEnd();
             }},
            {"while the start chooses, before it is posted",
             [&]
             {
                 Choose(iRecordSource, 21); // Set first, so that the look-up is the start's own.
                 // StartPlayback looks up the device before it posts its task. The old end is sent
                 // and fully handled in that gap, when no start is in the queue yet.
                 host.DuringNextDeviceInfo(
                     [&]
                     {
                         oldEnd();
                         host.Pool().RunUntilIdle();
                     });
                 EXPECT_EQ(pPlayback->StartPlayback(), 0);
             }},
            {"while the start chooses, answered before it returns",
             [&]
             {
                 Choose(iRecordSource, 21);
                 host.DuringNextDeviceInfo(
                     [&]
                     {
                         oldEnd();
                         host.Pool().RunUntilIdle();
                         // Has to be set after the old end is handled: it catches the next post,
                         // whichever that is, and here that must be the start's.
                         host.AfterNextPoolPost([&] { host.Pool().RunUntilIdle(); }); // The start's own task.
                     });
                 EXPECT_EQ(pPlayback->StartPlayback(), 0);
                 EXPECT_EQ(platform.Calls(StartCall).size(), 1U) << "answered before the start returned";
             }},
            {"before the start had its turn",
             [&]
             {
                 // Queued ahead of the start's task, so it is handled while the start still waits.
                 oldEnd();
                 start(iRecordSource);
             }},
            {"after the start was posted",
             [&]
             {
                 start(iRecordSource);
                 oldEnd();
             }},
        };
        for (const auto& c : cases)
        {
            EXPECT_EQ(playOn(iRecordSource, c.steps), vecAnswered) << c.szName;
        }

        // The new stream's own end of data, inside the call that opened it, moves it on.
        const Lines vecOwnInCall = playOn(iRecordSource,
                                          [&]
                                          {
                                              platform.OnNextCall(StartCall,
                                                                  [&](const StandIn::CCall&, const auto& proceed)
                                                                  {
                                                                      // The call goes through first, so that the new
                                                                      // stream exists; ten seconds then pass the seven it
                                                                      // has from 21 to b's end at 28.
                                                                      const int32_t iResult = proceed();
                                                                      runtime.AdvanceClock(10000);
                                                                      return iResult;
                                                                  });
                                              start(iRecordSource);
                                          });
        EXPECT_EQ(vecOwnInCall, vecAnswered);

        // The old stream's end, held for a start that the platform took, is gone with that stream: a later start that
        // the platform refuses leaves the new one where it plays.
        NewPlayback();
        Start(iRecordSource, 12);
        oldEnd();
        start(iRecordSource);
        RunAll();
        // Offset 31 lies in c, so an end still held would show as a continuation, and a choice not
        // taken back as position 2.
        Choose(iRecordSource, 31);
        refuseNext();
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        RunAll();
        EXPECT_THAT(platform.Calls(ContinueCall), IsEmpty());
        EXPECT_EQ(Position(), std::pair(1, 0));

        // Where the platform refuses the start, the old stream moves on as if it had never been asked.
        const Lines vecUnasked = playOn(iRecordSource, [&] { oldEnd(); });
        for (const auto& c : cases)
        {
            Lines vecRefused = playOn(iRecordSource,
                                      [&]
                                      {
                                          refuseNext();
                                          c.steps();
                                      });
            // The refused start adds two lines, its event and its call, and both are taken out
            // before the comparison. The call is the first line even where the end was queued
            // ahead of it, because the move waits for the start's answer.
            const auto it = std::find(vecRefused.begin(), vecRefused.end(), "event 5 9002");
            ASSERT_NE(it, vecRefused.end()) << c.szName;
            vecRefused.erase(it);
            vecRefused.erase(vecRefused.begin()); // The refused call.
            EXPECT_EQ(vecRefused, vecUnasked) << c.szName << ", refused";
            // Runs the same steps again without the later clock step, to see the end that was sent
            // take effect by itself.
            EXPECT_TRUE(!c.bEndSent || movesOnAtOnce(iRecordSource,
                                                     [&]
                                                     {
                                                         refuseNext();
                                                         c.steps();
                                                     }))
                << c.szName << ", refused";
        }

        // A start refused before it is posted, at a time with no recording, asks the platform nothing.
        const auto startNothing = [&]
        {
            // 40 is past c's end at 33, so StartPlayback itself returns an error.
            Choose(iRecordSource, 40);
            EXPECT_NE(pPlayback->StartPlayback(), 0);
        };
        // An end that came first must not be held for an answer that will not come, and one that
        // comes after the failed start must be handled as usual.
        for (const bool bEndFirst : {true, false})
        {
            const auto steps = [&]
            {
                if (bEndFirst)
                {
                    oldEnd();
                }
                startNothing();
                if (!bEndFirst)
                {
                    oldEnd();
                }
            };
            const Lines vecRefused = playOn(iRecordSource, steps);
            EXPECT_EQ(vecRefused, vecUnasked) << "refused before it was posted, the end first: " << bEndFirst;
            EXPECT_TRUE(movesOnAtOnce(iRecordSource, steps))
                << "refused before it was posted, the end first: " << bEndFirst;
        }
    }
}

// Sends the end of rendering three times. On b it is ignored, as c still follows; after the move
// to c it is ignored until c's stream has begun; the third one is reported.
TEST_F(ContinueTest, EndOfRenderingIsReportedOnlyForTheLastRangeOnceItsStreamBegan)
{
    for (const int32_t iRecordSource : {RecordSource::Center, RecordSource::Device})
    {
        struRequest.bContinue = 1;
        Start(iRecordSource, 21);
        Settle();
        Push(RenderOver);
        EXPECT_TRUE(Logged(6, "file not is end", "Kelvane::CPlayback::NotifyLoginState"));
        SendMediaEvent(DataOver);
        host.Pool().RunUntilIdle();
        Push(RenderOver);
        // The list is exact, so it also shows that neither of the first two ends of rendering was
        // passed on.
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Event(PlaybackEvent::StartedByTime, 0), Event(PlaybackEvent::StreamStarted, 0)));
        Push(RenderOver);
        EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::RenderOver, 0)));
    }
}

// The seek turns a forward walk round, and an empty set put in front moves the position from file
// 1 of set 0 to file 1 of set 1. Sets that offer no earlier file to play leave the position there,
// so the walk goes on once a usable set comes back.
TEST_F(ContinueTest, SeekTurnsTheWalkAndANewSetCarriesThePositionOver)
{
    struRequest.bContinue = 1;
    Start(RecordSource::Device, 21);
    PlaybackSeekParam struSeek{T + 22, 0, 1, 1, 0};
    pPlayback->SeekPlayback(struSeek);
    struSet.vecAllRecordFiles.insert(struSet.vecAllRecordFiles.begin(), ChannelRecordFiles());
    pPlayback->UpdateRecordFileSet(struSet);
    EXPECT_EQ(Position(), std::pair(1, 1));

    // Measured against file 1 of set 1, the first has no set 1, the second has one without files,
    // and the third has a single file, at index 0, whose begin is 0.
    const std::pair<RecordFileSet, const char*> deadEnds[] = {
        {MakeFileSet({{MakeFile(2, 1, 2)}}), "iFileCount is bigger than vecAllRecordFiles size"},
        {MakeFileSet({{MakeFile(2, 1, 2)}, {}}), "iNextFileIndex is bigger than vecVeskRecFiles size"},
        {MakeFileSet({{MakeFile(2, 1, 2)}, {MakeFile(2, 0, 5)}}),
         "tBeginTime = 0, tEndTime = 5, iIndex = 0, iCount=1, vecVeskRecFiles = 1"},
    };
    for (const auto& [struOtherSet, szLine] : deadEnds)
    {
        pPlayback->UpdateRecordFileSet(struOtherSet);
        SendMediaEvent(DataOver);
        RunAll();
        EXPECT_TRUE(Logged(6, szLine));
        EXPECT_EQ(Position(), std::pair(1, 1));
    }
    pPlayback->UpdateRecordFileSet(struSet);
    SendMediaEvent(DataOver);
    RunAll();
    // File 0 is a: the walk goes back although the request was for forward play, so the direction
    // of the seek has outlived the changes of set.
    EXPECT_EQ(Position(), std::pair(0, 1));
}

// A file in front of a shifts the files by one but must not change a single request: the ranges
// expected are those of CentralStorageForwards and DeviceForwards.
TEST_F(ContinueTest, NewSetWithAFileInFrontKeepsWhatPlaysAndWhatFollows)
{
    // Central storage stands on a merged range, which stays; device records on a file of the set, which moves.
    const std::tuple<int32_t, std::pair<int32_t, int32_t>, Lines> cases[] = {
        {RecordSource::Center, {0, 0}, {"10 12 16 a", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Device, {1, 0}, {"12 12 33 ", "20 20 28 ", "28 28 33 "}},
    };
    for (const auto& [iRecordSource, position, ranges] : cases)
    {
        SCOPED_TRACE(iRecordSource);
        NewPlayback();
        struRequest.bContinue = 1;
        Start(iRecordSource, 12);
        RecordFileSet struLonger = struSet;
        std::vector<RecordFileInfo>& vecFiles = struLonger.vecAllRecordFiles[0].vecVeskRecFiles;
        vecFiles.insert(vecFiles.begin(), MakeFile(iRecordSource, T + 1, T + 5, "z"));
        pPlayback->UpdateRecordFileSet(struLonger);
        EXPECT_EQ(Position(), position);
        EXPECT_EQ(PlayToEnd(), ranges);
    }

    // A file played by file finds its place in the new set, also during the call of a start by file.
    RecordFileSet struMoved = struSet;
    struMoved.vecAllRecordFiles.insert(struMoved.vecAllRecordFiles.begin(), ChannelRecordFiles());
    // No value stands for no start at all, 0 for a start that the platform takes, and the last for
    // one that it refuses. In each case a has to be found as file 0 of set 1.
    for (const std::optional<int32_t> iAnswer : {std::optional<int32_t>(), {0}, {StandIn::PlatformError::NotFound}})
    {
        SCOPED_TRACE(iAnswer.value_or(-1));
        NewPlayback();
        PlaybackFileParam struFile;
        struFile.iRecordSource = RecordSource::Center;
        struFile.tBeginTime = T + 10;
        struFile.tEndTime = T + 16;
        pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, struFile);
        pPlayback->SetRecordFileSet(struSet);
        if (iAnswer)
        {
            platform.OnNextCall("ZORVA_StartPlaybackByFileEx",
                                [&](const StandIn::CCall&, const auto& proceed)
                                {
                                    // The set changes while the start is inside the platform,
                                    // before its answer is known.
                                    pPlayback->UpdateRecordFileSet(struMoved);
                                    return *iAnswer != 0 ? *iAnswer : proceed();
                                });
            pPlayback->StartPlayback();
            EXPECT_THAT(TakeEvents(), testing::Contains(Event(PlaybackEvent::StartedByFile, *iAnswer)));
        }
        else
        {
            pPlayback->UpdateRecordFileSet(struMoved);
        }
        EXPECT_EQ(Position(), std::pair(0, 1));
    }

    // A start by file leaves the position where it was: with a request by time of central storage stored, it stays
    // on the merged range played or chosen last, whatever plays; with none played, the first.
    PlaybackFileParam struFile;
    struFile.iRecordSource = RecordSource::Center;
    struFile.strFileName = "b";
    struFile.tBeginTime = T + 20;
    struFile.tEndTime = T + 28;
    const auto setFile = [&] { pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, struFile); };
    // Each row leaves another mixture of what plays and what is set, and then an empty set comes
    // in front. A merged range keeps its number, as the empty set adds no range; a position among
    // the files goes from set 0 to set 1. The file b has index 1, yet with nothing played the
    // position is file 0.
    const struct
    {
        const char* szName;
        std::function<void()> steps;
        std::pair<int32_t, int32_t> position;
    } others[] = {
        {"nothing played", setFile, {0, 1}},
        {"central storage is set by time, then a file by file",
         [&] { Choose(RecordSource::Center, 12), setFile(); },
         {0, 0}},
        {"central storage played by time, then a file by file",
         [&]
         {
             Start(RecordSource::Center, 12);
             setFile();
             pPlayback->StartPlayback();
             RunAll();
             EXPECT_THAT(TakeEvents(), testing::Contains(Event(PlaybackEvent::StartedByFile, 0)));
         },
         {0, 0}},
        // The stream by time plays on, or will: the position stays on its range.
        {"a file played by file, then a start by time of central storage is queued",
         [&]
         {
             setFile();
             pPlayback->StartPlayback();
             RunAll();
             Choose(RecordSource::Center, 30);
             pPlayback->StartPlayback();
         },
         {2, 0}},
        {"central storage plays by time, a file is set by file",
         [&] { Start(RecordSource::Center, 12), setFile(); },
         {0, 0}},
        {"central storage plays by time, a start by file was refused",
         [&]
         {
             Start(RecordSource::Center, 12);
             setFile();
             platform.FailNext("ZORVA_StartPlaybackByFileEx", StandIn::PlatformError::NotFound);
             pPlayback->StartPlayback();
             RunAll();
         },
         {0, 0}},
    };
    for (const auto& c : others)
    {
        NewPlayback();
        c.steps();
        pPlayback->SetRecordFileSet(struSet);
        pPlayback->UpdateRecordFileSet(struMoved);
        EXPECT_EQ(Position(), c.position) << c.szName;
    }
}

// With z in front, the device files a, b and c have the indices 1, 2 and 3, while the merged
// ranges of central storage keep 0, 1 and 2. Hence a refusal gives 1 or 0, and a start of c that
// is taken gives 3 or 2.
TEST_F(ContinueTest, NewSetWhileAStartOrAMoveWaitsForItsAnswerKeepsWhatPlaysAndWhatFollows)
{
    // Playing a, the same set with a file in front comes while a start of c, or the move from a to b, waits for the
    // platform's answer: in its call, in the queue, or, for the move, while it looks up the device before it holds its
    // choice. The set moves the file that a refusal puts back as well: a plays on, and b and c follow it, or, after a
    // refused move, a is the last that plays. Each case gives the position once answered, and every range asked for.
    enum class Window
    {
        StartInCall,
        StartQueued,
        TwoStartsQueued, ///< Of c, then of b, answered alike.
        MoveInCall,
        MoveQueued,
        MoveLookingUp,
    };
    // Indexed by the value of Window, so the order has to follow the enum.
    constexpr const char* WindowNames[] = {
        "a start of c in its call",  "a start of c in the queue",  "starts of c and b in the queue",
        "the move to b in its call", "the move to b in the queue", "the move to b while it looks up the device"};
    // The position is read before the clock moves on, and the ranges cover the whole run, with the
    // refused requests among them.
    struct Case
    {
        int32_t iRecordSource;
        Window enumWindow;
        bool bRefused;
        std::pair<int32_t, int32_t> struPosition;
        Lines vecAsked;
    };
    // In the first row c is asked for from 30 and refused, a plays out, and b and c follow. With
    // two starts refused, their requests come first, from 30 and from 21, and the walk still goes
    // on from a.
    const Case windows[] = {
        {RecordSource::Device, Window::StartInCall, true, {1, 0}, {"30 30 33 ", "20 20 28 ", "28 28 33 "}},
        {RecordSource::Device, Window::StartInCall, false, {3, 0}, {"30 30 33 "}},
        {RecordSource::Device, Window::StartQueued, true, {1, 0}, {"30 30 33 ", "20 20 28 ", "28 28 33 "}},
        {RecordSource::Device, Window::StartQueued, false, {3, 0}, {"30 30 33 "}},
        {RecordSource::Device,
         Window::TwoStartsQueued,
         true,
         {1, 0},
         {"30 30 33 ", "21 21 33 ", "20 20 28 ", "28 28 33 "}},
        {RecordSource::Device, Window::TwoStartsQueued, false, {2, 0}, {"30 30 33 ", "21 21 33 ", "28 28 33 "}},
        {RecordSource::Device, Window::MoveInCall, true, {1, 0}, {"20 20 28 "}},
        {RecordSource::Device, Window::MoveInCall, false, {2, 0}, {"20 20 28 ", "28 28 33 "}},
        {RecordSource::Device, Window::MoveQueued, true, {1, 0}, {"20 20 28 "}},
        {RecordSource::Device, Window::MoveQueued, false, {2, 0}, {"20 20 28 ", "28 28 33 "}},
        {RecordSource::Device, Window::MoveLookingUp, true, {1, 0}, {"20 20 28 "}},
        {RecordSource::Device, Window::MoveLookingUp, false, {2, 0}, {"20 20 28 ", "28 28 33 "}},
        {RecordSource::Center, Window::StartInCall, true, {0, 0}, {"26 30 33 c", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, Window::StartInCall, false, {2, 0}, {"26 30 33 c"}},
        {RecordSource::Center, Window::StartQueued, true, {0, 0}, {"26 30 33 c", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, Window::StartQueued, false, {2, 0}, {"26 30 33 c"}},
        {RecordSource::Center,
         Window::TwoStartsQueued,
         true,
         {0, 0},
         {"26 30 33 c", "20 21 28 b", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, Window::TwoStartsQueued, false, {1, 0}, {"26 30 33 c", "20 21 28 b", "26 29 33 c"}},
        {RecordSource::Center, Window::MoveInCall, true, {0, 0}, {"20 - 28 b"}},
        {RecordSource::Center, Window::MoveInCall, false, {1, 0}, {"20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, Window::MoveQueued, true, {0, 0}, {"20 - 28 b"}},
        {RecordSource::Center, Window::MoveQueued, false, {1, 0}, {"20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, Window::MoveLookingUp, true, {0, 0}, {"20 - 28 b"}},
        {RecordSource::Center, Window::MoveLookingUp, false, {1, 0}, {"20 - 28 b", "26 29 33 c"}},
    };
    for (const Case& c : windows)
    {
        SCOPED_TRACE(testing::Message() << c.iRecordSource << ", " << WindowNames[static_cast<int>(c.enumWindow)]
                                        << (c.bRefused ? ", refused" : ", taken"));
        NewPlayback();
        struRequest.bContinue = 1;
        Start(c.iRecordSource, 12);
        // Removes the first start's call, so the ranges expected begin with the request that the
        // window is about.
        Settle();
        const RecordFileSet struLonger = WithAFileInFront(c.iRecordSource);
        const auto update = [&] { pPlayback->UpdateRecordFileSet(struLonger); };
        const auto answer = [&](bool bUpdateInCall)
        {
            // The flag is copied, since the parameter is gone when the platform calls back. The
            // rest is held by reference and lives until the end of this pass, after RunAll.
            return [&, bUpdateInCall](const StandIn::CCall&, const auto& proceed)
            {
                if (bUpdateInCall)
                {
                    update();
                }
                return c.bRefused ? StandIn::PlatformError::NotFound : proceed();
            };
        };
        // Stores the new request without handing over a set again, so the one with z in front is
        // the only change of set from here on.
        const auto startAt = [&](int64_t tPlayTime)
        {
            struRequest.tPlayTime = T + tPlayTime;
            pPlayback->SetStreamParamByTime(ChannelId, DisplayValue, struRequest);
            pPlayback->StartPlayback();
        };
        switch (c.enumWindow)
        {
        case Window::StartInCall:
            platform.OnNextCall("ZORVA_StartPlaybackByTimeEx", answer(true));
            startAt(30);
            break;
        case Window::StartQueued:
            platform.OnNextCall("ZORVA_StartPlaybackByTimeEx", answer(false));
            startAt(30);
            update();
            break;
        case Window::TwoStartsQueued:
            platform.OnNextCall("ZORVA_StartPlaybackByTimeEx", answer(false));
            platform.OnNextCall("ZORVA_StartPlaybackByTimeEx", answer(false));
            startAt(30);
            startAt(21);
            update();
            break;
        case Window::MoveInCall:
            platform.OnNextCall(ContinueCall, answer(true));
            SendMediaEvent(DataOver);
            break;
        case Window::MoveQueued:
            platform.OnNextCall(ContinueCall, answer(false));
            SendMediaEvent(DataOver);
            // Runs the task that chooses b and leaves the continuation in the queue, so that the
            // new set comes in between.
            host.Pool().RunOne();
            update();
            break;
        case Window::MoveLookingUp:
            platform.OnNextCall(ContinueCall, answer(false));
            host.DuringNextDeviceInfo(update);
            SendMediaEvent(DataOver);
            break;
        }
        RunAll();
        EXPECT_EQ(Position(), c.struPosition);
        EXPECT_EQ(Asked(), c.vecAsked);
        const std::vector<Event> vecEvents = TakeEvents();
        // The end has to come once and last: neither a refusal nor the new set may report it early
        // or a second time.
        EXPECT_EQ(std::count(vecEvents.begin(), vecEvents.end(), Event(PlaybackEvent::RenderOver, 0)), 1);
        EXPECT_EQ(vecEvents.back(), Event(PlaybackEvent::RenderOver, 0));
    }
}

// Index 3 is c as a file behind z; index 2 is c as a merged range, or as a file with no z in
// front. A refusal gives a as merged range 0, as file 1 behind z, or as file 0 without it.
TEST_F(ContinueTest, NewSetWhileAStartOfTheOtherSourceWaitsMovesEachPositionByItsOwnKind)
{
    // Playing a of one source by time, the host stores a request by time of the other and starts c, which waits in the
    // queue; the same set with a file in front comes. What plays stands on a merged range for central storage and on
    // a file of the set for device records, and the start's "before" keeps that kind: a refusal leaves a playing, and
    // b and c follow it as they would with no start (through the merged ranges, as the request stored says, for
    // device records); a start that is taken plays c.
    // With no new set, the same follows.
    struct Case
    {
        // The source that plays. The start under test uses the other one.
        int32_t iPlaying;
        bool bNewSet;
        bool bRefused;
        std::pair<int32_t, int32_t> struPosition;
        Lines vecAsked;
    };
    // Where device records play and the start is refused, b is asked for by name, as 20 - 28 b,
    // because the stored request is by then one for central storage.
    const Case cases[] = {
        {RecordSource::Center, true, true, {0, 0}, {"30 30 33 ", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, true, false, {3, 0}, {"30 30 33 "}},
        {RecordSource::Device, true, true, {1, 0}, {"26 30 33 c", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Device, true, false, {2, 0}, {"26 30 33 c"}},
        {RecordSource::Center, false, true, {0, 0}, {"30 30 33 ", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Center, false, false, {2, 0}, {"30 30 33 "}},
        {RecordSource::Device, false, true, {0, 0}, {"26 30 33 c", "20 - 28 b", "26 29 33 c"}},
        {RecordSource::Device, false, false, {2, 0}, {"26 30 33 c"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.iPlaying << (c.bNewSet ? ", a new set" : ", no new set")
                                        << (c.bRefused ? ", refused" : ", taken"));
        NewPlayback();
        struRequest.bContinue = 1;
        Start(c.iPlaying, 12);
        Settle();
        const RecordFileSet struLonger = WithAFileInFront(c.iPlaying);
        if (c.bRefused)
        {
            // Takes effect in RunAll below, when the queued start reaches the platform and any new
            // set has already come.
            platform.FailNext("ZORVA_StartPlaybackByTimeEx", StandIn::PlatformError::NotFound);
        }
        struRequest.iRecordSource = c.iPlaying == RecordSource::Center ? RecordSource::Device : RecordSource::Center;
        struRequest.tPlayTime = T + 30;
        pPlayback->SetStreamParamByTime(ChannelId, DisplayValue, struRequest);
        pPlayback->StartPlayback();
        if (c.bNewSet)
        {
            pPlayback->UpdateRecordFileSet(struLonger);
        }
        RunAll();
        EXPECT_EQ(Position(), c.struPosition);
        EXPECT_EQ(Asked(), c.vecAsked);
        const std::vector<Event> vecEvents = TakeEvents();
        EXPECT_EQ(std::count(vecEvents.begin(), vecEvents.end(), Event(PlaybackEvent::RenderOver, 0)), 1);
        EXPECT_EQ(vecEvents.back(), Event(PlaybackEvent::RenderOver, 0));
    }
}

// The call itself returns 0 and the refusal stands in the answer's iCode, so the event has to
// carry that code. With this capability value the record also repeats its times in the UTC fields;
// the play time there is 0, as b plays from its begin. The stream stays open, unlike on device
// type 9 in the next test.
TEST_F(ContinueTest, ContinueCarriesUtcCopiesAndReportsARefusal)
{
    struDevice.nCapability = 0x40;
    host.SetDevice(struDevice);
    Start(RecordSource::Center, 12);
    Settle();
    platform.OnCall(ContinueCall,
                    [](const StandIn::CCall& call, const auto&)
                    {
                        call.Pointer<PlaybackStartAnswer*>(3)->iCode = 20434;
                        return 0;
                    });
    SendMediaEvent(DataOver);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedByTime, 20434)));
    // The start's own call was cleared by Settle, so the first one left is the continuation to b.
    const auto r = platform.Calls().at(0).Record<PlaybackByTimeStartRecord>(1);
    EXPECT_THAT((std::vector<int64_t>{r.bHasUtcTimes, r.tUtcBeginTime, r.tUtcPlayTime, r.tUtcEndTime}),
                ElementsAre(1, Utc(T + 20), 0, Utc(T + 28)));
    EXPECT_TRUE(streams.IsOpen(iSession));
}

// On device type 9 a refused continuation closes the stream and reports three events: the stop,
// the code from the answer, and the overall result. That result is what the call returned unless
// it is 0, and then the answer's code, so the passes end with 20434 and with 7.
TEST_F(ContinueTest, RefusedContinueOfTypeNineStopsAndNeverReportsSuccess)
{
    struDevice.nDevType = 9;
    host.SetDevice(struDevice);
    for (const int32_t iCallResult : {0, 7})
    {
        Start(RecordSource::Center, 12);
        // The move to b is taken; the refusal set below meets the move to c.
        SendMediaEvent(DataOver);
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Event(PlaybackEvent::StartedByTime, 0), Event(PlaybackEvent::StreamStarted, 0),
                                Event(PlaybackEvent::StartedByTime, 0), Event(PlaybackEvent::StreamStarted, 0)));
        platform.OnNextCall("ZORVA_ContinuePlaybackByTimeEx",
                            [=](const StandIn::CCall& call, const auto&)
                            {
                                call.Pointer<PlaybackStartAnswerEx*>(4)->iCode = 20434;
                                return iCallResult;
                            });
        SendMediaEvent(DataOver);
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StartedByTime, 20434),
                                Event(PlaybackEvent::StartedByTime, iCallResult != 0 ? 7 : 20434)));
        EXPECT_FALSE(streams.IsOpen(iSession));
    }
}

// Whether an end of data moves on depends on what plays, not on what played before or is set for
// later. The passes put a stream by time, or that and a file by file, in front of the local file,
// with and without a stop in between.
TEST_F(ContinueTest, EndOfALocalFileEndsThePlaybackWhateverPlayedBeforeIt)
{
    const CTempFolder folder;
    folder.Write("local");
    PlaybackFileParam struFile;
    struFile.iRecordSource = RecordSource::Center;
    struFile.tEndTime = 600;
    for (const bool bByFile : {false, true})
    {
        for (const bool bStop : {true, false})
        {
            NewPlayback();
            Start(RecordSource::Center, 12);
            if (bByFile)
            {
                pPlayback->StopPlayback();
                pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
                pPlayback->StartPlayback();
            }
            if (bStop)
            {
                pPlayback->StopPlayback();
            }
            pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("local")});
            pPlayback->StartPlayback();
            // Keeps the events of the earlier streams out of the exact list below.
            Settle();

            // The source is set for the next start while the local file plays on to its end.
            SetByTime(struRequest, struSet);
            runtime.AdvanceClock(60000);
            EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::RenderOver, 0))) << bByFile << bStop;
            EXPECT_THAT(platform.Calls(ContinueCall), IsEmpty()) << bByFile << bStop;
        }
    }

    // The other way round: a start by time after a local file has to walk all three of its ranges.
    NewPlayback();
    pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("local")});
    pPlayback->StartPlayback();
    Settle();
    Start(RecordSource::Center, 12);
    EXPECT_EQ(PlayToEnd().size(), 3U) << "a stream by time that follows a local file";
}

// The refused start has already chosen its ranges, and the local file's end must not lead into
// them. From 12 there are ranges still to come and from 30 there are none, so the end is tried
// with and without a next range.
TEST_F(ContinueTest, StartByTimeThatThePlatformRefusesLeavesTheLocalFilePlayingToItsEnd)
{
    const CTempFolder folder;
    folder.Write("local");
    for (const int64_t tPlayTime : {12, 30}) // In the first range, and in the last.
    {
        NewPlayback();
        pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("local")});
        pPlayback->StartPlayback();
        Settle();
        TakeEvents();
        platform.FailNext("ZORVA_StartPlaybackByTimeEx", StandIn::PlatformError::NotFound);
        Start(RecordSource::Center, tPlayTime);
        EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedByTime, StandIn::PlatformError::NotFound)))
            << tPlayTime;

        runtime.AdvanceClock(60000);
        EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::RenderOver, 0))) << tPlayTime;
        EXPECT_THAT(platform.Calls(ContinueCall), IsEmpty()) << tPlayTime;
    }
}

// The file replaces a stream by time, and a request by time is set again while the file plays. Its
// end has to end the playback, with no step into the ranges of that request.
TEST_F(ContinueTest, EndOfAFilePlayedByFileEndsThePlaybackThoughByTimeIsSetNext)
{
    PlaybackFileParam struCenterFile;
    struCenterFile.iRecordSource = RecordSource::Center;
    struCenterFile.tEndTime = 30;
    // A cloud file whose key is not to be had plays all the same.
    PlaybackFileParam struCloudFile = struCenterFile;
    struCloudFile.iRecordSource = RecordSource::Cloud;
    struCloudFile.tPlayTime = 1;
    struCloudFile.strSecurityKeyId = "k7";
    for (const PlaybackFileParam& struFile : {struCenterFile, struCloudFile})
    {
        NewPlayback();
        Start(RecordSource::Center, 12);
        // Refuses the key for the cloud file alone, as the other has no key id.
        if (!struFile.strSecurityKeyId.empty())
        {
            platform.FailNext("ZORVA_GetSecurityKey", StandIn::PlatformError::NotFound);
        }
        pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
        pPlayback->StartPlayback();
        Settle();

        SetByTime(struRequest, struSet);
        runtime.AdvanceClock(60000);
        EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::RenderOver, 0))) << struFile.iRecordSource;
        EXPECT_THAT(platform.Calls(ContinueCall), IsEmpty()) << struFile.iRecordSource;
    }
}

// A stream by time keeps its walk until the platform takes a start of another kind. The windows
// place the end of data at different points of that start. If it is refused, the rest of the run
// has to equal vecAlone; if it is taken, no continuation may follow.
TEST_F(ContinueTest, StreamByTimeMovesOnUntilAStartOfAnotherKindIsTaken)
{
    const CTempFolder folder;
    folder.Write("local");
    enum class Window
    {
        NoStart,         ///< Only the setting of the other kind.
        WhileChoosing,   ///< The end of data is handled while a start by file looks up the device.
        BeforeItsTurn,   ///< The end of data is handled while the start waits in the queue.
        AfterItsPosting, ///< The end of data is heard once the start is posted, and handled after its answer.
        InTheCall,       ///< The ends of data and of rendering come inside the start's platform call.
    };
    const std::pair<Window, const char*> windows[] = {{Window::NoStart, "the setting alone"},
                                                      {Window::WhileChoosing, "while it chooses"},
                                                      {Window::BeforeItsTurn, "before its turn"},
                                                      {Window::AfterItsPosting, "after its posting"},
                                                      {Window::InTheCall, "in its call"}};
    // True stands for a local file. The name serves both as the call to hook and as the line to
    // look for in the collected run.
    const std::pair<bool, const char*> kinds[] = {{true, "ZORVA_StartPlaybackByLocalFileEx"},
                                                  {false, "ZORVA_StartPlaybackByFileEx"}};
    const auto playOn = [&](int32_t iRecordSource, const std::function<void()>& steps)
    {
        NewPlayback();
        struRequest.bContinue = 1;
        Start(iRecordSource, 12); // 4 s before the end of range a's data.
        Settle();
        steps();
        RunAll();
        runtime.AdvanceClock(60000);
        Lines vecLines;
        for (const StandIn::CCall& call : platform.Calls())
        {
            if (call.Name() == ContinueCall)
            {
                const auto r = call.Record<PlaybackByTimeStartRecord>(1);
                // The begin is enough to tell the ranges apart: b begins at 20, and c at 26 for
                // central storage or 28 for device records.
                vecLines.push_back(call.Name() + " " + std::to_string(r.tBeginTime - Utc(T)));
            }
            else if (call.Name().rfind("ZORVA_StartPlayback", 0) == 0)
            {
                vecLines.push_back(call.Name());
            }
        }
        for (const auto& [iEvent, iResult] : TakeEvents())
        {
            vecLines.push_back("event " + std::to_string(iEvent) + " " + std::to_string(iResult));
        }
        return vecLines;
    };

    for (const int32_t iRecordSource : {RecordSource::Center, RecordSource::Device})
    {
        const Lines vecAlone = playOn(iRecordSource, [] {});
        // Checked first, because the comparisons below mean something only if the undisturbed run
        // makes both moves and ends once.
        ASSERT_EQ(std::count(vecAlone.begin(), vecAlone.end(), "event 3 0"), 1);
        ASSERT_EQ(platform.Calls(ContinueCall).size(), 2U);
        for (const auto& [bLocal, szStartCall] : kinds)
        {
            const std::string strStartCall = szStartCall;
            // Sets the other kind and starts nothing. C++17 does not let a lambda capture a
            // structured binding directly, so bLocal is copied under its own name, as the steps
            // below do with theirs.
            const auto setOtherKind = [&, bLocal = bLocal]
            {
                if (bLocal)
                {
                    pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("local")});
                    return;
                }
                PlaybackFileParam struFile;
                struFile.iRecordSource = iRecordSource;
                struFile.tBeginTime = T + 20;
                struFile.tEndTime = T + 28;
                pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, struFile);
            };
            for (const auto& [enumWindow, szWindow] : windows)
            {
                for (const bool bRefused : {true, false})
                {
                    // Without a start there is nothing to take or refuse, so one pass is enough,
                    // and the window inside the device look-up is for starts by file.
                    if ((enumWindow == Window::NoStart && !bRefused) || (enumWindow == Window::WhileChoosing && bLocal))
                    {
                        continue;
                    }
                    SCOPED_TRACE(testing::Message() << iRecordSource << ", " << szStartCall << ", " << szWindow
                                                    << (bRefused ? ", refused" : ", taken"));
                    const auto steps = [&, enumWindow = enumWindow, bRefused = bRefused]
                    {
                        setOtherKind();
                        if (enumWindow == Window::NoStart)
                        {
                            return;
                        }
                        platform.OnNextCall(strStartCall,
                                            [&](const StandIn::CCall&, const auto& proceed)
                                            {
                                                if (enumWindow == Window::InTheCall)
                                                {
                                                    // More than the four seconds that a has left, so its
                                                    // data runs out before the platform answers.
                                                    runtime.AdvanceClock(5000);
                                                }
                                                return bRefused ? StandIn::PlatformError::NotFound : proceed();
                                            });
                        if (enumWindow == Window::BeforeItsTurn)
                        {
                            // Queued before StartPlayback posts its task, so it is handled first.
                            SendMediaEvent(DataOver);
                        }
                        if (enumWindow == Window::WhileChoosing)
                        {
                            host.DuringNextDeviceInfo(
                                [&]
                                {
                                    SendMediaEvent(DataOver);
                                    host.Pool().RunUntilIdle();
                                });
                        }
                        EXPECT_EQ(pPlayback->StartPlayback(), 0);
                        if (enumWindow == Window::AfterItsPosting)
                        {
                            SendMediaEvent(DataOver);
                        }
                    };
                    Lines vecLines = playOn(iRecordSource, steps);
                    if (bRefused && enumWindow != Window::NoStart)
                    {
                        // What the start itself did and said; the stream by time plays on as if it had not been asked.
                        const auto itCall = std::find(vecLines.begin(), vecLines.end(), strStartCall);
                        ASSERT_NE(itCall, vecLines.end());
                        vecLines.erase(itCall);
                        // A refusal is reported as event 23 for a local file and as event 4 for a
                        // start by file.
                        const auto itEvent = std::find(vecLines.begin(), vecLines.end(),
                                                       std::string(bLocal ? "event 23 " : "event 4 ") +
                                                           std::to_string(StandIn::PlatformError::NotFound));
                        ASSERT_NE(itEvent, vecLines.end());
                        vecLines.erase(itEvent);
                    }
                    // Also true in the pass without a start, whose run has to equal vecAlone with
                    // nothing taken out.
                    if (bRefused)
                    {
                        EXPECT_EQ(vecLines, vecAlone);
                        continue;
                    }
                    // The other stream replaces range a's: nothing moves on from a, and the playback ends once.
                    EXPECT_EQ(platform.Calls(ContinueCall).size(), 0U);
                    EXPECT_EQ(std::count(vecLines.begin(), vecLines.end(), "event 3 0"), 1);
                    // Events stand behind the calls in the lines, so this shows that no event
                    // follows the end.
                    EXPECT_EQ(vecLines.back(), "event 3 0");
                }
            }
        }

        // A file of another channel and window, or a local file of another window, set meanwhile, leaves the next
        // ranges to the channel and the window that play by time.
        const uint64_t nOtherWindow = DisplayValue + 1;
        const std::function<void()> setOthers[] = {
            [&]
            {
                PlaybackFileParam struFile;
                struFile.iRecordSource = iRecordSource;
                pPlayback->SetStreamParamByFile("other", nOtherWindow, struFile);
            },
            [&] {
                pPlayback->SetLocalPlaybackParam(nOtherWindow, {"id", folder.Path("local")});
            }};
        for (const std::function<void()>& setOther : setOthers)
        {
            playOn(iRecordSource, setOther);
            const std::vector<StandIn::CCall> vecContinues = platform.Calls(ContinueCall);
            EXPECT_EQ(vecContinues.size(), 2U);
            // A continuation built from the latest setting would carry the other window, and after
            // the first setter the other channel too, so both fields are checked on both calls.
            for (const StandIn::CCall& call : vecContinues)
            {
                EXPECT_STREQ(call.Record<PlaybackByTimeStartRecord>(1).szChannelId, ChannelId);
                EXPECT_EQ(call.Record<PlaybackByTimeStartRecord>(1).nDisplayValue, DisplayValue);
            }
        }
    }
}

} // namespace
} // namespace Kelvane::Testing
