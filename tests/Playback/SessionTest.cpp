// The interface's shape, a session's dealings with the host, and its state store.

#include "Support/PlaybackTest.h"
#include "Support/Slots.h"
#include "Support/TempFolder.h"

#include "Playback/PlaybackInfo.h"

#include <ZORVA/Access.h>

namespace Kelvane::Testing
{
namespace
{

TEST(PlaybackInterface, KeepsItsSlotOrder)
{
    using I = IPlayback;
    // clang-format off
    const std::vector<size_t> vecSlots = SlotsOf(
        &I::GetObjectId, &I::SetStreamParamByTime, &I::SetStreamParamByFile, &I::UpdateLastFileTime,
        &I::CheckChannelRight, &I::SetLocalPlaybackParam, &I::SetRecordFileSet, &I::UpdateRecordFileSet,
        &I::SetPlayStartOption, &I::StartPlayback, &I::StartPlaybackEx, &I::StopPlayback, &I::SeekPlayback,
        &I::PausePlayback, &I::ResumePlayback, &I::PlayNotSupportedA, &I::PlayNotSupportedB, &I::PlayNotSupportedC,
        &I::PlayOneByOne, &I::PlayOneByOneBack, &I::SetPlayDirection, &I::SetPlaybackSpeed, &I::SetRotateAngle,
        &I::SetLocalPlaybackPos, &I::GetLocalPlaybackPos, &I::GetLocalPlaybackStartEndTime,
        &I::GetLocalPlaybackFileTime, &I::GetLocalPlaybackParam, &I::RegisterDataCallBack, &I::SetFisheyeMode,
        &I::SetStereoViewMode, &I::IsPlaying, &I::GetVolume, &I::SetVolume, &I::OpenSound, &I::StopSound,
        &I::IsOpenSound, &I::CapturePicture, &I::MultiCapturePicture, &I::StopCapturePicture, &I::GetPlayedTime,
        &I::GetPlayBitRate, &I::GetFrameTime, &I::Get24BitPictureFile, &I::GetPictureSize, &I::SetViewProportion,
        &I::CaptureMattingPicture, &I::SetCrowDensityFullWindow, &I::CaptureQuorinPicture, &I::DeviceTiming,
        &I::SetCrowdDensityEnable, &I::IsCrowdDensityEnable, &I::SetCarCrowdEnable, &I::IsCarCrowdEnable,
        &I::GetPlayPos, &I::SetPlayPos, &I::GetProviderType, &I::SetColor, &I::GetColor, &I::SetAudioChannelState,
        &I::SetIvsShowFlag, &I::SetPrivacyRecover, &I::SetLargePicAdjustment, &I::SetVideoCallBackEnable,
        &I::RegisterCallBack, &I::RegisterMediaCallBack, &I::StartFisheyeEx, &I::StartFisheye, &I::CloseFisheye,
        &I::ControlFishEye, &I::GetFishEyePtzInfo, &I::SetFisheyeParams, &I::GetFisheyeParams, &I::SetIvsRuleEnable,
        &I::GetIvsRuleEnable, &I::GetAnalyseRules, &I::SetDisplayRegion, &I::StartIVSE, &I::StopIVSE, &I::SetIVSE,
        &I::GetVideoIvseState, &I::SetVideoIvseState, &I::OnceNotifyEnable, &I::ConvertToBmpFile, &I::ConvertToJpegFile,
        &I::IsRecording, &I::StartRecord, &I::StopRecord, &I::SetRemark, &I::IgnoredOperationA,
        &I::UpdateFisheyeOptParam, &I::GetFisheyeState, &I::IgnoredOperationB, &I::GetFisheyeInfo,
        &I::ShowFisheyeSecondRegion, &I::SetFisheyeInfo, &I::GetFisheyeEptzUpdateParam, &I::GetFisheyeEptzUpdateParams,
        &I::SetFisheyeEptzUpdateParams, &I::OpenPlayGroup, &I::SetMultiPlayGroup, &I::DelFromPlayGroup,
        &I::SetPlayGroupDirection, &I::SetPlayGroupSpeed, &I::PausePlayGroup, &I::StepPlayGroup, &I::ClosePlayGroup,
        &I::SetNotifyExtraInfo, &I::SetInitPlayFlag, &I::IsDst, &I::GetStreamMode, &I::UpdateDstFlag,
        &I::StartPushMediaStream, &I::StopPushMediaStream, &I::SetWindowSize, &I::SetWindowMouseEvent, &I::DrawFrame,
        &I::SetRenderOSDInfoEx, &I::GetRemoteFilePlaybackTimeRange, &I::IsTimeInDst, &I::GetPlaybackFileIndex,
        &I::GetPlaybackIndexByTime, &I::GetStreamTypeByTime, &I::GetChannelId, &I::GetExtraState, &I::RegisterObserver,
        &I::UnRegisterObserver, &I::GetLastPlaybackFileParam);
    // clang-format on
    EXPECT_EQ(vecSlots, SlotRange(1, 128));
}

TEST(PlaybackInfo, KeepsTheCaptureSettingsAndTheKindOfEachCapture)
{
    CPlaybackInfo info(1);
    Talmer::VideoConfigInfo struConfig;
    info.SetVideoConfig(struConfig);
    struConfig.iCaptureCount = 5;
    struConfig.iCaptureInterval = INT32_MAX;
    info.UpdateVideoConfig(24, struConfig);
    EXPECT_EQ(info.GetSettings().iCaptureCount, 5);
    EXPECT_EQ(info.GetSettings().iCaptureIntervalMs, 2000);
    info.UpdateVideoConfig(25, struConfig);
    EXPECT_EQ(info.GetSettings().iCaptureIntervalMs, INT32_MAX);

    info.AddCapture(9, true);
    info.AddCapture(4, false);
    info.AddCapture(4, true);
    info.AddCapture(2, true);
    EXPECT_THAT(info.GetContinuousCaptures(), ElementsAre(2, 9));
    EXPECT_EQ(info.RemoveCapture(9), 1);
    EXPECT_EQ(info.RemoveCapture(9), 0);
    EXPECT_FALSE(info.IsContinuousCapture(9));
}

using SessionTest = PlaybackTest;

TEST_F(SessionTest, NewSessionHasItsDefaultsAndRefusesNullPointers)
{
    uint32_t iFileIndex = 9;
    uint32_t iSetIndex = 9;
    pPlayback->GetPlaybackFileIndex(&iFileIndex, nullptr);
    EXPECT_EQ(iFileIndex, 9U);
    pPlayback->GetPlaybackFileIndex(&iFileIndex, &iSetIndex);
    EXPECT_EQ(iFileIndex + iSetIndex, 0U);
    EXPECT_TRUE(pPlayback->IsPlaying());
    EXPECT_EQ(pPlayback->IsDst(), -1);
    EXPECT_FALSE(pPlayback->PlayNotSupportedA() || pPlayback->PlayNotSupportedB() || pPlayback->PlayNotSupportedC());
    EXPECT_FALSE(pPlayback->GetLastPlaybackFileParam(nullptr));
    EXPECT_FALSE(pPlayback->GetLocalPlaybackParam(nullptr));
    EXPECT_EQ(pPlayback->GetLocalPlaybackStartEndTime(&iFileIndex, nullptr), -1);
    EXPECT_THAT(platform.CallNames(), IsEmpty());
    EXPECT_EQ(host.ObserverCount(), 3U);
}

TEST_F(SessionTest, WithoutAGroupManagerNothingIsRegisteredAndNoChannelStarts)
{
    pPlugin->RemoveResourceManager(host.GroupManager());
    NewPlayback();
    EXPECT_EQ(host.ObserverCount(), 0U);

    PlaybackByTimeParam struRequest;
    struRequest.iRecordSource = RecordSource::Center;
    struRequest.tPlayTime = 150;
    SetByTime(struRequest, MakeFileSet({{MakeFile(RecordSource::Center, 100, 200)}}));
    EXPECT_FALSE(pPlayback->CheckChannelRight("14"));
    EXPECT_EQ(pPlayback->StartPlayback(), -1);
    EXPECT_TRUE(Logged(6, "m_pIGroupManager is NULL"));
    for (const int32_t iRecordSource : {RecordSource::Device, RecordSource::Cloud})
    {
        PlaybackFileParam struFile;
        struFile.iRecordSource = iRecordSource;
        pPlayback->SetStreamParamByFile(ChannelId, 0, struFile);
        EXPECT_EQ(pPlayback->StartPlayback(), -1);
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // No network stream was started, so a stop after a local file stops that alone.
    const CTempFolder folder;
    folder.Write("local");
    pPlayback->SetLocalPlaybackParam(0, {"id", folder.Path("local")});
    pPlayback->StartPlayback();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Event(PlaybackEvent::StartedLocalFile, 0), Event(PlaybackEvent::StreamStarted, 0)));
    platform.ClearCalls();
    pPlayback->StopPlayback();
    RunAll();
    EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_StopPlayback"));
}

TEST_F(SessionTest, RightsComeFromTheHostUntilThePlatformHasNamedSome)
{
    host.SetChannel(ChannelId, ChannelNumber, {"3"});
    pPlayback->SetStreamParamByTime(ChannelId, 0, {});
    EXPECT_TRUE(pPlayback->CheckChannelRight("3"));
    EXPECT_FALSE(pPlayback->CheckChannelRight("14"));

    platform.OnNextCall("ZORVA_GetChannelFunctions",
                        [](const StandIn::CCall& call, const auto&)
                        {
                            const auto struAsked = call.Record<ChannelFunctionList>(2);
                            EXPECT_EQ(call.Text(1), ChannelId);
                            EXPECT_THAT(std::vector(struAsked.pFunctionIds, struAsked.pFunctionIds + struAsked.iCount),
                                        ElementsAre(14, 3, 15, 4, 16, 12, 6, 9));
                            const auto collect = [&](int32_t iType, ChannelFunctionList struList)
                            { call.Pointer<ZORVA_Collector>(3)(iType, &struList, 0, call.Pointer<void*>(4)); };
                            collect(114, struAsked);
                            collect(115, {5, {}, nullptr});
                            collect(115, {-1, {}, struAsked.pFunctionIds});
                            collect(115, {1, {}, struAsked.pFunctionIds});
                            return 77;
                        });
    host.PushLoginState(67, nullptr);
    RunAll();
    EXPECT_TRUE(Logged(6, "HandleChannelFunctions failed. error code = 77"));
    EXPECT_TRUE(pPlayback->CheckChannelRight("14"));
    EXPECT_FALSE(pPlayback->CheckChannelRight("3"));

    pPlayback->SetStreamParamByTime("", 0, {});
    host.PushLoginState(67, nullptr);
    RunAll();
    EXPECT_FALSE(pPlayback->CheckChannelRight("14"));
    EXPECT_EQ(platform.Calls().size(), 1U);
    EXPECT_THAT(recorder.Each(&Param::iEvent), ElementsAre(34, 34));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(77, 0));
}

TEST_F(SessionTest, LateRightsOfTheChannelBeforeAreNotFiled)
{
    pPlayback->SetStreamParamByTime(ChannelId, 0, {});
    platform.DuringNext("ZORVA_GetChannelFunctions",
                        [&]
                        {
                            pPlayback->SetStreamParamByTime("other", 0, {});
                            platform.FailNext("ZORVA_GetChannelFunctions", 77);
                            host.PushLoginState(67, nullptr);
                            host.Pool().RunOne(); // As another thread of the pool would.
                        });
    host.PushLoginState(67, nullptr);
    RunAll();
    EXPECT_FALSE(pPlayback->CheckChannelRight("14"));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(77, 0));
}

TEST_F(SessionTest, LookupsAnswerFromTheListsAndDaylightSavingKeepsRangesApart)
{
    struDevice.struTimeZone = StandIn::MakeTimeZone(0, 1000, 90000);
    host.SetDevice(struDevice);
    RecordFileSet struSet = MakeFileSet({{MakeFile(3, 4000, 4600), MakeFile(3, 4600, 5000)},
                                         {MakeFile(3, 4500, 4700, "other"), MakeFile(2, 4000, 9000, "device")}});
    struSet.vecAllRecordFiles[1].vecVeskRecFiles[0].iStreamType = 2;
    struSet.vecAllRecordFiles[1].vecVeskRecFiles[1].iFileKey = 8;
    SetByTime({}, struSet);
    EXPECT_EQ(pPlayback->IsTimeInDst(4599), 0);
    EXPECT_EQ(pPlayback->IsTimeInDst(4600), 1);

    uint32_t iKey = 0;
    std::string strName;
    EXPECT_EQ(pPlayback->GetPlaybackIndexByTime(4650, false, &iKey, &strName), 3U);
    EXPECT_EQ(pPlayback->GetPlaybackIndexByTime(4650, true, &iKey, &strName), 1U);
    EXPECT_EQ(pPlayback->GetPlaybackIndexByTime(9001, true, &iKey, &strName), 0xFFFFFFFF);
    EXPECT_EQ(pPlayback->GetPlaybackIndexByTime(4650, true, nullptr, &strName), 0xFFFFFFFF);
    EXPECT_EQ(iKey, 8U);
    EXPECT_EQ(strName, "device");

    EXPECT_EQ(pPlayback->GetStreamTypeByTime(4650), 2);
    EXPECT_EQ(pPlayback->GetStreamTypeByTime(4800), 1);
    EXPECT_EQ(pPlayback->GetStreamTypeByTime(6000), 0);

    pPlayback->UpdateRecordFileSet({});
    EXPECT_EQ(pPlayback->GetStreamTypeByTime(4800), 0);
    EXPECT_EQ(pPlayback->GetPlaybackIndexByTime(6000, false, &iKey, &strName), 1U) << "the ranges stay";
}

} // namespace
} // namespace Kelvane::Testing
