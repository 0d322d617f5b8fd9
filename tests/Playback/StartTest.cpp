#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <StandIn/Recordings.h>
#include <ZORVA/Access.h>

#include <optional>

namespace Kelvane::Testing
{
namespace
{

constexpr char StartCall[] = "ZORVA_StartPlaybackByTimeEx";

void MediaFunction()
{
}

class StartTest : public PlaybackTest
{
protected:
    StartTest()
    {
        struRequest.iRecordSource = RecordSource::Device;
        struRequest.tPlayTime = 100100;
        struDevice.strMappingKey = "map1";
    }

    ~StartTest() override { EXPECT_FALSE(LogContains("secret-of-")); }

    /// A new playback that sees `struConfig` and `struDevice`.
    void Configure()
    {
        host.SetVideoConfig(struConfig);
        host.SetDevice(struDevice);
        NewPlayback();
    }

    /// Starts `struRequest` over one file, and gives the events.
    std::vector<Param> Start()
    {
        RecordFileInfo struFile = MakeFile(struRequest.iRecordSource, 100000, 100600);
        struFile.iFileKey = -5;
        struFile.iStreamType = 2;
        SetByTime(struRequest, MakeFileSet({{struFile}}));
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        return TakeParams();
    }

    std::vector<Event> StartFile(const PlaybackFileParam& struFile)
    {
        pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, struFile);
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        return TakeEvents();
    }

    PlaybackByTimeStartRecord LastByTime() const
    {
        return platform.Calls(StartCall).back().Record<PlaybackByTimeStartRecord>(1);
    }
    PlaybackByFileStartRecord LastByFile() const
    {
        return platform.Calls("ZORVA_StartPlaybackByFileEx").back().Record<PlaybackByFileStartRecord>(1);
    }

    void SetOptions()
    {
        struConfig.iStartMode = 4;
        struConfig.iDecodePolicy = 1;
        struConfig.iLargePicAdjustment = 6;
        struDevice.iDevAccessType = 99;
        Configure();
        pPlayback->SetPlayStartOption(21, 22);
        EXPECT_TRUE(pPlayback->SetInitPlayFlag(23));
        pPlayback->SetPrivacyRecover(24);
        platform.ClearCalls();
        pPlayback->RegisterMediaCallBack(&MediaFunction, this);
    }

    template <class TRecord>
    void ExpectOptions(const TRecord& r) const
    {
        EXPECT_EQ(r.nDisplayValue, DisplayValue);
        EXPECT_THAT((std::vector<int64_t>{r.iDecodeMode, r.iStartOption1, r.iStartOption2}), ElementsAre(2, 21, 22));
        EXPECT_NE(r.struCallbacks.pfnIvsData, nullptr);
        EXPECT_EQ(r.struCallbacks.pIvsDataUser, r.struCallbacks.pMediaEventUser);
        EXPECT_EQ(r.struCallbacks.pSpareUser, r.struCallbacks.pMediaEventUser);
        if constexpr (!std::is_same_v<TRecord, LocalFileStartRecord>)
        {
            EXPECT_THAT((std::vector<int32_t>{r.bStartFlag, r.bStartOptionFlag, r.bPrivacyRecover, r.iPlaybackMark}),
                        ElementsAre(1, 23, 24, 1));
            EXPECT_EQ(r.struCallbacks.pfnMedia, &MediaFunction);
            EXPECT_EQ(r.struCallbacks.pMediaUser, this);
            EXPECT_STREQ(r.szChannelId, ChannelId);
            EXPECT_STREQ(r.szDeviceId, DeviceId);
            EXPECT_EQ(platform.Calls("ZORVA_SetDecode").at(0).Int(2), 2);
            EXPECT_EQ(platform.Calls("ZORVA_EnableLargePicAdjustment").at(0).Int(2), 6);
        }
    }

    Talmer::VideoConfigInfo struConfig;
    PlaybackByTimeParam struRequest;
};

TEST_F(StartTest, ByTimeFillsTheRecordAndReportsTheRange)
{
    SetOptions();
    struRequest.iRecordSource = RecordSource::Center;
    struRequest.iRecordType = 6;
    struRequest.bPassThroughFlag = 9;
    const Param struParam = Start().at(0);

    EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_GetChannelFunctions", StartCall, "ZORVA_SetDecode",
                                                  "ZORVA_EnableLargePicAdjustment"));
    EXPECT_EQ(platform.Calls(StartCall).at(0).Int(0), SdkHandle);
    const auto r = LastByTime();
    ExpectOptions(r);
    EXPECT_THAT((std::vector{r.tBeginTime, r.tPlayTime, r.tEndTime}),
                ElementsAre(Utc(100000), Utc(100100), Utc(100600)));
    EXPECT_THAT((std::vector<int64_t>{r.nFileKey, r.iRecordSource, r.iStreamType, r.iRecordType, r.bPassThroughFlag}),
                ElementsAre(-5, 3, 0, 6, 9));
    EXPECT_STREQ(r.szFileName, "file");
    EXPECT_EQ(r.iStreamTimeout + r.bDirect + r.bHasUtcTimes + r.szPassword[0], 0);

    EXPECT_THAT(
        (std::vector<int64_t>{struParam.iObjectHandle, struParam.iEvent, struParam.iResult, struParam.iSdkHandle,
                              struParam.tBeginTime, struParam.tEndTime, struParam.iStreamType}),
        ElementsAre(iSession, 5, 0, SdkHandle, 100000, 100600, 2));
    EXPECT_EQ(struParam.strChannelId, ChannelId);
    EXPECT_TRUE(Logged(4, "CPlayback::StartPlayback() Success, m_iObjectHandle [" + std::to_string(iSession) + "]",
                       "Kelvane::CPlayback::StartPlayback"));

    struRequest.iRecordSource = RecordSource::Device;
    Start();
    EXPECT_EQ(LastByTime().iStreamTimeout, 20);
    EXPECT_STREQ(LastByTime().szFileName, "");

    // A file set for the next start before the task runs changes neither the channel nor where it draws.
    SetByTime(struRequest, MakeFileSet({{MakeFile(struRequest.iRecordSource, 100000, 100600)}}));
    EXPECT_EQ(pPlayback->StartPlayback(), 0);
    pPlayback->SetStreamParamByFile("other", DisplayValue + 1, PlaybackFileParam{});
    TakeParams();
    EXPECT_EQ(LastByTime().nDisplayValue, DisplayValue);
    EXPECT_STREQ(LastByTime().szChannelId, ChannelId);
}

TEST_F(StartTest, StartThatPostsNothingFailsButStillAsksForTheRights)
{
    const std::tuple<int32_t, int64_t, int32_t, const char*> cases[] = {
        {2, 99, 0, "not find playback in time!"},
        {3, 201, 0, "not find playback in time!"},
        {2, 150, 2, "not find playback in streamtype! streamtype = 2"},
        {3, 150, 2, "not find playback in streamtype! iFileIndex = -1"},
    };
    for (const auto& [iRecordSource, tPlayTime, iStreamType, szLine] : cases)
    {
        struRequest.iRecordSource = iRecordSource;
        struRequest.tPlayTime = tPlayTime;
        struRequest.iStreamType = iStreamType;
        SetByTime(struRequest, MakeFileSet({{MakeFile(iRecordSource, 100, 200)}}));
        EXPECT_EQ(pPlayback->StartPlayback(), -1);
        EXPECT_TRUE(Logged(6, szLine,
                           iRecordSource == 2 ? "Kelvane::CPlayback::GetPlaybackFileParam"
                                              : "Kelvane::CPlayback::GetPlaybackRange"));
    }
    pPlayback->SetStreamParamByTime(ChannelId, 0, {});
    EXPECT_EQ(pPlayback->StartPlayback(), -1);
    PlaybackFileParam struFile;
    struFile.iRecordSource = RecordSource::Automatic;
    pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
    EXPECT_EQ(pPlayback->StartPlayback(), -1);
    EXPECT_TRUE(Logged(6, "Record Source not support! SourceType: 1"));

    EXPECT_TRUE(Logged(6, "CPlayback::StartPlayback() Faile, m_iObjectHandle [" + std::to_string(iSession) + "]"));
    EXPECT_FALSE(LogContains("Success"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(platform.CallNames(), std::vector<std::string>(6, "ZORVA_GetChannelFunctions"));
}

TEST_F(StartTest, RangeThatTheDeviceAnswersIsReportedAndPlayedOnTheTimeline)
{
    // The device holds less of the file than the search found, and its zone is not UTC. It answers from the play time.
    platform.Service<StandIn::CRecordings>().Add({ChannelId, RecordSource::Device, Utc(100050), Utc(100500)});
    const Param struParam = Start().at(0);
    EXPECT_THAT((std::vector<int64_t>{struParam.iEvent, struParam.tBeginTime, struParam.tEndTime}),
                ElementsAre(5, 100100, 100500));
    PlaybackFileParam struFile;
    pPlayback->GetLastPlaybackFileParam(&struFile);
    EXPECT_THAT((std::vector<int64_t>{struFile.tBeginTime, struFile.tEndTime}), ElementsAre(100100, 100500));
}

TEST_F(StartTest, AnswerCodeReplacesTheResultAndOnlyASuccessSetsTheDecodeMode)
{
    const std::tuple<uint16_t, int32_t, int32_t, int32_t> cases[] = {{1, 0, 20430, 0},     {1, 0, 20431, 20431},
                                                                     {1, 7, 20434, 20434}, {1, 7, 20435, 7},
                                                                     {9, 0, 20432, 20432}, {9, 0, 0, 0}};
    for (const auto& [nDevType, iCallResult, iCode, iExpected] : cases)
    {
        struDevice.nDevType = nDevType;
        Configure();
        platform.OnNextCall(nDevType == 9 ? "ZORVA_StartPlaybackByTimeEx2" : StartCall,
                            [iCode = iCode, iCallResult = iCallResult](const StandIn::CCall& call, const auto&)
                            {
                                call.Pointer<PlaybackStartAnswer*>(call.Name() == StartCall ? 3 : 4)->iCode = iCode;
                                return iCallResult;
                            });
        EXPECT_EQ(Start().at(0).iResult, iExpected);
        EXPECT_EQ(platform.Calls().size(), iExpected == 0 ? 4U : 2U);
    }
    EXPECT_TRUE(Logged(4, "ZORVA_StartPlaybackByTimeEx2 . return Code: 20432",
                       "Kelvane::CPlayback::StartPlaybackByTimeMessageLoopCallbackForSDK"));
    EXPECT_TRUE(Logged(6, "ZORVA_StartPlaybackByTimeEx failed. Error Code: 20432"));
}

TEST_F(StartTest, DecodeModeFollowsThePolicyUntilItIsForcedAndLargePicturesFollowTheSettings)
{
    const auto modeAt = [&](int32_t iCpuUse)
    {
        host.SetCpuUseRate(iCpuUse);
        Start();
        return LastByTime().iDecodeMode;
    };
    EXPECT_EQ(modeAt(99), 0);
    struConfig.iDecodePolicy = 2;
    Configure();
    EXPECT_EQ(modeAt(30), 0);
    EXPECT_EQ(modeAt(31), 2);
    EXPECT_EQ(pPlayback->StartPlaybackEx(), 0);
    EXPECT_EQ(modeAt(31), 0);

    struConfig.iLargePicAdjustment = 4;
    host.SetVideoConfig(struConfig);
    for (const int32_t iItem : {26, 29})
    {
        host.NotifyVideoConfig(iItem);
        Start();
        EXPECT_EQ(platform.Calls("ZORVA_EnableLargePicAdjustment").back().Int(2), iItem == 29 ? 4 : 0);
    }
}

TEST_F(StartTest, DaylightSavingFlagIsClearOnlyForAKnownStandardTime)
{
    const auto flag = [&]
    {
        pPlayback->UpdateDstFlag();
        return pPlayback->IsDst();
    };
    Start();
    EXPECT_EQ(flag(), 1) << "the device has no daylight saving";

    struDevice.struTimeZone = StandIn::MakeTimeZone(0, 200000, 300000);
    host.SetDevice(struDevice);
    host.SetTimeZone(struDevice.struTimeZone);
    Start();
    EXPECT_EQ(pPlayback->IsDst(), 1);
    EXPECT_EQ(flag(), 0);

    // A file of central storage is judged at its begin, a cloud file at the time that plays: its play time, or its
    // begin when it lacks a play time or an end, which sends it from its begin.
    const std::tuple<int32_t, int64_t, int64_t, int64_t, int32_t> files[] = {
        {6, 100000, 250000, 260000, 1}, {6, 100000, 120000, 260000, 0}, {9, 250000, 0, 260000, 1},
        {9, 100000, 0, 260000, 0},      {3, 100000, 250000, 260000, 0}, {3, 100000, 250000, -1, 1},
        {9, 100000, 250000, 0, 0},      {6, 250000, 120000, 0, 1},      {9, 100000, -1, 0, 1},
        {9, 100000, -1, 260000, 1},     {9, 250000, 100000, 260000, 1}, {9, 100000, 250000, 120000, 0},
    };
    for (const auto& [iRecordSource, tBeginTime, tPlayTime, tEndTime, iExpected] : files)
    {
        PlaybackFileParam struFile;
        struFile.iRecordSource = iRecordSource;
        struFile.tBeginTime = tBeginTime;
        struFile.tPlayTime = tPlayTime;
        struFile.tEndTime = tEndTime;
        StartFile(struFile);
        EXPECT_EQ(flag(), iExpected) << iRecordSource << " " << tBeginTime << " " << tPlayTime;
    }

    // Starts by time are judged where the picture begins: backwards, at the play time, whatever the begin, for
    // device records and central storage alike.
    const std::tuple<int32_t, uint8_t, int64_t, int64_t, int32_t> starts[] = {
        {RecordSource::Device, 1, 0, 240000, 1},      {RecordSource::Device, 1, 190000, 240000, 1},
        {RecordSource::Device, 1, 210000, 240000, 1}, {RecordSource::Device, 1, 0, 190000, 0},
        {RecordSource::Device, 0, 0, 240000, 1},      {RecordSource::Device, 0, 0, 190000, 0},
        {RecordSource::Center, 1, 150000, 240000, 1}, {RecordSource::Center, 1, 150000, 190000, 0},
    };
    for (const auto& [iRecordSource, bBackPlay, tBeginTime, tPlayTime, iExpected] : starts)
    {
        struRequest.iRecordSource = iRecordSource;
        struRequest.bBackPlay = bBackPlay;
        struRequest.tBeginTime = tBeginTime;
        struRequest.tPlayTime = tPlayTime;
        SetByTime(struRequest, MakeFileSet({{MakeFile(iRecordSource, 150000, 260000)}}));
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        TakeEvents();
        EXPECT_EQ(flag(), iExpected) << iRecordSource << " " << int{bBackPlay} << " " << tBeginTime << " " << tPlayTime;
    }

    // Moving on backwards plays the file before from its end, in summer time here though it begins in winter; forwards
    // the file after from its begin.
    constexpr int32_t DataOver = 112;
    struRequest.bContinue = 1;
    struRequest.tBeginTime = 0;
    for (const auto& [iRecordSource, bBackPlay, tPlayTime, iExpected] :
         {std::tuple{RecordSource::Device, uint8_t{1}, int64_t{240000}, 1},
          std::tuple{RecordSource::Device, uint8_t{0}, int64_t{160000}, 1},
          std::tuple{RecordSource::Center, uint8_t{1}, int64_t{240000}, 1},
          std::tuple{RecordSource::Center, uint8_t{0}, int64_t{160000}, 1}})
    {
        struRequest.iRecordSource = iRecordSource;
        struRequest.bBackPlay = bBackPlay;
        struRequest.tPlayTime = tPlayTime;
        SetByTime(struRequest,
                  MakeFileSet({{MakeFile(iRecordSource, 150000, 210000), MakeFile(iRecordSource, 220000, 260000)}}));
        EXPECT_EQ(pPlayback->StartPlayback(), 0);
        TakeEvents();
        SendMediaEvent(DataOver);
        EXPECT_EQ(TakeEvents().at(0), Event(PlaybackEvent::StartedByTime, 0)) << int{bBackPlay};
        EXPECT_EQ(flag(), iExpected) << "moving on, " << iRecordSource << " " << int{bBackPlay};
    }
}

TEST_F(StartTest, OnlySomeDevicesAreTriedDirectly)
{
    const struct
    {
        int32_t iStreamMode, iRecordSource;
        const char* szDevType;
        uint16_t nDevType;
        uint8_t bDirect;
    } cases[] = {{1, 2, "0", 1, 1},   {1, 2, "6", 699, 1}, {1, 2, "14", 801, 1}, {1, 2, "0", 1922, 1},
                 {0, 2, "0", 1, 0},   {1, 3, "0", 1, 0},   {1, 2, "5", 1, 0},    {1, 2, "0", 77, 0},
                 {1, 2, "0", 97, 0},  {1, 2, "0", 700, 0}, {1, 2, "0", 800, 0},  {1, 2, "0", 1900, 0},
                 {1, 2, "0", 1921, 0}};
    for (const auto& c : cases)
    {
        struConfig.iStreamMode = c.iStreamMode;
        struRequest.iRecordSource = c.iRecordSource;
        struDevice.strDevType = c.szDevType;
        struDevice.nDevType = c.nDevType;
        Configure();
        Start();
        EXPECT_EQ(LastByTime().bDirect, c.bDirect) << "case " << &c - cases;
    }
}

TEST_F(StartTest, DirectStartSendsTheLoginAndTimelineTimes)
{
    struConfig.iStreamMode = 1;
    struDevice.nCapability = 0x40;
    struDevice.iDevAccessType = 2;
    Configure();
    host.SetLoginType(1);
    EXPECT_EQ(Start().at(0).tBeginTime, 100100);
    const auto r = LastByTime();
    EXPECT_THAT((std::vector{r.tBeginTime, r.tPlayTime, r.tEndTime, r.tUtcBeginTime, r.tUtcPlayTime, r.tUtcEndTime}),
                ElementsAre(100100, 100100, 100600, Utc(100100), Utc(100100), Utc(100600)));
    EXPECT_THAT((std::vector<std::string>{r.szDeviceIp, r.szUser, r.szPassword}),
                ElementsAre("192.0.2.11", "operator", "secret-of-dev1"));
    EXPECT_THAT(
        (std::vector<int32_t>{r.bHasUtcTimes, r.iDevicePort, r.iChannelNumber, r.bLoginTypeFlag, r.iStreamTimeout}),
        ElementsAre(1, 8000, ChannelNumber, 1, 0));
    EXPECT_EQ(platform.Calls("ZORVA_SetDecode").size(), 1U);

    host.SetLoginType(2);
    Start();
    EXPECT_EQ(LastByTime().bLoginTypeFlag, 0);
}

TEST_F(StartTest, MappingLastsUntilTheStopOrTheNextDevice)
{
    struConfig.iStreamMode = 1;
    struDevice.strDevType = "14";
    Configure();
    Start();
    const auto m = platform.Calls("ZORVA_AddP2PP2Mapping").at(0).Record<P2PMappingRequest>(1);
    EXPECT_THAT((std::vector<std::string>{m.szDeviceId, m.szDeviceIp, std::to_string(m.iPort), m.szUser, m.szPassword}),
                ElementsAre("dev1", "192.0.2.11", "8000", "operator", "secret-of-dev1"));
    EXPECT_STREQ(LastByTime().szDeviceIp, "127.0.0.1");
    EXPECT_EQ(LastByTime().iDevicePort, StandIn::CMappings::LocalPort);
    Start();
    EXPECT_THAT(mappings.Get(), ElementsAre("map1"));

    struDevice.strMappingKey = "map2";
    host.SetDevice(struDevice);
    Start();
    EXPECT_THAT(mappings.Get(), ElementsAre("map2"));
    pPlayback->StopPlayback();
    EXPECT_THAT(mappings.Get(), IsEmpty());
    pPlayback->StopPlayback();
    EXPECT_EQ(platform.Calls("ZORVA_DelP2PMapping").size(), 2U);
}

TEST_F(StartTest, FailedDirectAttemptLeavesNoMappingAndFallsBackToThePlatform)
{
    struConfig.iStreamMode = 1;
    struDevice.strDevType = "14";
    const std::pair<std::function<void()>, size_t> cases[] = {
        {[&] { platform.FailNext("ZORVA_AddP2PP2Mapping", 5); }, 1},
        {[&] { platform.FailNext(StartCall, 5); }, 2},
        {[&] { host.SetChannel(ChannelId, -1); }, 1},
        {[&]
         {
             host.SetChannel(ChannelId, 0);
             struDevice.strPassword.clear();
         },
         1},
    };
    for (const auto& [spoil, nStarts] : cases)
    {
        spoil();
        Configure();
        EXPECT_EQ(Start().at(0).iResult, 0);
        EXPECT_EQ(platform.Calls(StartCall).size(), nStarts);
        EXPECT_EQ(LastByTime().bDirect, 0);
        EXPECT_EQ(LastByTime().tEndTime, Utc(100600));
        EXPECT_THAT(mappings.Get(), IsEmpty());
    }
    EXPECT_TRUE(Logged(6, "ZORVA_AddP2PP2Mapping return failed, error code = 5",
                       "Kelvane::CPlayback::HandleStartDirectDevice"));
}

TEST_F(StartTest, ByFileConvertsTheTimesOfADeviceFile)
{
    SetOptions();
    PlaybackFileParam struFile;
    struFile.iRecordSource = RecordSource::Device;
    struFile.strFileName = "name";
    struFile.nFileKey = 12;
    struFile.strText1 = "text";
    struFile.strSecurityKeyId = "only for cloud files";
    pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, struFile);
    pPlayback->UpdateLastFileTime(30000, 30600);
    EXPECT_EQ(pPlayback->StartPlayback(), 0);
    const Param struParam = TakeParams().at(0);
    EXPECT_EQ(Event(struParam.iEvent, struParam.iResult), Event(PlaybackEvent::StartedByFile, 0));
    EXPECT_EQ(struParam.strChannelId, ChannelId);

    const auto r = LastByFile();
    ExpectOptions(r);
    EXPECT_THAT((std::vector<int64_t>{r.tBeginTime, r.tEndTime, r.iRecordSource, r.nFileKey, r.iStreamTimeout}),
                ElementsAre(1200, 1800, 2, 12, 20));
    EXPECT_THAT((std::vector<std::string>{r.szFileName, r.szTimeText, r.szText1}),
                ElementsAre("name", "1200-1800", "text"));
    EXPECT_THAT(platform.Calls("ZORVA_GetSecurityKey"), IsEmpty());

    platform.Fail("ZORVA_StartPlaybackByFileEx", 8);
    EXPECT_THAT(StartFile(struFile), ElementsAre(Event(PlaybackEvent::StartedByFile, 8)));
    EXPECT_EQ(platform.Calls("ZORVA_SetDecode").size(), 1U);
}

TEST_F(StartTest, CloudFileGoesByOffsetsAndPlaysEvenWithoutItsKey)
{
    PlaybackFileParam struFile;
    struFile.iRecordSource = 9;
    struFile.tBeginTime = 1000;
    struFile.tEndTime = 1600;
    StartFile(struFile);
    EXPECT_STREQ(LastByFile().szTimeText, "0-0");

    struFile.tPlayTime = 1030;
    struFile.strSecurityKeyId = "k7";
    EXPECT_THAT(StartFile(struFile),
                ElementsAre(Event(PlaybackEvent::StartedByFile, 0), Event(PlaybackEvent::StreamStarted, 0)));
    EXPECT_STREQ(LastByFile().szTimeText, "30-600");
    EXPECT_EQ(LastByFile().nDisplayValue, DisplayValue);
    for (const int32_t iKeyResult : {0, 3}) // 0 leaves the key empty.
    {
        platform.FailNext("ZORVA_GetSecurityKey", iKeyResult);
        EXPECT_THAT(StartFile(struFile),
                    ElementsAre(Event(PlaybackEvent::StartedByFile, -107320), Event(PlaybackEvent::StreamStarted, 0)));
    }
    EXPECT_TRUE(Logged(6, "ZORVA_GetSecurityKey failed. Error Code: 3,VkekID:k7"));
    EXPECT_FALSE(LogContains("key-of-"));

    // A refusal is reported with the platform's code, with or without the key.
    for (const std::optional<int32_t> iKeyResult : {std::optional<int32_t>(), std::optional(0), std::optional(3)})
    {
        if (iKeyResult)
        {
            platform.FailNext("ZORVA_GetSecurityKey", *iKeyResult);
        }
        platform.FailNext("ZORVA_StartPlaybackByFileEx", 8);
        EXPECT_THAT(StartFile(struFile), ElementsAre(Event(PlaybackEvent::StartedByFile, 8)))
            << iKeyResult.value_or(-1);
    }
    // A stop during the call undoes a start that lacks its key too.
    platform.FailNext("ZORVA_GetSecurityKey", 3);
    platform.DuringNext("ZORVA_StartPlaybackByFileEx", [&] { pPlayback->StopPlayback(); });
    EXPECT_THAT(StartFile(struFile),
                ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StartedByFile, -1)));
}

TEST_F(StartTest, LocalFilePlaysToItsEndWithoutDecodeSettings)
{
    SetOptions();
    const CTempFolder folder;
    pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("clip")});
    EXPECT_EQ(pPlayback->StartPlayback(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedLocalFile, StandIn::PlatformError::NotFound)));

    folder.Write("clip");
    pPlayback->StartPlayback();
    RunAll();
    EXPECT_THAT(platform.CallNames(), testing::Each("ZORVA_StartPlaybackByLocalFileEx"));
    const auto r = platform.Calls().back().Record<LocalFileStartRecord>(1);
    ExpectOptions(r);
    EXPECT_EQ(r.struCallbacks.pfnMedia, nullptr);
    runtime.AdvanceClock(11000);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedLocalFile, 0),
                                          Event(PlaybackEvent::StreamStarted, 0), Event(PlaybackEvent::RenderOver, 0)));

    // What it plays and where it draws are those set when it was started, whatever is set before its task runs.
    EXPECT_EQ(pPlayback->StartPlayback(), 0);
    pPlayback->SetLocalPlaybackParam(DisplayValue + 1, {"id", folder.Path("other")});
    pPlayback->SetStreamParamByFile("other", DisplayValue + 2, PlaybackFileParam{});
    EXPECT_THAT(TakeEvents(), testing::Contains(Event(PlaybackEvent::StartedLocalFile, 0)));
    const auto s = platform.Calls().back().Record<LocalFileStartRecord>(1);
    EXPECT_EQ(s.nDisplayValue, DisplayValue);
    EXPECT_EQ(std::string(s.szFilePath), folder.Path("clip"));
}

} // namespace
} // namespace Kelvane::Testing
