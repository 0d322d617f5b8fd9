#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <type_traits>

namespace Kelvane::Testing
{
namespace
{

constexpr int32_t PictureEvent = 2;
constexpr uint32_t Refused = 0xFFFFFFFF;
constexpr char WriteCall[] = "ZORVA_Get24BitPictureFile";
// How the fixture's capture time, 86'400'000 ms or one day after the epoch, appears in a file
// name.
constexpr char Day[] = "1970_01_02_00_00_00_";
constexpr bool Windows = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

/// 0 when there is no file. POSIX names are bytes, and Windows names here are ASCII.
size_t SizeOf(const std::string& strPath)
{
    // Opened at its end, so the read position is the size.
    std::ifstream file(strPath, std::ios::binary | std::ios::ate);
    return file ? static_cast<size_t>(file.tellg()) : 0;
}

class CaptureTest : public PlaybackTest
{
protected:
    explicit CaptureTest(StandIn::Mode enumMode = StandIn::Mode::Stepped) : PlaybackTest(enumMode)
    {
        pPlayback->SetStreamParamByTime(ChannelId, 0, {});
        struRequest.iPictureFormat = 1;
        struRequest.tCaptureTime = 86'400'000;
        struRequest.strDirectory = folder.Path();
        // A character outside ASCII, so the tests also cover the encoding of paths.
        struRequest.strNamePart2 = "\u9580";
    }

    uint32_t Single() { return pPlayback->CapturePicture(struRequest); }

    // The count and the interval come from the host's configuration and not from the request, so
    // it must be set and announced before the capture is asked for.
    uint32_t Series(int32_t iCount, int32_t iSeconds)
    {
        Talmer::VideoConfigInfo struConfig;
        struConfig.iCaptureCount = iCount;
        struConfig.iCaptureInterval = iSeconds;
        host.SetVideoConfig(struConfig);
        host.NotifyVideoConfig(24);
        host.NotifyVideoConfig(25);
        return pPlayback->MultiCapturePicture(struRequest);
    }

    // Takes all waiting events and discards those of other kinds, so a test cannot look for them
    // afterwards.
    std::vector<Param> TakePictureEvents()
    {
        std::vector<Param> vecEvents = TakeParams();
        const auto isOther = [](const Param& struParam) { return struParam.iEvent != PictureEvent; };
        vecEvents.erase(std::remove_if(vecEvents.begin(), vecEvents.end(), isOther), vecEvents.end());
        return vecEvents;
    }

    /// The pictures reported by the end of that time, each as its sequence and flags: "2 series last failed".
    std::vector<std::string> Pictures(int64_t nMs = 0)
    {
        // The clock moves first, so pictures that fall due within `nMs` are included. With 0, only
        // what is already queued is reported.
        runtime.AdvanceClock(nMs);
        std::vector<std::string> vecPictures;
        for (const Param& struParam : TakePictureEvents())
        {
            vecPictures.push_back(std::to_string(struParam.iValue3) + (struParam.bContinuous != 0 ? " series" : "") +
                                  (struParam.bLast != 0 ? " last" : "") + (struParam.iResult != 0 ? " failed" : ""));
        }
        return vecPictures;
    }

    CTempFolder folder;
    PictureCaptureParam struRequest;
};

TEST_F(CaptureTest, SinglePictureIsWrittenLaterAndReportedInFull)
{
    const std::string strName = "1970_01_02_00_00_00_\u9580.jpg";
    const int64_t tAsked = runtime.Now();
    EXPECT_EQ(Single(), 1U);
    EXPECT_THAT(folder.Files(), IsEmpty());
    EXPECT_EQ(runtime.TimerCount(), 0);
    // Moving the clock between request and write shows that the event carries the time of asking.
    // The request's own `tCaptureTime` only goes into the file name.
    runtime.SetNow(0);

    const std::vector<Param> vecEvents = TakePictureEvents();
    ASSERT_EQ(vecEvents.size(), 1U);
    const Param& event = vecEvents[0];
    EXPECT_EQ(std::tie(event.iObjectHandle, event.iResult, event.strChannelId, event.strPath),
              std::tuple(iSession, 0, ChannelId, folder.Path(strName)));
    EXPECT_EQ(std::tie(event.iValue3, event.bLast, event.bContinuous, event.iPictureFormat, event.tCaptureTime),
              std::tuple(1, 1, 0, 1, tAsked));
    // These two bytes open a JPEG file, so the content is checked and not just the name.
    EXPECT_THAT(folder.Read(strName), testing::StartsWith("\xFF\xD8"));
    EXPECT_EQ(static_cast<size_t>(event.iFileSize), folder.Read(strName).size());

    const StandIn::CCall call = platform.Calls(WriteCall).at(0);
    EXPECT_EQ(std::tuple(call.Int(0), call.Int(1)), std::tuple(SdkHandle, iSession));
    EXPECT_TRUE(Logged(LogLevel::Detail, "fullPath[" + event.strPath + "]", "CPicture::SendCapPictureMsg"));
}

// All three requests are queued before a file exists, so a look at the disk alone could not tell
// their names apart. The claim on a name must also hold between playback objects.
TEST_F(CaptureTest, QueuedPicturesNeverShareAPathEvenAcrossPlaybacks)
{
    const Feature<IPlayback> pOther =
        Create(&IPlaybackManagerEx::CreatePlayback, &IPlaybackManagerEx::DestroyPlayback, SdkHandle);
    struRequest.iPictureFormat = 0;
    Single();
    Single();
    pOther->CapturePicture(struRequest);
    EXPECT_THAT(Pictures(), ElementsAre("1 last", "2 last"));
    // The plain name comes last because "(" sorts before ".".
    EXPECT_THAT(folder.Files(), ElementsAre("1970_01_02_00_00_00_\u9580(1).bmp", "1970_01_02_00_00_00_\u9580(2).bmp",
                                            "1970_01_02_00_00_00_\u9580.bmp"));
    EXPECT_THAT(folder.Read(folder.Files().at(0)), testing::StartsWith("BM"));
}

// The spellings differ as strings but lead to one folder, so each request needs a new name. If
// they were compared as plain text, later pictures would overwrite the first.
TEST_F(CaptureTest, SpellingsOfOneFolderShareItsNames)
{
    std::vector<std::string> vecFolders = {folder.Path(), folder.Path() + "//", folder.Path() + "/./"};
    if (Windows)
    {
        std::string strUpper = folder.Path() + "\\";
        // Windows ignores case in paths, so there the upper-case spelling is the same folder too.
        std::transform(strUpper.begin(), strUpper.end(), strUpper.begin(), ::toupper);
        vecFolders.push_back(strUpper);
    }
    for (const std::string& strFolder : vecFolders)
    {
        struRequest.strDirectory = strFolder;
        Single();
    }
    EXPECT_EQ(Pictures().size(), vecFolders.size());
    EXPECT_EQ(folder.Files().size(), vecFolders.size());
}

TEST_F(CaptureTest, PathStaysClaimedUntilItsPictureIsWritten)
{
    Single();
    // The second request arrives while the first picture is being written. It must get "(1)", so
    // the claim may not end when the write begins.
    platform.DuringNext(WriteCall, [&] { Single(); });
    EXPECT_THAT(Pictures(), ElementsAre("1 last", "2 last"));
    EXPECT_THAT(folder.Files(), ElementsAre(Day + std::string("\u9580(1).jpg"), Day + std::string("\u9580.jpg")));
}

// The file on disk, the path given to the platform and the path in the event must be one and the
// same. The literal below is split because "\xFF1" would be read as a single escape.
TEST_F(CaptureTest, NameThatIsNotUtf8IsTestedAsItIsWritten)
{
    // Windows can hold no such name, and writes the one without the byte.
    const std::string strPart = "Cam\xFF"
                                "1";
    const std::string strHeld = Windows ? "Cam1" : strPart;
    // Occupies the plain name with 7 bytes, the length that the last check expects to find
    // unchanged.
    std::ofstream(folder.Path(Day + strHeld + ".bmp")) << "earlier";
    struRequest.iPictureFormat = 0;
    struRequest.strNamePart2 = strPart;
    Single();

    const std::vector<Param> vecEvents = TakePictureEvents();
    ASSERT_EQ(vecEvents.size(), 1U);
    const Param& event = vecEvents[0];
    EXPECT_EQ(event.strPath, folder.Path(Day + strHeld + "(1).bmp"));
    EXPECT_EQ(platform.Calls(WriteCall).at(0).Text(3), event.strPath);
    EXPECT_EQ(static_cast<size_t>(event.iFileSize), SizeOf(event.strPath));
    EXPECT_GT(event.iFileSize, 0);
    EXPECT_EQ(SizeOf(folder.Path(Day + strHeld + ".bmp")), 7U) << "the earlier picture was overwritten";
}

// The first series is due at 0 and 2000 ms, the second at 0, 1000 and 2000 ms, which gives the
// three batches below. All pictures of a series share one sequence number. The first is named
// after the requested time and the later ones after the clock.
TEST_F(CaptureTest, SeriesShareOneTimerAndKeepTheirOwnPace)
{
    Series(2, 2);
    struRequest.strNamePart2 = "B";
    Series(3, 1);
    EXPECT_EQ(runtime.TimerCount(), 1);
    EXPECT_THAT(Pictures(999), ElementsAre("1 series", "2 series"));
    EXPECT_THAT(Pictures(1), ElementsAre("2 series"));
    EXPECT_THAT(Pictures(1000), ElementsAre("1 series last", "2 series last"));
    EXPECT_THAT(Pictures(9000), IsEmpty());
    EXPECT_THAT(folder.Files(),
                ElementsAre("1970_01_02_00_00_00_B.jpg", "1970_01_02_00_00_00_\u9580.jpg", "2024_03_05_14_07_10_B.jpg",
                            "2024_03_05_14_07_11_B.jpg", "2024_03_05_14_07_11_\u9580.jpg"));
}

TEST_F(CaptureTest, OddIntervalsAndAClockSetBack)
{
    Series(3, 0);
    Series(3, -1);
    Series(2, 60);
    // An interval of 0 gives a single picture that is also the last. With -1 the first picture
    // comes and no other follows.
    EXPECT_THAT(Pictures(9000), ElementsAre("1 series last", "2 series", "3 series"));
    // The next picture of the third series was due after 60 s. Once the clock goes back it is
    // taken within 100 ms instead of waiting for the old time to come round again.
    runtime.SetNow(0);
    EXPECT_THAT(Pictures(100), ElementsAre("3 series last"));
}

// Each refusal must also give back its timer and its sequence number: the series that finally
// succeeds is number 1.
TEST_F(CaptureTest, RefusedCaptureLeavesNothingBehind)
{
    EXPECT_EQ(Series(0, 1), Refused);
    for (const auto enumFault : {StandIn::TimerFault::Create, StandIn::TimerFault::Start})
    {
        runtime.SetTimerFault(enumFault);
        EXPECT_EQ(Series(2, 1), Refused);
        EXPECT_EQ(runtime.TimerCount(), 0);
    }
    EXPECT_EQ(pPlayback->CapturePicture({}), Refused);

    runtime.SetTimerFault(StandIn::TimerFault::None);
    Series(2, 1);
    EXPECT_THAT(Pictures(1000), ElementsAre("1 series", "1 series last"));
}

// The 5 seconds would have been enough for the other two pictures, so two events in all mean that
// the series ended with its failure. The single picture then gets the very path that the failed
// one had claimed.
TEST_F(CaptureTest, FailedPictureEndsItsSeriesAndFreesItsName)
{
    platform.FailNext(WriteCall, 5);
    Series(3, 1);
    runtime.AdvanceClock(5000);
    Single();
    const std::vector<Param> vecEvents = TakePictureEvents();
    ASSERT_EQ(vecEvents.size(), 2U);
    EXPECT_EQ(std::tie(vecEvents[0].iResult, vecEvents[0].iFileSize, vecEvents[0].strPath),
              std::tuple(-1, 0, vecEvents[1].strPath));
}

TEST_F(CaptureTest, FirstResultFindsItsSeriesEvenBeforeTheCaptureReturns)
{
    platform.FailNext(WriteCall, 5);
    // Queued work now runs at once, so the failure arrives while `Series` is still in its call.
    // The series must be known by then, or it would go on: one write call and one event show that
    // it ended.
    runtime.SetEagerQueues(true);
    Series(3, 1);
    runtime.SetEagerQueues(false);
    EXPECT_EQ(platform.Calls(WriteCall).size(), 1U);
    EXPECT_THAT(Pictures(5000), ElementsAre("1 series failed"));
}

TEST_F(CaptureTest, WrittenPictureThatCannotBeOpenedHasNoSize)
{
    // The fault code 0 makes the call report success without writing a file. The picture counts as
    // taken, with size 0.
    platform.FailNext(WriteCall, 0);
    Single();
    const Param event = TakePictureEvents().at(0);
    EXPECT_EQ(std::tie(event.iResult, event.iFileSize), std::tuple(0, 0));
}

TEST_F(CaptureTest, PictureThatTheFullQueueRefusesIsReportedInItsTurn)
{
    // Each write reports success but leaves no file, which keeps 1024 pictures cheap.
    platform.Fail(WriteCall, 0);
    for (int32_t i = 0; i < 1024; ++i)
    {
        // Another second for each picture, so no two ask for the same name.
        struRequest.tCaptureTime += 1000;
        Single();
    }
    Series(3, 1);
    const std::vector<std::string> vecPictures = Pictures(5000);
    ASSERT_EQ(vecPictures.size(), 1025U);
    // The 1024 accepted pictures come first. The refused one is number 1025 and is reported after
    // them, although its failure was known before they were written.
    EXPECT_EQ(vecPictures[1023], "1024 last");
    EXPECT_EQ(vecPictures[1024], "1025 series failed");
}

TEST_F(CaptureTest, StopEndsEverySeriesButNotWhatIsQueued)
{
    // A stop without a series running has no effect on what follows.
    pPlayback->StopCapturePicture();
    Series(3, 1);
    Series(3, 1);
    pPlayback->StopCapturePicture();
    EXPECT_EQ(runtime.TimerCount(), 0);
    // The first picture of each series was already queued and is still delivered, without the last
    // flag. Numbering then goes on at 3.
    EXPECT_THAT(Pictures(5000), ElementsAre("1 series", "2 series"));

    Series(2, 1);
    EXPECT_THAT(Pictures(1000), ElementsAre("3 series", "3 series last"));
}

// Stopping playback, unlike stopping the captures, starts the numbering over: the next picture is
// 1 again. The picture queued before the stop is still reported.
TEST_F(CaptureTest, NewWorkerInheritsNothingFromTheStoppedOne)
{
    Series(3, 1);
    pPlayback->StopPlayback();
    EXPECT_THAT(Pictures(5000), ElementsAre("1 series"));
    Single();
    EXPECT_THAT(Pictures(), ElementsAre("1 last"));
}

TEST_F(CaptureTest, DestroyInMidSeriesWritesWhatIsQueuedAndReportsNothing)
{
    Series(3, 1);
    pPlayback.reset();
    // The queued picture reaches the disk, but no event may come from an object that is gone.
    EXPECT_THAT(Pictures(5000), IsEmpty());
    EXPECT_EQ(folder.Files().size(), 1U);
}

TEST_F(CaptureTest, MattingAndQuorinPicturesAreTakenOnThePool)
{
    EXPECT_EQ(pPlayback->CaptureMattingPicture(folder.Path("m.jpg")), 0);
    // 0 only means that the request was accepted. The folder does not exist, and that shows later
    // as result 9003 in the event.
    EXPECT_EQ(pPlayback->CaptureQuorinPicture(folder.Path("missing/q.jpg")), 0);
    EXPECT_THAT(folder.Files(), IsEmpty());
    RunAll();
    EXPECT_THAT(folder.Read("m.jpg"), testing::StartsWith("\xFF\xD8"));
    EXPECT_THAT(recorder.Each(&Param::iEvent), ElementsAre(31, 32));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0, 9003));
    EXPECT_THAT(recorder.Each(&Param::strPath), ElementsAre(folder.Path("m.jpg"), folder.Path("missing/q.jpg")));
    EXPECT_TRUE(Logged(LogLevel::Error, "ZORVA_Get24BitPictureFile failed! Error Code:9003",
                       "Kelvane::CPlayback::CaptureQuorinPictureMessageLoopCallbackForSDK"));
}

// Runs the same fixture with real threads instead of stepping the queues by hand.
class ThreadedCaptureTest : public CaptureTest
{
protected:
    ThreadedCaptureTest() : CaptureTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedCaptureTest, FirstResultKnowsItsSeriesWhateverAnotherThreadStops)
{
    constexpr size_t Rounds = 300;
    // Each write fails, so the first result of a series always has to look up and end its series
    // while the other thread may be stopping it.
    platform.Fail(WriteCall, 5);
    std::atomic<bool> bDone{false};
    std::thread stopper(
        [&]
        {
            while (!bDone)
            {
                pPlayback->StopCapturePicture();
                std::this_thread::yield();
            }
        });
    for (size_t i = 0; i < Rounds; ++i)
    {
        // With an hour between pictures no second one falls due, so each round yields exactly one.
        Series(3, 3600);
        if (i % 10 == 0)
        {
            // Every tenth round, 30 in all, also ends the playback, so that the race covers the
            // change to a new worker.
            pPlayback->StopPlayback();
        }
    }
    bDone = true;
    // The stopper uses `pPlayback`, so it must have ended before the fixture is torn down.
    stopper.join();
    // One report per round, each still marked as part of a series: a stop may neither swallow a
    // result nor make it look like a single picture.
    EXPECT_THAT(Pictures(), testing::AllOf(testing::SizeIs(Rounds), testing::Each(testing::EndsWith("series failed"))));
}

} // namespace
} // namespace Kelvane::Testing
