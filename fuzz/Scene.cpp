#include "Scene.h"

#include <Brennic/LockMessages.h>
#include <StandIn/PluginLibrary.h>
#include <ZORVA/RecordLock.h>
#include <ZORVA/RecordTag.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Kelvane::Fuzz
{
namespace
{

using StandIn::CCall;
using StandIn::CPlatform;

// Loaded before libFuzzer starts and never unloaded, because libFuzzer keeps the addresses of its coverage counters.
const StandIn::CPluginLibrary* const g_pLibrary = new StandIn::CPluginLibrary(KELVANE_LIBRARY);

/// The rows as the platform hands them over: in one block for the plugin to free, or rarely not at all.
template <class TRow>
RowAnswer<TRow>* AllocateRows(CInput& input, const std::vector<TRow>& vecRows)
{
    // The rows are an argument and so were drawn before this, even when the answer is null. The
    // result is drawn later, in `Answer`, so a null block can come with whatever result the input
    // gives.
    if (input.Rarely())
    {
        return nullptr;
    }
    // Header and rows share one allocation: three rows take the header's size plus three times the
    // row's. The zeroed memory leaves no header field undefined besides the count set below.
    auto* pAnswer =
        static_cast<RowAnswer<TRow>*>(std::calloc(1, sizeof(RowAnswer<TRow>) + vecRows.size() * sizeof(TRow)));
    pAnswer->iCount = input.TrueCount(vecRows.size());
    std::copy(vecRows.begin(), vecRows.end(), pAnswer->Rows());
    return pAnswer;
}

LockRow MakeLockRow(CInput& input)
{
    auto row = input.Blank<LockRow>();
    input.Fill(row.iLockId, row.szRefId, row.iLockType, row.szChannelId, row.szShortText, row.szLongText, row.szRemark,
               row.szFileName);
    // Separate statements fix the order in which the times are drawn. Nothing here puts the end
    // after the begin.
    row.tStampTime = input.Time();
    row.tBeginTime = input.Time();
    row.tEndTime = input.Time();
    return row;
}

TagRow MakeTagRow(CInput& input)
{
    auto row = input.Blank<TagRow>();
    input.Fill(row.iTagId, row.szChannelId, row.szText1, row.szText2, row.szText3, row.szText4, row.szText5,
               row.iValue1, row.iValue2, row.iValue3, row.iValue4);
    row.tTagTime = input.Time();
    return row;
}

} // namespace

void Require(bool bHolds, const char* szWhat)
{
    if (!bHolds)
    {
        // The text goes out before the abort, which libFuzzer takes as a crash of the current
        // input.
        std::fprintf(stderr, "error: expected %s\n", szWhat);
        std::abort();
    }
}

void RequireWithin(size_t nFieldSize, const std::string& strText)
{
    // Equality passes, because a field filled to its last byte has no terminator: from a field of
    // 64 bytes, 64 characters are sound and 65 mean that a neighbour was read.
    Require(strText.size() <= nFieldSize, "no text to be read past its field");
}

// The world is a base and so exists before the plugin is made, and outlives it. `m_pManager` is
// taken from `m_pPlugin`, so the two must stay declared in this order.
CScene::CScene()
    : World(StandIn::Mode::Stepped),
      struDevice(StandIn::MakeDevice(
          DeviceId, StandIn::MakeTimeZone(ZoneSeconds / 60, SceneTime + DaySeconds, SceneTime + 3 * DaySeconds))),
      m_pPlugin(
          dynamic_cast<VeskPluginAPI::IClientLogicalPluginAPI*>(g_pLibrary->Find<PluginEntry>(PluginEntryName)())),
      m_pManager(dynamic_cast<IPlaybackManagerEx*>(m_pPlugin->GetResourceManager()))
{
    host.SetDevice(struDevice);
    host.SetChannel(ChannelId, 3);
    host.LendManagers(*m_pPlugin);
    platform.KeepCalls(false);
    // Despite its name, `Fail` with `ZORVA_OK` makes unscripted calls report success.
    platform.Fail(CPlatform::AnyCall, ZORVA_OK);
}

CScene::~CScene()
{
    // The scripts refer to the variables of a run, which are gone by now.
    platform.ClearScripts();
    platform.Fail(CPlatform::AnyCall, ZORVA_OK);
    // The plugin and the listeners are members, so both still exist while the objects are
    // destroyed here.
    for (const auto& destroy : m_vecDestroys)
    {
        destroy();
    }
    // Runs what the destroys have posted; counting before that could take unfinished work for a
    // leftover.
    RunAll();

    Require(host.ObserverCount() == 0 && runtime.TimerCount() == 0, "no observer and no timer to remain");
    for (const StandIn::LogLine& struLine : runtime.Log())
    {
        // The line is all that shows of an exception that was stopped at a callback's border.
        const bool bSwallowed = struLine.strText.find("exception in a platform callback") != std::string::npos;
        Require(!bSwallowed, ("no line \"" + struLine.strText + "\"").c_str());
    }
}

IPlayback& CScene::CreatePlayback()
{
    // `Create` also notes the destroy call, so a caller must not destroy the object itself.
    return Create(&IPlaybackManager::CreatePlayback, &IPlaybackManager::DestroyPlayback, StandIn::SdkHandle);
}

IRecordLock& CScene::CreateLock()
{
    return Create(&IPlaybackManager::CreateRecordLock, &IPlaybackManager::DestroyRecordLock, StandIn::SdkHandle);
}

IRecordTag& CScene::CreateTag()
{
    return Create(&IPlaybackManager::CreateRecordTag, &IPlaybackManager::DestroyRecordTag, StandIn::SdkHandle);
}

PlaybackCallbacks CScene::StartStream(IPlayback& playback)
{
    PlaybackCallbacks struCallbacks{};
    // The script writes to a local of this function, so it has to run before the return.
    // `StartPlayback` only posts the start; `RunAll` carries it out, and the check after it aborts
    // if no callbacks came.
    platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                        [&](const CCall& call, const CPlatform::Proceed&)
                        {
                            struCallbacks = call.Record<PlaybackByTimeStartRecord>(1).struCallbacks;
                            return ZORVA_OK;
                        });
    // One file covers the whole day and the play time is its begin, because a start that finds no
    // file at the play time is turned down.
    RecordFileSet struSet;
    RecordFileInfo& struFile = struSet.vecAllRecordFiles.emplace_back().vecVeskRecFiles.emplace_back();
    struFile.tBeginTime = SceneTime;
    struFile.tEndTime = SceneTime + DaySeconds;
    PlaybackByTimeParam struRequest;
    struRequest.iRecordSource = RecordSource::Center;
    struRequest.tPlayTime = SceneTime;

    // The channel comes before the files, since merging them depends on its device's
    // daylight-saving change.
    playback.SetStreamParamByTime(ChannelId, 0, struRequest);
    playback.SetRecordFileSet(struSet);
    playback.StartPlayback();
    RunAll();
    Require(struCallbacks.pfnMediaEvent != nullptr, "the stream to start");
    // The scripted platform sends no events of its own, so the stream's start is reported by hand.
    struCallbacks.pfnMediaEvent(ZORVA_MediaEvent::StreamStarted, 0, playback.GetObjectId(),
                                struCallbacks.pMediaEventUser);
    RunAll();
    return struCallbacks;
}

void CScene::Answer(const char* szFunction, CInput& input, std::function<void(const CCall&)> answer)
{
    // The script keeps a reference to the input, which must live until the scene clears its
    // scripts. The result is drawn after the outputs are filled, so a failure can arrive with
    // outputs written.
    platform.OnCall(szFunction,
                    [&input, answer = std::move(answer)](const CCall& call, const CPlatform::Proceed&)
                    {
                        answer(call);
                        return input.Result();
                    });
}

RecordFileSet MakeFileSet(CInput& input, int32_t iRecordSource)
{
    const auto makeFile = [&]
    {
        RecordFileInfo struFile;
        struFile.iRecordSource = iRecordSource;
        // The two times are drawn independently, so a file need not lie within the set's fixed
        // day.
        struFile.tBeginTime = input.Time();
        struFile.tEndTime = input.Time();
        struFile.bSkip = input.Rarely();
        input.Fill(struFile.iStreamType, struFile.iFileKey, struFile.strFileName);
        return struFile;
    };
    RecordFileSet struSet;
    struSet.iRecordSource = iRecordSource;
    struSet.tBeginTime = SceneTime;
    struSet.tEndTime = SceneTime + DaySeconds;
    struSet.vecAllRecordFiles.resize(input.Rarely() ? 2 : 1);
    for (ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        struChannel.vecVeskRecFiles = input.Items(makeFile);
    }
    return struSet;
}

PlaybackFileParam MakeFileParam(CInput& input)
{
    PlaybackFileParam file;
    file.iRecordSource = input.Code({RecordSource::Cloud, RecordSource::Center, RecordSource::Device});
    file.tBeginTime = input.Time();
    file.tEndTime = input.Time();
    // Not tied to the range above, so the plugin has to cope with a play time outside the file.
    file.tPlayTime = input.Time();
    input.Fill(file.strFileName, file.nFileKey, file.strText1, file.strSecurityKeyId);
    return file;
}

void AnswerRowQueries(CScene& scene, CInput& input)
{
    // The rows are made inside the script, so each query draws new ones instead of repeating the
    // first answer.
    scene.Answer("ZORVA_QueryLockRecord", input,
                 [&](const CCall& call) {
                     *call.Pointer<LockQueryAnswer**>(2) =
                         AllocateRows(input, input.Items([&] { return MakeLockRow(input); }));
                 });
    scene.Answer("ZORVA_QueryRecordTag", input,
                 [&](const CCall& call) {
                     *call.Pointer<TagQueryAnswer**>(2) =
                         AllocateRows(input, input.Items([&] { return MakeTagRow(input); }));
                 });
}

void CheckCache(IRecordLock& lock)
{
    RecordLockGroupSet struCache;
    lock.GetRecordLockGroups(&struCache, {});
    for (const RecordLockGroup& struPage : struCache.vecLockGroups)
    {
        // The cast makes a negative count huge, so -1 fails here too.
        Require(static_cast<size_t>(struPage.iLockCount) == struPage.vecLockInfos.size(), "a page to count its locks");
        for (const RecordLockInfo& struLock : struPage.vecLockInfos)
        {
            RequireWithin(sizeof(LockRow::szChannelId), struLock.strChannelId);
            RequireWithin(sizeof(LockRow::szRefId), struLock.strRefId);
            RequireWithin(sizeof(LockRow::szShortText), struLock.strShortText);
            RequireWithin(sizeof(LockRow::szFileName), struLock.strFileName);
            // The limits for these two are the message payload's fields, not those of the same
            // name in `LockRow`.
            RequireWithin(sizeof(Brennic::LockMadePayload::szLongText), struLock.strLongText);
            RequireWithin(sizeof(Brennic::LockMadePayload::szRemark), struLock.strRemark);
            RequireWithin(sizeof(Brennic::LockIdText), struLock.strLockId);
        }
    }
}

void CheckCache(IRecordTag& tag)
{
    RecordTagGroups struCache;
    tag.GetRecordTagGroups({}, struCache);
    for (const RecordTagGroup& struGroup : struCache.vecRecordTagGroups)
    {
        // An empty cache passes, as there is no group to check.
        Require(static_cast<size_t>(struGroup.iCount) == struGroup.vecRecordTags.size(), "a group to count its tags");
        for (const RecordTagInfo& struTag : struGroup.vecRecordTags)
        {
            RequireWithin(sizeof(TagRow::szChannelId), struTag.strChannelId);
            RequireWithin(sizeof(TagRow::szText1), struTag.strTagText1);
            RequireWithin(sizeof(TagRow::szText2), struTag.strTagText2);
            RequireWithin(sizeof(TagRow::szText3), struTag.strTagText3);
            RequireWithin(sizeof(TagRow::szText4), struTag.strTagText4);
            RequireWithin(sizeof(TagRow::szText5), struTag.strTagText5);
        }
    }
}

} // namespace Kelvane::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    Kelvane::Fuzz::Run(pData, nSize);
    // Findings end the process in `Require`, so reaching this line means that the input passed.
    return 0;
}
