/*
 * Checks what reaches the platform when a playback is sought, paused, stepped, turned or changed
 * in speed, and what its getters answer. Most tests set a source, start it, run the queued work
 * and compare the recorded platform calls with numbers worked out from the file ranges. Speeds are
 * sent multiplied by 1024, and seek times are turned into offsets from the begin of a range or
 * file where one is known. What plays takes precedence over what was merely set, and starts still
 * queued count for some operations. The last tests cover the timer that samples the bit rate,
 * which must not outlive a stop or a destroy.
 */
#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <random>
#include <thread>

namespace Kelvane::Testing
{
namespace
{

class TransportTest : public PlaybackTest
{
protected:
    using Values = std::vector<int64_t>;

    // Sets a request by time without starting it. The gap between the files, 200 to 300, matters:
    // central storage measures in the single range that holds the time, while a device measures
    // over the whole span.
    void SetByTimeOver(int32_t iRecordSource)
    {
        PlaybackByTimeParam struRequest;
        struRequest.iRecordSource = iRecordSource;
        struRequest.tPlayTime = 100;
        SetByTime(struRequest, MakeFileSet({{MakeFile(iRecordSource, 100, 200), MakeFile(iRecordSource, 300, 400)}}));
    }

    /// What the platform is sent for a seek: offset, length, speed, direction and key-frame mode.
    Values Seek(PlaybackSeekParam struParam)
    {
        // Earlier calls are dropped so that the first seek found is this one. An empty result
        // means that SeekPlayback returned 0 and yet sent nothing.
        platform.ClearCalls();
        EXPECT_EQ(pPlayback->SeekPlayback(struParam), 0);
        RunAll();
        const auto vecCalls = platform.Calls("ZORVA_PlaybackSeek");
        if (vecCalls.empty())
        {
            return {};
        }
        const auto r = vecCalls[0].Record<PlaybackSeekRecord>(2);
        // SeekPlayback writes the offset back into the caller's parameter, and it must be the one
        // that was sent. The parameter is taken by value here, so a test's own copy is not
        // changed.
        EXPECT_EQ(struParam.tBeginTime, r.tOffset);
        return {r.tOffset, r.tLength, r.iSpeed, r.iBack, r.bPlayIFrameMode};
    }
};

TEST_F(TransportTest, SeekInCentralStorageIsRelativeToTheRangeAtThatTime)
{
    SetByTimeOver(RecordSource::Center);
    // 350 lies in the range 300 to 400, so the offset is 50 and the length 100; a speed of 0.5
    // becomes 512.
    EXPECT_EQ(Seek({350, 0, 0.5, 0, 1}), (Values{50, 100, 512, 0, 1}));
    // The end of a range still belongs to it, so 400 gives the full offset of 100 when playing
    // forwards.
    EXPECT_EQ(Seek({400, 0, -2, 0, 0}), (Values{100, 100, -2048, 0, 0}));
    // Backwards from the very end the offset is held to one below the length, 99. Any direction
    // other than 0 is sent as 1, as the 2 shows, and a speed too large for the integer is held to
    // INT32_MAX.
    EXPECT_EQ(Seek({400, 0, 1e30F, 2, 0}), (Values{99, 100, INT32_MAX, 1, 0}));
    // 250 falls in the gap, so no begin can be subtracted: the time goes out as it is and the
    // length 9 passed in is replaced by 0. NAN is sent as speed 0.
    EXPECT_EQ(Seek({250, 9, NAN, 0, 0}), (Values{250, 0, 0, 0, 0}));
    EXPECT_TRUE(Logged(6, "ZORVA_PlaybackSeek failed, m_iObjectHandle [" + std::to_string(iSession) + "]"));
}

TEST_F(TransportTest, SeekOnADeviceIsRelativeToThePlayingFileAndWaitsBackwardsForEveryStart)
{
    SetByTimeOver(RecordSource::Device);
    pPlayback->StartPlayback();
    // The span runs from the begin of the first file to the end of the last, 400 - 100 = 300. In
    // key-frame mode the forward speed 2 is sent as 4096 here and not as 2048, while 8 backwards
    // on the next line is the plain 8 * 1024.
    EXPECT_EQ(Seek({150, 0, 2, 0, 1}), (Values{50, 300, 4096, 0, 1}));
    EXPECT_EQ(Seek({150, 0, 8, 1, 1}), (Values{50, 300, 8192, 1, 1}));
    // A time before the begin is passed on unchanged. Subtracting 100 from INT64_MIN would
    // overflow.
    EXPECT_EQ(Seek({INT64_MIN, 0, 2, 0, 0}), (Values{INT64_MIN, 300, 2048, 0, 0}));
    EXPECT_TRUE(Logged(4, "ZORVA_PlaybackSeek Success, m_iObjectHandle [" + std::to_string(iSession) + "]"));

    pPlayback->StartPlayback();
    pPlayback->StartPlayback();
    // Runs the second of the two queued starts and leaves the first unanswered. A backward seek
    // must wait for both, so an answer to the latest start alone is not enough to let it through.
    host.Pool().RunOne(1);
    EXPECT_THAT(Seek({150, 0, 1, 1, 0}), IsEmpty());
    EXPECT_TRUE(Logged(6, "not seek when startPlayback no response"));
}

TEST_F(TransportTest, SeekInAFilePlayedByFileIsRelativeToWhatThePlaybackKnowsOfIt)
{
    PlaybackFileParam struFile;
    struFile.tBeginTime = 1000;
    struFile.tEndTime = 1600;
    // Only a file of the first kind of cloud storage is measured from its own begin. The others are sent as they
    // are, unless merged ranges or a device file played by time give a begin.
    for (const auto& [iRecordSource, vecSent] : {std::pair{RecordSource::Cloud, Values{200, 600, 1024, 0, 0}},
                                                 {RecordSource::CloudEx, Values{1200, 9, 1024, 0, 0}},
                                                 {RecordSource::Device, Values{1200, 0, 1024, 0, 0}},
                                                 {RecordSource::Center, Values{1200, 0, 1024, 0, 0}}})
    {
        struFile.iRecordSource = iRecordSource;
        pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
        // The cloud file gives 1200 - 1000 = 200 and a length of 600. CloudEx keeps the length 9
        // from the host, while the other two send 0 in its place.
        EXPECT_EQ(Seek({1200, 9, 1, 0, 0}), vecSent) << iRecordSource;
    }
    // The last source set in the loop was central storage. Once merged ranges are known, the same
    // seek is measured from 1000 and gets the range's length.
    pPlayback->SetRecordFileSet(MakeFileSet({{MakeFile(RecordSource::Center, 1000, 1600)}}));
    EXPECT_EQ(Seek({1200, 9, 1, 0, 0}), (Values{200, 600, 1024, 0, 0}));
}

TEST_F(TransportTest, FileStartedAfterItsBeginIsMeasuredAsItsSeeksAre)
{
    // An hour's file played from 30 minutes in, then sought to 45 minutes. A cloud file is started and sought by
    // offsets from its own begin; a central-storage file without merged ranges starts at its begin and is sought by
    // the offset that the host passes.
    const struct
    {
        int32_t iRecordSource;
        // Absolute for the cloud file, where 12700 - 10000 gives 2700; the other two pass the
        // offset 2700 themselves. All three must end up at the same place in the file.
        int64_t tSeekTime;
        // 11800 - 10000 = 1800 for the two kinds of cloud file, which start at the play time.
        // Central storage without ranges starts at the begin, hence 0.
        int64_t tPlayedAtStart;
        int64_t tSentLength;
    } cases[] = {
        {RecordSource::Cloud, 12700, 1800, 3599},
        {RecordSource::CloudEx, 2700, 1800, 9},
        {RecordSource::Center, 2700, 0, 0},
    };
    for (const auto& c : cases)
    {
        NewPlayback();
        PlaybackFileParam struFile;
        struFile.iRecordSource = c.iRecordSource;
        struFile.tBeginTime = 10000;
        struFile.tPlayTime = 11800;
        struFile.tEndTime = 13599;
        pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Event(PlaybackEvent::StartedByFile, 0), Event(PlaybackEvent::StreamStarted, 0)))
            << c.iRecordSource;
        runtime.AdvanceClock(2000);
        EXPECT_EQ(pPlayback->GetPlayedTime(), c.tPlayedAtStart + 2) << c.iRecordSource;

        EXPECT_EQ(Seek({c.tSeekTime, 9, 1, 0, 0}), (Values{2700, c.tSentLength, 1024, 0, 0})) << c.iRecordSource;
        runtime.AdvanceClock(2000);
        EXPECT_EQ(pPlayback->GetPlayedTime(), 2702) << c.iRecordSource;
        if (RecordSource::IsCloud(c.iRecordSource))
        {
            EXPECT_EQ(pPlayback->GetFrameTime(), 2702) << c.iRecordSource;
        }
        // 2702 + 896 = 3598, one second short of the file's length of 3599, so nothing may be
        // reported yet. The 1.5 seconds that follow pass the end.
        runtime.AdvanceClock(896000);
        EXPECT_THAT(TakeEvents(), IsEmpty()) << c.iRecordSource;
        runtime.AdvanceClock(1500);
        EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::RenderOver, 0))) << c.iRecordSource;
    }

    // Without a play time, or with one past the end, a cloud file has nothing to play.
    for (const int64_t tPlayTime : {0, 14000})
    {
        NewPlayback();
        PlaybackFileParam struFile;
        struFile.iRecordSource = RecordSource::Cloud;
        struFile.tBeginTime = 10000;
        struFile.tPlayTime = tPlayTime;
        struFile.tEndTime = 13599;
        pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
        pPlayback->StartPlayback();
        // The start itself still succeeds. The end is reported by the playback at once instead of
        // after a wait for the file's length.
        runtime.AdvanceClock(500);
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Event(PlaybackEvent::StartedByFile, 0), Event(PlaybackEvent::StreamStarted, 0),
                                Event(PlaybackEvent::RenderOver, 0)))
            << tPlayTime;
    }
}

TEST_F(TransportTest, WhatPlaysDecidesHowTheStreamIsTurnedAndSoughtNotWhatIsSetNext)
{
    const CTempFolder folder;
    folder.Write("clip");
    PlaybackFileParam struCloudFile;
    struCloudFile.iRecordSource = RecordSource::Cloud;
    struCloudFile.tBeginTime = 500;
    struCloudFile.tPlayTime = 600;
    struCloudFile.tEndTime = 900;
    const auto setLocal = [&] { pPlayback->SetLocalPlaybackParam(0, {"id", folder.Path("clip")}); };
    const auto setCloud = [&] { pPlayback->SetStreamParamByFile(ChannelId, 0, struCloudFile); };
    const auto startLocal = [&]
    {
        setLocal();
        pPlayback->StartPlayback();
        Settle();
    };
    const auto startCloud = [&]
    {
        setCloud();
        pPlayback->StartPlayback();
        Settle();
    };
    const auto stop = [&] { pPlayback->StopPlayback(); };
    // Uses central storage with a range from 100000 to 103600, far from the cloud file's 500 to
    // 900, so a seek measured in the wrong source gives a visibly different offset or length.
    const auto setByTime = [&]
    {
        PlaybackByTimeParam struRequest;
        struRequest.iRecordSource = RecordSource::Center;
        SetByTime(struRequest, MakeFileSet({{MakeFile(RecordSource::Center, 100000, 103600)}}));
    };
    const auto seek = [&](int64_t tTime) { return Seek({tTime, 0, 1, 0, 0}); };

    // Whether a frame step back and a turn reach the platform.
    const struct
    {
        const char* szName;
        std::function<void()> steps;
        // True if a local file plays, or if nothing plays and a local file is the source that is
        // set. A local start that is refused or still queued does not count.
        bool bTurns;
    } turns[] = {
        {"a local file plays, by time is set next", [&] { startLocal(), setByTime(); }, true},
        {"by time plays, a local file is set next", [&] { StartStream(), setLocal(); }, false},
        {"by time plays, a local start was refused",
         [&]
         {
             StartStream();
             platform.FailNext("ZORVA_StartPlaybackByLocalFileEx", 5);
             startLocal();
         },
         false},
        {"by time plays, a local start is queued", [&] { StartStream(), setLocal(), pPlayback->StartPlayback(); },
         false},
        {"a local file plays, a start by time was refused",
         [&]
         {
             startLocal();
             platform.FailNext("ZORVA_StartPlaybackByTimeEx", 5);
             StartStream();
         },
         true},
        {"nothing played, a local file is set", setLocal, true},
        {"by time was stopped, a local file is set", [&] { StartStream(), stop(), setLocal(); }, true},
        {"a local file was stopped, by time is set", [&] { startLocal(), stop(), setByTime(); }, false},
    };
    for (const auto& c : turns)
    {
        NewPlayback();
        c.steps();
        platform.ClearCalls();
        // Where nothing plays, the platform answers for the session that it knows.
        EXPECT_EQ(pPlayback->PlayOneByOneBack() != -1, c.bTurns) << c.szName;
        // -1 is the playback's own refusal, made without asking the platform; other results come
        // from the platform, even if they are errors. Where turning is allowed the two operations
        // make two direction calls between them, otherwise none.
        EXPECT_EQ(pPlayback->SetPlayDirection(1) != -1, c.bTurns) << c.szName;
        EXPECT_EQ(platform.Calls("ZORVA_SetLocalPlaybackDirection").size(), c.bTurns ? 2U : 0U) << c.szName;
        Settle();
    }

    // A seek goes to the platform behind the starts on their way, and is measured in what plays once they are taken.
    const struct
    {
        const char* szName;
        std::function<void()> steps;
        int64_t tSeekTime;
        // In the central range 100050 gives 50 of 3600, and in the cloud file 700 gives 200 of
        // 400.
        Values vecSent;
    } seeks[] = {
        {"central storage plays, a cloud file is set next",
         [&] { StartStream(), setCloud(); },
         100050,
         {50, 3600, 1024, 0, 0}},
        {"central storage plays, a cloud start was refused",
         [&]
         {
             StartStream();
             platform.FailNext("ZORVA_StartPlaybackByFileEx", 5);
             startCloud();
         },
         100050,
         {50, 3600, 1024, 0, 0}},
        {"central storage plays, a cloud start is queued",
         [&] { StartStream(), setCloud(), pPlayback->StartPlayback(); },
         700,
         {200, 400, 1024, 0, 0}},
        {"a cloud file plays, central storage is set next",
         [&] { startCloud(), setByTime(); },
         700,
         {200, 400, 1024, 0, 0}},
        {"nothing played, a cloud file is set", setCloud, 700, {200, 400, 1024, 0, 0}},
        {"central storage was stopped, a cloud file is set",
         [&] { StartStream(), stop(), setCloud(); },
         700,
         {200, 400, 1024, 0, 0}},
    };
    for (const auto& c : seeks)
    {
        NewPlayback();
        c.steps();
        // Queued starts count here, unlike for a turn: the seek runs on the pool behind them. With
        // a cloud start queued over central storage it is therefore measured in the cloud file.
        EXPECT_EQ(seek(c.tSeekTime), c.vecSent) << c.szName;
        Settle();
    }
}

TEST_F(TransportTest, StartByTimeThatFindsNoGroupManagerIsNotOnItsWay)
{
    // A local file needs no group manager, and plays; a start of device records by time then posts nothing.
    pPlugin->RemoveResourceManager(host.GroupManager());
    const CTempFolder folder;
    folder.Write("clip");
    for (const bool bRefusedFirst : {false, true})
    {
        SCOPED_TRACE(bRefusedFirst);
        NewPlayback();
        const auto startByTime = [&]
        {
            SetByTimeOver(RecordSource::Device);
            EXPECT_EQ(pPlayback->StartPlayback(), -1);
        };
        // The refused start is tried once before the local file and once while it plays, since
        // either could leave a wrong mark behind.
        if (bRefusedFirst)
        {
            startByTime();
        }
        pPlayback->SetLocalPlaybackParam(0, {"id", folder.Path("clip")});
        pPlayback->StartPlayback();
        RunAll();
        EXPECT_THAT(TakeEvents(), testing::Contains(Event(PlaybackEvent::StartedLocalFile, 0)));
        if (!bRefusedFirst)
        {
            startByTime();
        }
        // Measured in the local file that plays, over the merged ranges: not from the device file never started.
        EXPECT_EQ(Seek({350, 0, 1, 0, 0}), (Values{50, 100, 1024, 0, 0}));
        platform.ClearCalls();
        pPlayback->StopPlayback();
        RunAll();
        // A stop for a network stream as well would show that the refused start had been taken for
        // a stream to be ended.
        EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_StopPlayback"));
    }
}

TEST_F(TransportTest, SpeedIsSentScaledAndHeldToTheRange)
{
    StartStream();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // 1.5 * 1024 = 1536. Converting an infinity or NAN straight to an integer is undefined in C++,
    // so the infinities must be held to the limits and NAN turned into 0 before the conversion.
    for (const auto& [fSpeed, iSent] : {std::pair{1.5F, 1536},
                                        {0.0F, 0},
                                        {-4.0F, -4096},
                                        {Infinity, INT32_MAX},
                                        {-Infinity, INT32_MIN},
                                        {NAN, 0},
                                        {-NAN, 0}})
    {
        platform.ClearCalls();
        EXPECT_EQ(pPlayback->SetPlaybackSpeed(fSpeed), 0);
        RunAll();
        const auto vecCalls = platform.Calls("ZORVA_SetPlaybackSpeed");
        // An assertion that ends the test, because the next line reads the first element.
        ASSERT_EQ(vecCalls.size(), 1U) << fSpeed;
        EXPECT_EQ(vecCalls[0].Int(2), iSent) << fSpeed;
    }
}

TEST_F(TransportTest, SpeedPauseAndStepMoveTheStream)
{
    StartStream();
    EXPECT_EQ(pPlayback->SetPlaybackSpeed(0.3F), 0);
    pPlayback->SetPlaybackSpeed(4);
    EXPECT_THAT(platform.Calls(), IsEmpty());
    // The pool takes the second task first, and still 0.3 must be sent before 4. The first call
    // carries 307, from 307.2 cut off, and 4 is the speed that remains.
    host.Pool().RunOne(1);
    runtime.AdvanceClock(2000);
    EXPECT_EQ(platform.Calls().at(0).Int(2), 307);
    EXPECT_EQ(pPlayback->PausePlayback(), 0);
    runtime.AdvanceClock(2000);
    // Two seconds at speed 4 make 8; the two seconds after the pause add nothing.
    EXPECT_EQ(pPlayback->GetPlayedTime(), 8);
    EXPECT_EQ(pPlayback->PlayOneByOne(), 0);
    EXPECT_EQ(pPlayback->ResumePlayback(), 0);
    runtime.AdvanceClock(1000);
    // One more second at speed 4 brings the played time to 12, counted from the begin at 100000.
    EXPECT_EQ(pPlayback->GetFrameTime(), Utc(100012));

    platform.ClearCalls();
    // Stepping back and turning are for local files. For this stream by time the playback refuses
    // by itself, and no call may go out.
    EXPECT_EQ(pPlayback->PlayOneByOneBack(), -1);
    EXPECT_EQ(pPlayback->SetPlayDirection(1), -1);
    EXPECT_THAT(platform.Calls(), IsEmpty());
}

TEST_F(TransportTest, LocalFileCanBePositionedAndTurned)
{
    const CTempFolder folder;
    folder.Write("clip");
    pPlayback->SetLocalPlaybackParam(0, {"id", folder.Path("clip")});
    pPlayback->StartPlayback();
    RunAll();
    LocalPlaybackParam struParam;
    EXPECT_TRUE(pPlayback->GetLocalPlaybackParam(&struParam));
    EXPECT_EQ(struParam.strFilePath, folder.Path("clip"));

    EXPECT_EQ(pPlayback->SetLocalPlaybackPos(0.25), 0);
    EXPECT_EQ(pPlayback->GetPlayPos(), 0.25);
    EXPECT_TRUE(pPlayback->SetPlayPos(0.5));
    EXPECT_EQ(pPlayback->PlayOneByOneBack(), 0);
    // One step back from 0.5 moves by 0.004 of the file. The comparison allows for float rounding.
    EXPECT_FLOAT_EQ(pPlayback->GetLocalPlaybackPos(), 0.496F);
    EXPECT_EQ(pPlayback->SetPlayDirection(0), 0);
    EXPECT_FALSE(streams.Find(iSession)->bBackward);

    // The 9s make sure that the 0 and 10 below were really written by the call.
    uint32_t iBegin = 9;
    uint32_t iEnd = 9;
    EXPECT_EQ(pPlayback->GetLocalPlaybackStartEndTime(&iBegin, &iEnd), 0);
    EXPECT_EQ(std::pair(iBegin, iEnd), std::pair(0U, 10U));
    EXPECT_EQ(pPlayback->GetLocalPlaybackFileTime(&iBegin), 0);
    EXPECT_EQ(platform.Calls().back().Pointer<void*>(2), &iBegin);
}

TEST_F(TransportTest, FailuresAreLoggedUnderTheOperationAndGiveTheirResult)
{
    IPlayback& p = *pPlayback;
    p.SetLocalPlaybackParam(0, {});
    // From here on any platform call fails with 5, so a result of 0 in the table means that the
    // operation hides the error and the log is the one place to find it.
    platform.Fail(StandIn::CPlatform::AnyCall, 5);
    uint32_t iTime = 9;
    const std::string strId = ", m_iObjectHandle [" + std::to_string(iSession) + "]";
    const std::string strCode = " failed! Error Code:5";
    // The calls are made while the array is built, in the order of the rows, as braced
    // initialisation guarantees. The speed change returns 0 because its platform call waits on the
    // pool, so RunAll must come before the log is searched for its line.
    const std::tuple<double, double, std::string, std::string> cases[] = {
        {p.PausePlayback(), 5, "PausePlayback", "ZORVA_Pause failed" + strId},
        {p.ResumePlayback(), 5, "ResumePlayback", "ZORVA_Resume failed" + strId},
        {p.PlayOneByOne(), 5, "PlayOneByOne", "ZORVA_PlayOneByOne" + strCode},
        {p.PlayOneByOneBack(), 5, "PlayOneByOneBack", "ZORVA_PlayOneByOneBack" + strCode},
        {p.SetPlayDirection(1), 5, "SetPlayDirection", "ZORVA_SetLocalPlaybackDirection" + strCode},
        {p.SetPlaybackSpeed(2), 0, "SetPlaybackSpeedMessageLoopCallbackForSDK", "ZORVA_SetSpeed" + strCode},
        {p.GetLocalPlaybackPos(), 5, "GetLocalPlaybackPos", "ZORVA_GetLocalPlaybackPos" + strCode},
        {p.GetPlayPos(), 0, "GetPlayPos", "ZORVA_GetLocalPlaybackPos" + strCode},
        {p.GetLocalPlaybackStartEndTime(&iTime, &iTime), 5, "GetLocalPlaybackStartEndTime",
         "GetLocalPlaybackStartEndTime" + strCode},
        {p.GetLocalPlaybackFileTime(nullptr), 5, "GetLocalPlaybackFileTime", "GetLocalPlaybackFileTime" + strCode},
        {p.GetPlayedTime(), 0, "GetPlayedTime", "ZORVA_GetPlayedTime" + strCode},
        {p.GetFrameTime(), 0, "GetFrameTime", "ZORVA_GetFrameTime" + strCode},
    };
    RunAll();
    for (const auto& [dResult, dExpected, strOperation, strLine] : cases)
    {
        EXPECT_EQ(dResult, dExpected) << strOperation;
        EXPECT_TRUE(Logged(6, strLine, "Kelvane::CPlayback::" + strOperation));
    }
    // The times are reset to 0 even if the call fails, so a caller does not read an old value.
    EXPECT_EQ(iTime, 0U);
    EXPECT_EQ(p.SetLocalPlaybackPos(0), 5);
    EXPECT_FALSE(p.SetPlayPos(0));
}

TEST_F(TransportTest, BitRateIsSampledEverySecondWhileTheStreamRuns)
{
    uint32_t iBytes = 0;
    // Stands in for the platform's byte counter; a count of 0 makes the sample fail with 5.
    platform.OnCall("ZORVA_GetFrameDataLen",
                    [&](const StandIn::CCall& call, const auto&)
                    {
                        *call.Pointer<uint32_t*>(2) = iBytes;
                        return iBytes != 0 ? 0 : 5;
                    });
    const auto rateAfter = [&](uint32_t iTotal)
    {
        iBytes = iTotal;
        runtime.AdvanceClock(1000);
        return pPlayback->GetPlayBitRate();
    };
    EXPECT_EQ(rateAfter(128), 0);
    StartStream();
    SendMediaEvent(99);
    RunAll();
    EXPECT_EQ(runtime.TimerCount(), 1);
    rateAfter(300);
    // 812 - 300 = 512 bytes in one second, times 8 and divided by 1024, gives 4.
    EXPECT_EQ(rateAfter(812), 4);
    EXPECT_EQ(rateAfter(0), 4) << "a failed sample changes nothing";
    EXPECT_EQ(rateAfter(100), 0) << "the count went backwards";
    // The new base is 100, taken when the count went backwards: 228 - 100 = 128 bytes give 1.
    EXPECT_EQ(rateAfter(228), 1);

    pPlayback->PausePlayback();
    // While paused no sample is taken, so both the rate and the base of 228 stay. After the resume
    // 484 - 228 = 256 bytes give 2.
    EXPECT_EQ(rateAfter(484), 1);
    pPlayback->ResumePlayback();
    EXPECT_EQ(rateAfter(484), 2);
    pPlayback->StopPlayback();
    // A stop ends the sampling but keeps the last rate readable.
    EXPECT_EQ(rateAfter(9999), 2);
}

TEST_F(TransportTest, StopWhileTheNextStreamsStartWaitsForTheTimerLeavesNoSampling)
{
    StartStream();
    SendMediaEvent(99);
    RunAll();
    pPlayback->StopPlayback();
    StartStream();
    SendMediaEvent(99); // Its start of the timer waits on the pool.

    // A pause holds the timer while the pool comes to start it, and the playback stops meanwhile.
    std::thread pool;
    runtime.DuringNextTimerPause(
        [&]
        {
            // This thread runs the queued start of the timer, which has to wait while the pause
            // holds the timer. When it gets its turn the playback has been stopped, and it must
            // notice that and not start sampling.
            pool = std::thread([&] { host.Pool().RunOne(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // Widens the wait of the pool for the timer.
            pPlayback->StopPlayback();
        });
    pPlayback->PausePlayback();
    // Joined after PausePlayback has returned: a join inside the hook would wait for a thread that
    // itself waits for the pause to let go of the timer.
    pool.join();
    RunAll();
    platform.ClearCalls();
    runtime.AdvanceClock(3000);
    EXPECT_EQ(platform.Calls("ZORVA_GetFrameDataLen").size(), 0U);
}

// Needs a threaded pool, because here a destroy has to meet work that is running at the same
// moment.
class ThreadedBitRateTest : public PlaybackTest
{
protected:
    ThreadedBitRateTest() : PlaybackTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedBitRateTest, DestroyWaitsForARunningSample)
{
    std::promise<void> sampling;
    std::atomic<bool> bSampled{false};
    platform.DuringNext("ZORVA_GetFrameDataLen",
                        [&]
                        {
                            sampling.set_value();
                            // The sample stays inside its platform call until the timer is gone,
                            // so the destroy certainly overlaps it. bSampled is set after that,
                            // and is true below only if the destroy waited for the sample to
                            // finish.
                            while (runtime.TimerCount() != 0) // Until the destroy holds the timer lock.
                            {
                                std::this_thread::yield();
                            }
                            bSampled = true;
                        });
    StartStream();
    sampling.get_future().wait();
    pPlayback.reset();
    EXPECT_TRUE(bSampled);
}

TEST_F(ThreadedBitRateTest, DestroyWhileTheStreamsStartCreatesItsTimerLeavesNone)
{
    std::minstd_rand random(1);
    for (int32_t iRound = 0; iRound < 100 && !HasFailure(); ++iRound)
    {
        NewPlayback();
        std::atomic<bool> bCreating{false};
        std::atomic<bool> bDestroying{false};
        // On the pool, inside the start of the timer: it goes on only once the destroy has begun.
        runtime.DuringNextTimerCreate(
            [&, nYields = random() % 200]() mutable
            {
                bCreating = true;
                while (!bDestroying)
                {
                    std::this_thread::yield();
                }
                while (nYields-- > 0)
                {
                    std::this_thread::yield();
                }
            });
        PlaybackByTimeParam struRequest;
        struRequest.iRecordSource = RecordSource::Center;
        struRequest.tPlayTime = 100000;
        SetByTime(struRequest, MakeFileSet({{MakeFile(RecordSource::Center, 100000, 103600)}}));
        pPlayback->StartPlayback();
        const bool bCreated = runtime.RunUntil([&] { return bCreating.load(); });
        // Must be set before the reset: the pool spins on this flag inside the timer's creation,
        // and a destroy that waits for that task would otherwise never return.
        bDestroying = true;
        pPlayback.reset();
        runtime.DuringNextTimerCreate({}); // In case no timer was made.
        // Comes after the hook was cleared, because leaving the round earlier would keep a hook
        // that refers to the flags of this round.
        ASSERT_TRUE(bCreated) << "the stream's start made no timer";
        EXPECT_EQ(runtime.TimerCount(), 0);
    }
}

} // namespace
} // namespace Kelvane::Testing
