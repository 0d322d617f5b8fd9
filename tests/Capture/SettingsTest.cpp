// The settings that have an event, a task or an answer.

#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <StandIn/PlayGroups.h>
#include <ZORVA/Fisheye.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace Kelvane::Testing
{
namespace
{

using SettingsTest = PlaybackTest;

TEST_F(SettingsTest, SoundOpensOnThePoolAndBothWaysAreReported)
{
    EXPECT_TRUE(pPlayback->SetNotifyExtraInfo(1, "window 3"));
    EXPECT_EQ(pPlayback->OpenSound(), 0);
    EXPECT_EQ(pPlayback->IsOpenSound(), 0);
    RunAll();
    EXPECT_EQ(pPlayback->IsOpenSound(), 1);
    pPlayback->StopSound();

    platform.Fail("ZORVA_CloseSound", 41);
    platform.Fail("ZORVA_OpenSound", 42);
    pPlayback->StopSound();
    pPlayback->OpenSound();
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::iEvent), ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0, 0, 41, 42));
    EXPECT_THAT(recorder.Each(&Param::iObjectHandle), testing::Each(iSession));
    EXPECT_THAT(recorder.Each(&Param::bHasExtraInfo), testing::Each(1));
    EXPECT_THAT(recorder.Each(&Param::strExtraInfo), testing::Each("window 3"));
    EXPECT_TRUE(Logged(LogLevel::Error, "ZORVA_OpenSound failed! Error Code:42"));
}

TEST_F(SettingsTest, GroupIsJoinedAndLeftOnThePool)
{
    const auto& groups = platform.Service<StandIn::CPlayGroups>();
    const int64_t nGroup = pPlayback->OpenPlayGroup();
    EXPECT_TRUE(pPlayback->SetMultiPlayGroup(static_cast<uint64_t>(nGroup)));
    EXPECT_EQ(groups.GroupOf(iSession), 0);
    RunAll();
    EXPECT_TRUE(groups.IsOpen(nGroup));
    EXPECT_EQ(groups.GroupOf(iSession), nGroup);

    EXPECT_TRUE(pPlayback->SetMultiPlayGroup(0));
    RunAll();
    EXPECT_EQ(groups.GroupOf(iSession), 0);
    EXPECT_THAT(recorder.All(), IsEmpty());
}

TEST_F(SettingsTest, GroupSpeedIsSentAsItIsWithinTheRangeOfASingleSpeed)
{
    StartStream();
    const int64_t nGroup = pPlayback->OpenPlayGroup();
    pPlayback->SetMultiPlayGroup(static_cast<uint64_t>(nGroup));
    RunAll();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    for (const auto& [fSpeed, dSent] : {std::pair{0.3F, static_cast<double>(0.3F)},
                                        {-4.0F, -4.0},
                                        {Infinity, 2097152.0},
                                        {-Infinity, -2097152.0},
                                        {1e30F, 2097152.0},
                                        {NAN, 0.0},
                                        {-NAN, 0.0}})
    {
        platform.ClearCalls();
        EXPECT_TRUE(pPlayback->SetPlayGroupSpeed(nGroup, fSpeed));
        const auto vecCalls = platform.Calls("ZORVA_SetSyncPlaybackSpeed");
        ASSERT_EQ(vecCalls.size(), 1U) << fSpeed;
        EXPECT_EQ(vecCalls[0].Float(3), dSent) << fSpeed;
    }

    // A speed that is not a number leaves the stream standing, and it runs on at the next speed.
    const int64_t tPlayed = pPlayback->GetPlayedTime();
    runtime.AdvanceClock(2000);
    EXPECT_EQ(pPlayback->GetPlayedTime(), tPlayed);
    EXPECT_TRUE(pPlayback->SetPlayGroupSpeed(nGroup, 2));
    runtime.AdvanceClock(2000);
    EXPECT_EQ(pPlayback->GetPlayedTime(), tPlayed + 4);
    EXPECT_TRUE(pPlayback->ClosePlayGroup(nGroup));
}

TEST_F(SettingsTest, DestroyLeavesNoGroupNorALeaveThatWasPosted)
{
    const auto& groups = platform.Service<StandIn::CPlayGroups>();
    const int64_t nGroup = pPlayback->OpenPlayGroup();
    std::vector<int64_t> vecGroups;
    for (const auto& leave : std::vector<std::function<void()>>{[] {}, [&] { pPlayback->SetMultiPlayGroup(0); },
                                                                [&] { pPlayback->DelFromPlayGroup(nGroup); }})
    {
        NewPlayback();
        pPlayback->SetMultiPlayGroup(static_cast<uint64_t>(nGroup));
        RunAll();
        const int32_t iDestroyed = iSession;
        leave();
        pPlayback.reset();
        RunAll();
        vecGroups.push_back(groups.GroupOf(iDestroyed));
    }
    EXPECT_THAT(vecGroups, ElementsAre(nGroup, nGroup, 0));
}

TEST_F(SettingsTest, GroupAndSoundWaitForAnEarlierStartInAnyPool)
{
    pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", "clip.rec"});
    pPlayback->StartPlayback();
    pPlayback->SetMultiPlayGroup(7);
    pPlayback->OpenSound();
    pPlayback->SetMultiPlayGroup(0);
    while (host.Pool().Size() > 0)
    {
        host.Pool().RunOne(host.Pool().Size() - 1);
    }
    EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_StartPlaybackByLocalFileEx", "ZORVA_AddToSyncPlayback",
                                                  "ZORVA_OpenSound", "ZORVA_DelFromSyncPlayback"));
}

TEST_F(SettingsTest, QueriesGiveThePlatformsAnswerUnlessItFailed)
{
    const CTempFolder folder;
    folder.Write("clip");
    pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("clip")});
    pPlayback->StartPlayback();
    pPlayback->OpenSound();
    RunAll();
    pPlayback->SetVolume(80);
    pPlayback->StartFisheyeEx(0, 0);
    const auto tFirstFrame = static_cast<double>(pPlayback->GetFrameTime());
    runtime.AdvanceClock(2500);

    using Answer = std::vector<double>;
    const auto startEnd = [&]
    {
        uint32_t iBegin = 7;
        uint32_t iEnd = 7;
        pPlayback->GetLocalPlaybackStartEndTime(&iBegin, &iEnd);
        return Answer{static_cast<double>(iBegin), static_cast<double>(iEnd)};
    };
    // Each query, with what it gives while the platform answers.
    const std::vector<std::tuple<const char*, std::function<Answer()>, Answer>> queries = {
        {"GetVolume", [&] { return Answer{static_cast<double>(pPlayback->GetVolume())}; }, {80}},
        {"GetProviderType", [&] { return Answer{static_cast<double>(pPlayback->GetProviderType())}; }, {1}},
        {"GetFisheyeState", [&] { return Answer{static_cast<double>(pPlayback->GetFisheyeState())}; }, {1}},
        {"IsOpenSound", [&] { return Answer{static_cast<double>(pPlayback->IsOpenSound())}; }, {1}},
        {"GetPlayPos", [&] { return Answer{pPlayback->GetPlayPos()}; }, {0.25}},
        {"GetPlayedTime", [&] { return Answer{static_cast<double>(pPlayback->GetPlayedTime())}; }, {2}},
        {"GetFrameTime", [&] { return Answer{static_cast<double>(pPlayback->GetFrameTime())}; }, {tFirstFrame + 2}},
        {"GetLocalPlaybackStartEndTime", startEnd, {0, 10}},
    };
    for (const auto& [szQuery, query, answer] : queries)
    {
        EXPECT_EQ(query(), answer) << szQuery;
    }
    std::string strRange;
    pPlayback->GetRemoteFilePlaybackTimeRange(&strRange);
    EXPECT_EQ(strRange, "0-3600");

    // The platform writes its answer, then fails.
    platform.OnCall(StandIn::CPlatform::AnyCall, [](const auto&, const auto& proceed) { return proceed() + 5; });
    for (const auto& [szQuery, query, answer] : queries)
    {
        EXPECT_EQ(query(), Answer(answer.size(), 0)) << szQuery;
    }
    strRange = "kept";
    pPlayback->GetRemoteFilePlaybackTimeRange(&strRange);
    EXPECT_EQ(strRange, "kept");
}

TEST_F(SettingsTest, StreamModeIsTheHostsSettingAtCreation)
{
    Talmer::VideoConfigInfo struConfig;
    struConfig.iStreamMode = 1;
    host.SetVideoConfig(struConfig);
    EXPECT_EQ(pPlayback->GetStreamMode(), 0);
    NewPlayback();
    EXPECT_EQ(pPlayback->GetStreamMode(), 1);
}

TEST_F(SettingsTest, EptzAnswersAreAppendedAndOddOnesIgnored)
{
    pPlayback->SetFisheyeEptzUpdateParams(0, {{{1, 2, 3, 4, 5, 6, 7, 8}}, {{9}}});
    std::vector<FisheyeEptzParam> vecParams(1);
    platform.OnNextCall("ZORVA_GetFisheyeEptzUpdateParams",
                        [](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                        {
                            const EptzRecord struItem{};
                            const EptzListRecord lists[] = {{1, {}, &struItem}, {-1, {}, &struItem}, {1, {}, nullptr}};
                            const auto collect = [&](int32_t iType, const void* pData)
                            { call.Pointer<ZORVA_Collector>(2)(iType, pData, 0, call.Pointer<void*>(3)); };
                            collect(110, &lists[0]);
                            collect(111, &lists[1]);
                            collect(111, &lists[2]);
                            collect(111, nullptr);
                            collect(111, &lists[0]);
                            return proceed();
                        });
    EXPECT_TRUE(pPlayback->GetFisheyeEptzUpdateParams(0, &vecParams));
    ASSERT_EQ(vecParams.size(), 4U);
    EXPECT_THAT(vecParams[2].iValues, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(vecParams[3].iValues[0], 9);
}

TEST_F(SettingsTest, CrowdFlagsAreKeptEvenWhenThePlatformFails)
{
    platform.Fail(StandIn::CPlatform::AnyCall, 5);
    pPlayback->SetCrowdDensityEnable(1);
    pPlayback->SetCarCrowdEnable(2);
    EXPECT_EQ(pPlayback->IsCrowdDensityEnable(), 1);
    EXPECT_EQ(pPlayback->IsCarCrowdEnable(), 2);
}

TEST_F(SettingsTest, EnhancementStateFollowsWhatThePlatformAccepted)
{
    const auto state = [&]
    {
        const VideoIvseState s = pPlayback->GetVideoIvseState();
        return std::vector<int32_t>{s.bIvseEnable0, s.bIvseEnable1, s.bIvseEnable2, s.bIvseEnable3, s.iIvseValue0A,
                                    s.iIvseValue0B, s.iIvseValue1,  s.iIvseValue3,  s.bIvseStarted};
    };
    const auto set = [&](uint32_t iKind)
    {
        const uint32_t values[] = {iKind, 0, 0, 0, 0, 0, 70 + iKind, 80 + iKind};
        pPlayback->SetIVSE(values, static_cast<uint8_t>(iKind + 1));
    };

    platform.Fail(StandIn::CPlatform::AnyCall, 5);
    pPlayback->StartIVSE();
    set(0);
    EXPECT_THAT(state(), ElementsAre(0, 0, 0, 0, 3, 3, 3, 3, 0));

    platform.ClearScripts();
    pPlayback->StartIVSE();
    for (const uint32_t iKind : {0U, 1U, 3U, 2U, 7U})
    {
        set(iKind);
    }
    platform.FailNext("ZORVA_StopIVSE", 5);
    pPlayback->StopIVSE();
    EXPECT_THAT(state(), ElementsAre(1, 2, 3, 4, 70, 80, 71, 73, 1));
    pPlayback->StopIVSE();
    EXPECT_EQ(state().back(), 0);

    pPlayback->SetVideoIvseState({9, 8, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_THAT(state(), ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1));
}

} // namespace
} // namespace Kelvane::Testing
