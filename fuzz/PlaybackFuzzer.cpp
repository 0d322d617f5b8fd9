// What the platform answers a playback and tells it through callbacks, over record files with any times.

#include "Scene.h"

#include <Brennic/PlaybackPush.h>
#include <ZORVA/Access.h>
#include <ZORVA/Display.h>
#include <ZORVA/Fisheye.h>

#include <array>

namespace Kelvane::Fuzz
{
namespace
{

using StandIn::CCall;

// A device that is started with the extended calls, and one that is reached through a port mapping.
constexpr uint16_t ExtendedDeviceType = 9;
constexpr char MappedConnection[] = "14";

// One fuzzed session with a single playback. Construction sets up the host, the playback and the
// platform's answers, then Play performs steps drawn from the input. The answers write the
// callbacks of a start into m_struCallbacks, and the Send steps call them. The registered lambdas
// hold this object's address, so it must stay where it was built.
class CPlaybackRun
{
public:
    explicit CPlaybackRun(CInput& input) : m_input(input)
    {
        // CreatePlayback has already run by now, as a member initializer, so the playback exists
        // before any of these answers does.
        AnswerStarts();
        AnswerQuestions();
    }

    void Play()
    {
        // SendDataOver fills two of the eight places, so it is drawn twice as often as any other
        // step. The array deduces one element type, so a new step must also be a void method
        // without arguments.
        constexpr std::array Steps{&CPlaybackRun::SendMediaEvent, &CPlaybackRun::SendDataOver,
                                   &CPlaybackRun::SendDataOver,   &CPlaybackRun::SendOtherCallbacks,
                                   &CPlaybackRun::Seek,           &CPlaybackRun::Ask,
                                   &CPlaybackRun::Restart,        &CPlaybackRun::UpdateFiles};
        Start();
        while (m_input.HasMore())
        {
            // Without the advance, two steps can fall on the same moment of the clock; with it,
            // they lie 1000 apart.
            m_scene.runtime.AdvanceClock(m_input.Flag() ? 1000 : 0);
            (this->*Steps[m_input.UpTo(Steps.size() - 1)])();
        }
        m_scene.RunAll();
    }

private:
    // Static, because it runs while the members are still being initialized and must use only what
    // it is given. Four independent flags give 16 combinations of host and device.
    static void ChooseHost(CScene& scene, CInput& input)
    {
        Talmer::VideoConfigInfo struConfig;
        struConfig.iStreamMode = input.Flag() ? Talmer::StreamMode::DirectFirst : 0;
        scene.host.SetVideoConfig(struConfig);
        scene.struDevice.nDevType = input.Flag() ? ExtendedDeviceType : 1;
        scene.struDevice.strDevType = input.Flag() ? MappedConnection : "0";
        scene.struDevice.nCapability = input.Flag() ? Dorvik::DeviceCapability::UtcTimes : 0;
        scene.host.SetDevice(scene.struDevice);
    }

    IPlayback& CreatePlayback()
    {
        // The host gets its configuration and device first, so that they are in place when the
        // playback is created.
        ChooseHost(m_scene, m_input);
        return m_scene.CreatePlayback();
    }

    int32_t StartCode()
    {
        // Zero fills four of the six places, which weights the list toward starts that are not
        // refused.
        return m_input.Code({0, 0, 0, 0, ZORVA_StartRefusal::First, ZORVA_StartRefusal::EndsStream});
    }

    /// The two numbers say which arguments are the answers; 0 for one that the function lacks.
    void AnswerStartByTime(const char* szFunction, size_t nAnswer, size_t nAnswerEx)
    {
        // The lambda runs long after this method has returned, so it copies the two argument
        // numbers. The input is reached through the captured object.
        m_scene.Answer(szFunction, m_input,
                       [=](const CCall& call)
                       {
                           // Taken before any code is drawn, so the callbacks of a refused start
                           // are kept and can be called as well.
                           m_struCallbacks = call.Record<PlaybackByTimeStartRecord>(1).struCallbacks;
                           if (auto* pAnswer = call.Pointer<PlaybackStartAnswer*>(nAnswer))
                           {
                               *pAnswer = {{}, m_input.Time(), m_input.Time(), {}, StartCode(), {}};
                           }
                           // Each answer draws its own code, so one call can report 0 in the plain
                           // answer and a refusal in the extended one.
                           if (nAnswerEx != 0)
                           {
                               call.Pointer<PlaybackStartAnswerEx*>(nAnswerEx)->iCode = StartCode();
                           }
                       });
    }

    void AnswerStarts()
    {
        AnswerStartByTime("ZORVA_StartPlaybackByTimeEx", 3, 0);
        // Here the extended answer is argument 3 and the plain one argument 4.
        // ZORVA_ContinuePlaybackByTimeEx has them the other way round, and a swap would write one
        // record type over the other.
        AnswerStartByTime("ZORVA_StartPlaybackByTimeEx2", 4, 3);
        AnswerStartByTime("ZORVA_ContinuePlaybackByTime", 3, 0);
        AnswerStartByTime("ZORVA_ContinuePlaybackByTimeEx", 3, 4);
        m_scene.Answer("ZORVA_StartPlaybackByFileEx", m_input,
                       [this](const CCall& call)
                       { m_struCallbacks = call.Record<PlaybackByFileStartRecord>(1).struCallbacks; });
        m_scene.Answer("ZORVA_StartPlaybackByLocalFileEx", m_input,
                       [this](const CCall& call)
                       { m_struCallbacks = call.Record<LocalFileStartRecord>(1).struCallbacks; });
        m_scene.Answer("ZORVA_AddP2PP2Mapping", m_input,
                       [this](const CCall& call) { m_input.Fill(call.Pointer<P2PMappingAnswer*>(2)->iLocalPort); });
        // Argument 2 is the capacity of the buffer in argument 3, and it bounds the text that is
        // written.
        m_scene.Answer("ZORVA_GetSecurityKey", m_input,
                       [this](const CCall& call)
                       { m_input.FillText(call.Pointer<char*>(3), static_cast<size_t>(call.Int(2))); });
        m_scene.Answer("ZORVA_GetChannelFunctions", m_input,
                       [this](const CCall& call)
                       { Collect<ChannelFunctionList, int32_t>(call, 3, ZORVA_CHANNEL_FUNCTION_LIST); });
    }

    void AnswerQuestions()
    {
        // This handler writes nothing, so a call that ends up here leaves the caller's output
        // arguments as they were.
        m_scene.Answer(StandIn::CPlatform::AnyCall, m_input, [](const CCall&) {});
        m_scene.Answer("ZORVA_GetFrameDataLen", m_input,
                       [this](const CCall& call) { m_input.Fill(*call.Pointer<uint32_t*>(2)); });
        for (const char* szFunction : {"ZORVA_GetPlayedTime", "ZORVA_GetFrameTime"})
        {
            m_scene.Answer(szFunction, m_input,
                           [this](const CCall& call) { *call.Pointer<int64_t*>(2) = m_input.Time(); });
        }
        // Ask checks the text that comes back against this same size.
        m_scene.Answer("ZORVA_GetRemoteFilePlaybackTimeRange", m_input,
                       [this](const CCall& call) { m_input.FillText(call.Pointer<char*>(2), ZORVA_TIME_RANGE_SIZE); });
        m_scene.Answer("ZORVA_GetFisheyeEptzUpdateParams", m_input,
                       [this](const CCall& call) { Collect<EptzListRecord, EptzRecord>(call, 2, ZORVA_EPTZ_LIST); });
    }

    /// Hands a list to the collector that is the call's argument `nCollector`.
    template <class TList, class TItem>
    void Collect(const CCall& call, size_t nCollector, int32_t iType)
    {
        // The list only points to the items, and both are locals. What the collector receives is
        // therefore valid just until it returns.
        const std::vector<TItem> vecItems = m_input.Items([this] { return m_input.Blank<TItem>(); });
        const TList struList{m_input.TrueCount(vecItems.size()), {}, m_input.OrNull(vecItems.data())};
        call.Pointer<ZORVA_Collector>(nCollector)(m_input.Code({iType}), m_input.OrNull(&struList), 0,
                                                  call.Pointer<void*>(nCollector + 1));
    }

    void SetByTime()
    {
        PlaybackByTimeParam request;
        // The source is also kept in the member, so that a later UpdateFiles builds its set for
        // the same source as this request.
        request.iRecordSource = m_iRecordSource = m_input.Flag() ? RecordSource::Device : RecordSource::Center;
        request.bBackPlay = m_input.Flag();
        request.bContinue = !m_input.Rarely();
        request.iStreamType = m_input.Code({StreamType::Any, StreamType::Any, StreamType::Main});
        // Both ends are drawn separately, so either can be 0 and the end can lie before the
        // beginning.
        request.tBeginTime = m_input.Flag() ? m_input.Time() : 0;
        request.tEndTime = m_input.Flag() ? m_input.Time() : 0;
        const RecordFileSet struSet = MakeFileSet(m_input, m_iRecordSource);
        // Relies on MakeFileSet to return at least one group, even when that group has no files.
        const std::vector<RecordFileInfo>& vecFiles = struSet.vecAllRecordFiles.front().vecVeskRecFiles;
        // Playback begins where one of the files begins. With three files the index is 0 to 2. The
        // test for an empty list must come first, since size() - 1 would wrap around to a huge
        // index.
        request.tPlayTime = vecFiles.empty() ? SceneTime : vecFiles[m_input.UpTo(vecFiles.size() - 1)].tBeginTime;
        m_playback.SetStreamParamByTime(ChannelId, 0, request);
        m_playback.SetRecordFileSet(struSet);
    }

    void Start()
    {
        // Of the eight values, 0 to 5 start by time, 6 by a record file and 7 by a local file.
        switch (m_input.UpTo(7))
        {
        case 6:
            m_playback.SetStreamParamByFile(ChannelId, 0, MakeFileParam(m_input));
            break;
        case 7:
            m_playback.SetLocalPlaybackParam(0, {"id", "file"});
            break;
        default:
            SetByTime();
        }
        m_playback.StartPlayback();
    }

    void Restart()
    {
        // The new start draws its kind again, so a playback by time can go on as one by file. The
        // old callbacks stay in m_struCallbacks until a start is answered.
        m_playback.StopPlayback();
        Start();
    }

    // After a start by file, the source is still that of the last start by time, or Center if
    // there was none.
    void UpdateFiles() { m_playback.UpdateRecordFileSet(MakeFileSet(m_input, m_iRecordSource)); }

    void Seek()
    {
        // The times aren't tied to the file set, so a seek can aim at a moment with no record.
        PlaybackSeekParam struSeek{m_input.Time(), m_input.Time(), 1, m_input.Flag(), m_input.Flag()};
        m_playback.SeekPlayback(struSeek);
    }

    void Ask()
    {
        std::string strText;
        m_playback.GetRemoteFilePlaybackTimeRange(&strText);
        RequireWithin(ZORVA_TIME_RANGE_SIZE, strText);
        std::vector<FisheyeEptzParam> vecEptz;
        m_playback.GetFisheyeEptzUpdateParams(0, &vecEptz);
        uint32_t iFileKey = 0;
        // The time asked about is itself an answer of the platform, so it can be any time that the
        // input yields.
        m_playback.GetPlaybackIndexByTime(m_playback.GetFrameTime(), m_input.Flag(), &iFileKey, &strText);
        m_playback.GetStreamTypeByTime(m_playback.GetPlayedTime());
        m_playback.CheckChannelRight(m_input.Text());
        Require(m_playback.GetPlayBitRate() >= 0, "a bit rate that is not negative");
    }

    void Send(int32_t iEventType)
    {
        // Null until the platform has answered a start, since only those answers set the
        // callbacks.
        if (m_struCallbacks.pfnMediaEvent != nullptr)
        {
            m_struCallbacks.pfnMediaEvent(iEventType, m_input.Code({0}), m_input.Code({m_playback.GetObjectId()}),
                                          m_struCallbacks.pMediaEventUser);
        }
    }

    void SendDataOver() { Send(ZORVA_MediaEvent::DataOver); }

    void SendMediaEvent()
    {
        Send(m_input.Code({ZORVA_MediaEvent::StreamStarted, ZORVA_MediaEvent::StreamStarted,
                           ZORVA_MediaEvent::SeekNetChange, ZORVA_MediaEvent::StreamOffline}));
        // Sent through the host and not through a callback, so it reaches the playback even before
        // the first start.
        const Brennic::PlaybackPush struPush{m_playback.GetObjectId(), {}, nullptr, 0, {}};
        m_scene.host.PushLoginState(Brennic::PlaybackPushType::RenderOver, &struPush);
    }

    void SendOtherCallbacks()
    {
        const PlaybackCallbacks& callbacks = m_struCallbacks;
        // One number serves several arguments and is cut to 16 bits: 70000 arrives as 4464.
        const auto iValue = static_cast<uint16_t>(m_input.Number());
        if (callbacks.pfnFrameInfo != nullptr)
        {
            callbacks.pfnFrameInfo(0, iValue, iValue, iValue, iValue, iValue, 0, 0, 0, callbacks.pFrameInfoUser);
        }
        if (callbacks.pfnDeviceState != nullptr)
        {
            // The user pointer comes first in this callback, but last in the others.
            callbacks.pfnDeviceState(callbacks.pDeviceStateUser, iValue);
        }
        if (callbacks.pfnFrameUserData != nullptr)
        {
            callbacks.pfnFrameUserData(iValue, iValue, iValue, 0, callbacks.pFrameUserDataUser);
        }
        if (callbacks.pfnLocalEvent != nullptr)
        {
            const int32_t iType =
                m_input.Code({ZORVA_LocalEvent::Event107, ZORVA_LocalEvent::Event108, ZORVA_LocalEvent::Event109});
            callbacks.pfnLocalEvent(iType, m_playback.GetObjectId(), m_input.Number(), callbacks.pLocalEventUser);
        }
    }

    CInput& m_input;
    CScene m_scene;
    // Must stay below m_input and m_scene. Members are initialized in the order of declaration,
    // and CreatePlayback uses both.
    IPlayback& m_playback = CreatePlayback();
    PlaybackCallbacks m_struCallbacks{}; ///< Of the latest start, and used after its stop too.
    int32_t m_iRecordSource = RecordSource::Center;
};

} // namespace

void Run(const uint8_t* pData, size_t nSize)
{
    CInput input(pData, nSize);
    // The temporary lives until Play returns, and the input that it refers to outlives it.
    CPlaybackRun(input).Play();
}

} // namespace Kelvane::Fuzz
