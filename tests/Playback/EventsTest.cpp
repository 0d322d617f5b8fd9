// The platform's callbacks and the server's pushes.

#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <Brennic/PlaybackPush.h>

#include <cstring>

namespace Kelvane::Testing
{
namespace
{

class EventsTest : public PlaybackTest
{
protected:
    using Values = std::vector<int64_t>;

    EventsTest() { StartStream(); }

    Param OnlyParam()
    {
        const std::vector<Param> vecParams = TakeParams();
        EXPECT_EQ(vecParams.size(), 1U);
        return vecParams.at(0);
    }
};

TEST_F(EventsTest, OnlyKnownMediaEventsOfTheOwnSessionCount)
{
    const PlaybackCallbacks c = Callbacks();
    SendMediaEvent(113);
    c.pfnMediaEvent(100, 0, iSession, nullptr);
    EXPECT_EQ(host.Pool().Size(), 0U);
    EXPECT_TRUE(
        Logged(2, "iEventType = 113, iMediaSessionID = " + std::to_string(iSession), "Kelvane::CPlayback::MediaEvent"));
    c.pfnMediaEvent(100, 0, iSession + 1, c.pMediaEventUser);

    pPlayback->SetStreamParamByTime("another", 0, {});
    SendMediaEvent(120, 44);
    const Param struParam = OnlyParam();
    EXPECT_EQ((Values{struParam.iObjectHandle, struParam.iEvent, struParam.iResult}), (Values{iSession, 30, 44}));
    EXPECT_EQ(struParam.strChannelId, "another");
}

TEST_F(EventsTest, OfflineStopsThePlaybackByEitherWay)
{
    EXPECT_TRUE(streams.GoOffline(iSession));
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StreamOffline, -300)));
    EXPECT_FALSE(streams.IsOpen(iSession));
    StartStream();
    Push(338);
    EXPECT_THAT(platform.Calls(), IsEmpty()) << "not on the host's thread";
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0), Event(PlaybackEvent::StreamOffline, -300)));
    EXPECT_FALSE(streams.IsOpen(iSession));
}

TEST_F(EventsTest, LateOfflineOfAStoppedStreamEndsNoRunWhoseStartThePlatformRefused)
{
    const PlaybackCallbacks c = Callbacks();
    pPlayback->StopPlayback();
    Settle();
    platform.FailNext("ZORVA_StartPlaybackByTimeEx", StandIn::PlatformError::NotFound);
    pPlayback->StartPlayback();
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedByTime, StandIn::PlatformError::NotFound)));

    c.pfnMediaEvent(100, 0, iSession, c.pMediaEventUser);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(EventsTest, FrameInfoStateAndRawDataArePassedOnUntilTheDestroy)
{
    const PlaybackCallbacks c = Callbacks();
    const auto speak = [&]
    {
        c.pfnFrameInfo(9, 1, 2, 3, 4, 5, 9, 9, 9, c.pFrameInfoUser);
        c.pfnDeviceState(c.pDeviceStateUser, 66);
        c.pfnFrameUserData(1, 2, 3, 4, c.pFrameUserDataUser);
    };
    speak();
    host.Loop().RunUntilIdle();
    const Param p = recorder.Take().at(0);
    EXPECT_EQ((Values{p.iObjectHandle, p.iEvent, p.iResult, p.iFrameValue1, p.iFrameValue2, p.iFrameValue3,
                      p.iFrameValue4, p.iFrameValue5}),
              (Values{iSession, 20, -1, 1, 2, 3, 4, 5}));
    EXPECT_EQ(pPlayback->GetExtraState(), 66U);

    std::vector<Values> vecRelayed;
    const auto relay = [](int32_t iId, int32_t i1, int32_t i2, int32_t i3, uint8_t i4, void* pUser) {
        static_cast<std::vector<Values>*>(pUser)->push_back({iId, i1, i2, i3, i4});
    };
    EXPECT_EQ(pPlayback->RegisterDataCallBack(relay, &vecRelayed), 0);
    speak();
    pPlayback.reset();
    speak();
    RunAll();
    EXPECT_THAT(vecRelayed, ElementsAre(Values{iSession, 1, 2, 3, 4}));
    EXPECT_THAT(recorder.All(), IsEmpty());
}

TEST_F(EventsTest, LocalEventsCarryTheFilesId)
{
    const CTempFolder folder;
    folder.Write("clip");
    pPlayback->SetLocalPlaybackParam(0, {"id", folder.Path("clip")});
    pPlayback->StartPlayback();
    Settle();
    const PlaybackCallbacks c = Callbacks();
    for (int32_t iEvent = 106; iEvent <= 110; ++iEvent)
    {
        c.pfnLocalEvent(iEvent, iSession, 0x500000000 + iEvent, c.pLocalEventUser);
        c.pfnLocalEvent(iEvent, iSession + 1, 0, c.pLocalEventUser);
    }
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::strChannelId), testing::Each("id"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Event(PlaybackEvent::LocalFile107, 107), Event(PlaybackEvent::LocalFile108, 108),
                            Event(PlaybackEvent::LocalFile109, 109)));
}

TEST_F(EventsTest, EachPushBecomesItsEventForItsOwnSessionOnly)
{
    const Brennic::Push107Block struBlock{7, 8};
    const std::pair<int32_t, Values> cases[] = {
        {107, {iSession, 14, -1, 7, 8}}, {112, {-1, 18, -1, 0, 0}},       {164, {iSession, 15, 0, 0, 0}},
        {206, {iSession, 22, 0, 0, 0}},  {336, {iSession, 29, -1, 0, 0}}, {337, {iSession, 33, -1, 9, 0}},
    };
    for (const auto& [iType, vecExpected] : cases)
    {
        const Brennic::PlaybackPush struForeign{iSession + 1, {}, &struBlock, 0, {}};
        host.PushLoginState(iType, &struForeign);
        host.PushLoginState(iType, nullptr);
        Push(iType, &struBlock, 9);
        const Param p = OnlyParam();
        EXPECT_EQ((Values{p.iObjectHandle, p.iEvent, p.iResult, p.iValue3, p.iValue4}), vecExpected);
    }
    EXPECT_THAT(platform.CallNames(), ElementsAre("ZORVA_GetChannelFunctions"));

    const char chTooSmall = 0;
    host.PushLoginState(200, &chTooSmall);
    Push(107);
    Push(111);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(EventsTest, PushedBlockIsCopiedWhole)
{
    struct
    {
        Brennic::Push108Block struHead{{}, 0, 1, 2, 3, 4};
        char szBody[4] = "abc";
    } block;
    for (const int32_t iLength : {40, 0, -1})
    {
        block.struHead.iLength = iLength;
        Push(108, &block);
        const Param p = OnlyParam();
        EXPECT_EQ((Values{p.iEvent, p.iResult, p.iSdkHandle, p.iDataHeader1, p.iDataHeader2, p.iDataHeader3,
                          p.iDataHeader4, p.iDataHeader5}),
                  (Values{21, 0, SdkHandle, iLength, 1, 2, 3, 4}));
        EXPECT_TRUE(iLength > 0 ? std::memcmp(p.pData.get(), &block, 40) == 0 : !p.pData);
    }
    Push(108);
    EXPECT_EQ(OnlyParam().strChannelId, ChannelId);
}

TEST_F(EventsTest, PushedTextEndsWithItsField)
{
    Brennic::Push111Block struBlock{1, {}, 2, 3, {}, 0x41414141};
    std::memset(struBlock.szText, 'x', sizeof(struBlock.szText));
    Push(111, &struBlock);
    const Param p = OnlyParam();
    EXPECT_EQ((Values{p.iObjectHandle, p.iPushObjectHandle, p.iEvent, p.iResult, p.iValue, p.tBeginTime, p.tEndTime,
                      p.iValue2}),
              (Values{-1, iSession, 19, -1, 1, 2, 3, 0x41414141}));
    EXPECT_EQ(p.strText, std::string(1028, 'x'));
    EXPECT_EQ(p.strChannelId, ChannelId);
}

TEST_F(EventsTest, OneShotEventComesOncePerArming)
{
    Push(110);
    EXPECT_TRUE(pPlayback->OnceNotifyEnable(true));
    Push(110);
    Push(110);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::OnceNotify, 0)));

    pPlayback->OnceNotifyEnable(true);
    pPlayback->OnceNotifyEnable(false);
    Push(110);
    pPlayback->OnceNotifyEnable(true);
    pPlayback->StopPlayback();
    Push(110);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::Stopped, 0)));
}

} // namespace
} // namespace Kelvane::Testing
