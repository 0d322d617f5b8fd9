// What an operator does to a playback, and what the platform tells it meanwhile.

#include "System/Operator.h"
#include "System/Site.h"

#include <Brennic/PlaybackPush.h>
#include <Common/Utility.h>
#include <StandIn/Streams.h>
#include <ZORVA/IntelligentVideo.h>

namespace Kelvane::Testing
{
namespace
{

constexpr std::string_view RuleText =
    R"({"VideoAnalyseRule":[{"Class":"VehiclesDistri","Config":{"DetectRegion":[[1,2]]}}]})";
/// A head and one rule's number.
constexpr char RuleRows[32] = {81};

void SendRuleData(const PlaybackCallbacks& struCallbacks, int32_t iType, std::string_view strData)
{
    struCallbacks.pfnIvsData(reinterpret_cast<const uint8_t*>(strData.data()), iType,
                             static_cast<int32_t>(strData.size()), 1, 0, struCallbacks.pIvsDataUser);
}

} // namespace

void COperator::Operate(IPlayback& playback)
{
    OneOf([&] { OneIn(4) ? static_cast<void>(playback.StopPlayback()) : Restart(playback); }, [&] { Steer(playback); },
          [&] { CaptureOrRecord(playback); }, [&] { Adjust(playback); }, [&] { Inspect(playback); },
          [&] { CallBack(playback.GetObjectId()); }, [&] { CallBack(playback.GetObjectId()); },
          [&] { Push(playback.GetObjectId()); });
}

void COperator::Restart(IPlayback& playback)
{
    if (!OneIn(4))
    {
        playback.StopPlayback();
    }
    SetSource(playback);
    OneIn(8) ? playback.StartPlaybackEx() : playback.StartPlayback();
}

void COperator::SetSource(IPlayback& playback)
{
    const char* szChannelId = AnyChannel();
    const int32_t iStorage = AnyStorage();
    OneOf([&] { Site::SetByTime(playback, szChannelId, iStorage); },
          [&] { Site::SetByTime(playback, szChannelId, iStorage, true); },
          [&]
          {
              // A key of its own, or the next playback's deletion would cover up a mapping that was left.
              m_world.host.SetDevice(Site::MappedDevice(Common::GetUUID()));
              Site::SetByTime(playback, Site::MappedChannel, RecordSource::Device);
          },
          [&] {
              playback.SetStreamParamByFile(szChannelId, 0, Site::FileParam(AnyOf({iStorage, RecordSource::Cloud})));
          },
          [&] {
              playback.SetLocalPlaybackParam(0, {"local", m_folder.Path(LocalFile)});
          });
}

void COperator::Steer(IPlayback& playback)
{
    PlaybackSeekParam struSeek{AnyTime(), 0, AnyOf({1.0F, 8.0F}), OneIn(4), OneIn(4)};
    OneOf([&] { playback.SeekPlayback(struSeek); },
          [&] {
              playback.SetPlaybackSpeed(AnyOf({0.5F, 1.0F, 16.0F}));
          },
          [&] { playback.PausePlayback(); }, [&] { playback.ResumePlayback(); },
          [&] { OneIn(2) ? playback.PlayOneByOne() : playback.PlayOneByOneBack(); },
          [&] { playback.UpdateRecordFileSet(Site::FileSet(AnyStorage())); }, [&] { SetSource(playback); },
          [&]
          {
              const int64_t nGroup = playback.OpenPlayGroup();
              playback.SetMultiPlayGroup(static_cast<uint64_t>(nGroup));
              playback.StepPlayGroup(nGroup);
              playback.DelFromPlayGroup(nGroup);
              playback.ClosePlayGroup(nGroup);
          });
}

void COperator::CaptureOrRecord(IPlayback& playback)
{
    const PictureCaptureParam struCapture = Site::Capture(m_folder.Path(PictureFolder));
    OneOf([&] { playback.CapturePicture(struCapture); }, [&] { playback.MultiCapturePicture(struCapture); },
          [&] { playback.StopCapturePicture(); }, [&] { playback.CaptureMattingPicture(m_folder.Path("matting.jpg")); },
          [&] { playback.StartRecord(Site::Recording(m_folder.Path("recording.rec"))); },
          [&] { playback.StopRecord(); });
}

void COperator::Adjust(IPlayback& playback)
{
    const uint8_t bOn = OneIn(2);
    const uint32_t iValues[8] = {Below(4)};
    OneOf([&] { bOn ? playback.OpenSound() : playback.StopSound(); }, [&] { playback.SetVolume(Below(100)); },
          [&] { playback.SetPrivacyRecover(bOn); }, [&] { playback.SetPlayStartOption(bOn, bOn); },
          [&] { playback.SetInitPlayFlag(bOn); },
          [&] { playback.SetNotifyExtraInfo(bOn, std::string(Below(64), 'x')); },
          [&] { playback.OnceNotifyEnable(bOn); }, [&] { playback.SetIvsRuleEnable(bOn); },
          [&] { playback.SetIVSE(iValues, bOn); }, [&] { playback.SetCrowdDensityEnable(bOn); },
          [&] { playback.SetLargePicAdjustment(bOn); }, [&] { playback.UpdateDstFlag(); },
          [&] { playback.UpdateLastFileTime(Site::Begin, AnyTime()); },
          [&] { playback.RegisterMediaCallBack(nullptr, nullptr); },
          [&] { bOn ? playback.StartFisheye(0, 0, 0, 0) : playback.CloseFisheye(); });
}

void COperator::Inspect(IPlayback& playback)
{
    uint32_t iFirst = 0;
    uint32_t iSecond = 0;
    std::string strName;
    PlaybackFileParam struFile;
    LocalPlaybackParam struLocal;
    std::vector<IvsAnalyseRule> vecRules;
    OneOf([&] { playback.GetPlaybackFileIndex(&iFirst, &iSecond); },
          [&] { playback.GetPlaybackIndexByTime(AnyTime(), false, &iFirst, &strName); },
          [&] { playback.GetStreamTypeByTime(AnyTime()); }, [&] { playback.GetLastPlaybackFileParam(&struFile); },
          [&] { playback.GetLocalPlaybackParam(&struLocal); }, [&] { playback.CheckChannelRight("3"); },
          [&] { playback.GetChannelId(); }, [&] { playback.GetExtraState(); }, [&] { playback.GetPlayBitRate(); },
          [&] { playback.GetFrameTime(); }, [&] { playback.IsRecording(); }, [&] { playback.IsTimeInDst(AnyTime()); },
          [&] { m_tally.Count("rules read", playback.GetAnalyseRules(&vecRules) && !vecRules.empty()); });
}

// The stream, and the playback too, may be gone by the time that the callback is made.
void COperator::CallBack(int32_t iSession)
{
    const auto struStream = m_world.platform.Service<StandIn::CStreams>().Find(iSession);
    if (!struStream)
    {
        return;
    }
    const PlaybackCallbacks to = struStream->struCallbacks;
    const auto sendEvent = [&](int32_t iEvent)
    { Meanwhile([=] { to.pfnMediaEvent(iEvent, 0, iSession, to.pMediaEventUser); }); };
    const auto sendLocalEvent = [=] { to.pfnLocalEvent(ZORVA_LocalEvent::Event107, iSession, 0, to.pLocalEventUser); };

    OneOf([&] { struStream->bLocal ? Meanwhile(sendLocalEvent) : sendEvent(ZORVA_MediaEvent::DataOver); },
          [&] { sendEvent(ZORVA_MediaEvent::DataOver); },
          [&]
          {
              using namespace ZORVA_MediaEvent;
              sendEvent(AnyOf({StreamStarted, StreamOffline, SeekNetChange}));
          },
          [&] { Meanwhile([=] { to.pfnFrameInfo(0, 1, 2, 3, 4, 5, 0, 0, 0, to.pFrameInfoUser); }); },
          [&] { Meanwhile([=] { to.pfnDeviceState(to.pDeviceStateUser, 1); }); },
          [&] { Meanwhile([=] { to.pfnFrameUserData(1, 2, 3, 4, to.pFrameUserDataUser); }); },
          [&] { Meanwhile([=] { SendRuleData(to, ZORVA_IvsDataType::Rules, RuleText); }); },
          [&] {
              Meanwhile([=] { SendRuleData(to, ZORVA_IvsDataType::RuleNames, {RuleRows, sizeof(RuleRows)}); });
          });
}

void COperator::Push(int32_t iSession)
{
    using namespace Brennic::PlaybackPushType;
    const int32_t iType = AnyOf(
        {Push107, Push108, OnceNotify, Push111, Push112, RenderOver, Push164, Push206, Push336, Push337, Offline});
    Meanwhile(
        [&platform = m_world.platform, iType, iSession]
        {
            // The largest of the blocks, and all zeros, so that it serves for each.
            const Brennic::Push111Block struBlock{};
            const Brennic::PlaybackPush struPush{iSession, {}, &struBlock, 0, {}};
            platform.Push(iType, &struPush);
        });
}

} // namespace Kelvane::Testing
