/*
 * Gives playback tests a playback object with a registered recorder, and helpers to feed it files,
 * media events and pushes. The constructor creates the object, StartStream() brings it to a
 * running stream, and the Take methods run all work before they hand over what was notified.
 * Settle() forgets calls and notifications so far, so that a test sees just its own. The
 * destructor checks that nothing was left open.
 */
#include "Support/PlaybackTest.h"

#include <Brennic/PlaybackPush.h>
#include <StandIn/SessionSettings.h>

namespace Kelvane::Testing
{

RecordFileInfo MakeFile(int32_t iRecordSource, int64_t tBeginTime, int64_t tEndTime, const std::string& strName)
{
    RecordFileInfo struFile;
    struFile.iRecordSource = iRecordSource;
    struFile.tBeginTime = tBeginTime;
    struFile.tEndTime = tEndTime;
    struFile.iStreamType = StreamType::Main;
    struFile.strFileName = strName;
    return struFile;
}

RecordFileSet MakeFileSet(const std::vector<std::vector<RecordFileInfo>>& vecLists)
{
    RecordFileSet struSet;
    // The set takes its source from the very first file, so at() throws if there is no list or the
    // first one is empty.
    struSet.iRecordSource = vecLists.at(0).at(0).iRecordSource;
    for (const std::vector<RecordFileInfo>& vecFiles : vecLists)
    {
        struSet.vecAllRecordFiles.emplace_back().vecVeskRecFiles = vecFiles;
    }
    return struSet;
}

PlaybackTest::PlaybackTest(StandIn::Mode enumMode, StandIn::KeyOrder enumPoolOrder)
    : PluginTest(enumMode, enumPoolOrder)
{
    NewPlayback();
}

PlaybackTest::~PlaybackTest()
{
    // Scripts go first, as a failure still in force could keep the playback from closing its
    // stream. Work is then run to its end, because the checks below would otherwise see what is
    // still being closed.
    platform.ClearScripts();
    pPlayback.reset();
    RunAll();
    EXPECT_THAT(streams.OpenSessions(), IsEmpty()) << "a destroyed playback left a stream";
    EXPECT_THAT(mappings.Get(), IsEmpty()) << "a destroyed playback left a mapping";
    EXPECT_EQ(platform.Service<StandIn::CSessionSettings>().RecordingCount(), 0U)
        << "a destroyed playback left a recording";
}

void PlaybackTest::NewPlayback()
{
    pPlayback = Create(&IPlaybackManagerEx::CreatePlayback, &IPlaybackManagerEx::DestroyPlayback, SdkHandle);
    pPlayback->RegisterObserver(&recorder);
    iSession = pPlayback->GetObjectId();
    Settle();
}

void PlaybackTest::SetByTime(const PlaybackByTimeParam& struRequest, const RecordFileSet& struSet)
{
    pPlayback->SetStreamParamByTime(ChannelId, DisplayValue, struRequest);
    EXPECT_EQ(pPlayback->SetRecordFileSet(struSet), 0);
}

void PlaybackTest::StartStream()
{
    PlaybackByTimeParam struRequest;
    struRequest.iRecordSource = RecordSource::Center;
    struRequest.tPlayTime = 100000;
    SetByTime(struRequest, MakeFileSet({{MakeFile(RecordSource::Center, 100000, 103600)}}));
    EXPECT_EQ(pPlayback->StartPlayback(), 0);
    Settle();
}

void PlaybackTest::Settle()
{
    // Has to come first: work still waiting would add calls and notifications after the clearing.
    RunAll();
    platform.ClearCalls();
    recorder.Take();
}

std::vector<PlaybackTest::Param> PlaybackTest::TakeParams()
{
    RunAll();
    std::vector<Param> vecParams;
    for (const Param& struParam : recorder.Take())
    {
        // These two events are left out so that tests can compare exact lists without them.
        if (struParam.iEvent != PlaybackEvent::ChannelRights && struParam.iEvent != PlaybackEvent::FrameInfo)
        {
            vecParams.push_back(struParam);
        }
    }
    return vecParams;
}

std::vector<PlaybackTest::Event> PlaybackTest::TakeEvents()
{
    std::vector<Event> vecEvents;
    for (const Param& struParam : TakeParams())
    {
        vecEvents.emplace_back(struParam.iEvent, struParam.iResult);
    }
    return vecEvents;
}

PlaybackCallbacks PlaybackTest::Callbacks() const
{
    // value() throws when the session has no stream, so a stream must have been started.
    return streams.Find(iSession).value().struCallbacks;
}

void PlaybackTest::SendMediaEvent(int32_t iEventType, int32_t iParam) const
{
    const PlaybackCallbacks struCallbacks = Callbacks();
    struCallbacks.pfnMediaEvent(iEventType, iParam, iSession, struCallbacks.pMediaEventUser);
}

void PlaybackTest::Push(int32_t iType, const void* pData, int32_t iValue)
{
    // Lives only until this method returns, so whoever receives the push may not keep the pointer.
    const Brennic::PlaybackPush struPush{iSession, {}, pData, iValue, {}};
    host.PushLoginState(iType, &struPush);
}

} // namespace Kelvane::Testing
