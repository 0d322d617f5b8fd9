// One scenario over all seven features, run again and again with another platform call failing.

#include "Support/Recorder.h"
#include "System/Site.h"
#include "System/SystemTest.h"
#include "System/Watchdog.h"

#include <algorithm>
#include <cstdint>

namespace Kelvane::Testing
{
namespace
{

using namespace Site;

/// The platform calls that fail, counted from 0.
struct FailingCalls
{
    // No call gets as far as this number, so the defaults fail nothing. {3, 3} fails the fourth
    // call alone, and {3, SIZE_MAX} fails it and all that follow.
    size_t nFirst = SIZE_MAX;
    size_t nLast = SIZE_MAX;
};

// Ties a feature object to the recorder that observes it, so that a scenario step can open, use
// and destroy both as one local variable.
template <class TInterface, class TObserver>
struct Observed
{
    explicit Observed(SystemTest& system)
    {
        system.Open(pObject);
        pObject->RegisterObserver(&recorder);
    }

    TInterface* operator->() const { return pObject.get(); }

    // Declared before the object and so destroyed after it: a notification that comes while the
    // object is being destroyed still finds its recorder.
    CRecorder<TObserver> recorder;
    Feature<TInterface> pObject;
};

using Playback = Observed<IPlayback, IPlaybackObserver>;

// Playback notifications name their kind in another field than the others do. This overload is
// preferred to the template for them, which lets ExpectAnswer treat all observers alike.
int32_t KindOf(const IPlaybackObserver::Param& struParam)
{
    return struParam.iEvent;
}

template <class TParam>
int32_t KindOf(const TParam& struParam)
{
    return struParam.iKind;
}

/// A run in a world of its own. No step depends on the success of another, so a failure never cuts the run short.
class CScenario final : public SystemTest
{
public:
    // Puts one script in front of every platform call, which either lets the call proceed or makes
    // it fail. The sweep takes positions in the list that Run returns as the numbers counted here.
    explicit CScenario(FailingCalls struFailing)
    {
        platform.OnCall(StandIn::CPlatform::AnyCall,
                        [this, struFailing](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                        {
                            // Failed calls are counted too, so the numbering has no gaps. With {2,
                            // 2}, calls 0 and 1 proceed, 2 fails and 3 proceeds again.
                            const size_t nCall = m_nCalls++;
                            const bool bFails = struFailing.nFirst <= nCall && nCall <= struFailing.nLast;
                            // Stays set once a call has failed, because one early failure may
                            // spoil the result of many later steps.
                            m_bAnyFailed |= bFails;
                            return bFails ? FailCall(call, proceed) : proceed();
                        });
    }

    /// Gives the names of the platform calls that were made.
    std::vector<std::string> Run()
    {
        // Called directly, not through the test framework, so SetUp and TearDown do not run for a
        // scenario.
        TestBody();
        // The last step ends by destroying objects that are still busy. What this leaves in the
        // queues has to run before the log and the calls are looked at.
        RunAll();
        EXPECT_FALSE(LogContains("secret-of-")) << "a device's password is in the log";
        EXPECT_FALSE(LogContains("key-of-")) << "a security key is in the log";
        return platform.CallNames();
    }

private:
    void TestBody() override
    {
        SearchRecords();
        QuerySynopses();
        PlayEveryWay();
        SteerAndCapture();
        PlayInStep();
        TakeSnapshots();
        LockRecords();
        TagRecords();
        Download();
        DeleteCloudFile();
        LeaveAtWork();
    }

    /// What was promised is answered whatever has failed, and with success as long as nothing has.
    template <class TObserved>
    void ExpectAnswer(TObserved& observed, int32_t iKind, int32_t iLine = __builtin_LINE())
    {
        // The default argument is the line of the caller, so a failure points to the step and not
        // to this helper.
        const testing::ScopedTrace trace(__FILE__, iLine, "the step");
        RunAll();
        // Takes everything that has arrived, so an old answer cannot satisfy a later step. For the
        // same reason two answers from one run of the queues cannot be expected one after the
        // other.
        const auto vecParams = observed.recorder.Take();
        const auto it = std::find_if(vecParams.begin(), vecParams.end(),
                                     [&](const auto& struParam) { return KindOf(struParam) == iKind; });
        // Leaves this helper only; the scenario goes on with its next step.
        ASSERT_TRUE(it != vecParams.end()) << "no answer came";
        EXPECT_TRUE(it->iResult == ResultCode::Ok || m_bAnyFailed) << "the result is " << it->iResult;
    }

    void SearchRecords()
    {
        Observed<IRecordData, IRecordDataObserver> data(*this);
        data->QueryRecordMonthStatus(Search(DirectChannel));
        ExpectAnswer(data, RecordDataKind::MonthStatus);
        data->StartRecordQueryOfChannels(SearchOfAllChannels(RecordSource::Automatic));
        ExpectAnswer(data, RecordDataKind::AllAnswered);
        data->QueryAlarmRecords(DirectChannel);
        ExpectAnswer(data, RecordDataKind::AlarmRecords);
        for (const char* szChannelId : {DirectChannel, MappedChannel})
        {
            // Zero is expected in the runs with failures too: a search that failed must have ended
            // before the next one starts.
            EXPECT_EQ(data->StartIvsRecordQuery(IvsSearch(szChannelId)), 0U) << "the search before it never ended";
            ExpectAnswer(data, RecordDataKind::IvsSearchEnded);
        }
    }

    void QuerySynopses()
    {
        Observed<IRecordAbstract, IRecordAbstractObserver> synopsis(*this);
        synopsis->QueryTimeSec({DirectChannel, Begin, End});
        ExpectAnswer(synopsis, AbstractKind::TimeSec);
        synopsis->QuerySummaryInfo({DirectChannel, Begin, End});
        ExpectAnswer(synopsis, AbstractKind::SummaryInfo);
    }

    void Start(Playback& playback, int32_t iEvent)
    {
        // The start itself has to be accepted even if platform calls fail. Such a failure may only
        // show in the result of the event that follows.
        EXPECT_EQ(playback->StartPlayback(), ResultCode::Ok);
        ExpectAnswer(playback, iEvent);
    }

    void StartByTime(Playback& playback, const char* szChannelId, int32_t iRecordSource)
    {
        SetByTime(*playback.pObject, szChannelId, iRecordSource);
        Start(playback, PlaybackEvent::StartedByTime);
    }

    /// Long enough to move on from the first file.
    void PlayOnAndStop(Playback& playback)
    {
        // Half a second past the length of one file: 60 seconds would give 60,500 milliseconds.
        runtime.AdvanceClock(FileSeconds * 1000 + 500);
        playback->StopPlayback();
        ExpectAnswer(playback, PlaybackEvent::Stopped);
    }

    void PlayEveryWay()
    {
        // One object serves all these ways of playing in turn, so each stop has to leave it fit
        // for another start from a different source.
        Playback playback(*this);
        for (const char* szChannelId : Channels)
        {
            StartByTime(playback, szChannelId, RecordSource::Device);
            PlayOnAndStop(playback);
        }
        StartByTime(playback, DirectChannel, RecordSource::Center);
        PlayOnAndStop(playback);
        playback->SetStreamParamByFile(DirectChannel, 0, FileParam(RecordSource::Cloud));
        Start(playback, PlaybackEvent::StartedByFile);
        PlayOnAndStop(playback);
        playback->SetLocalPlaybackParam(0, {"local", folder.Path(LocalFile)});
        Start(playback, PlaybackEvent::StartedLocalFile);
        PlayOnAndStop(playback);
    }

    void SteerAndCapture()
    {
        Playback playback(*this);
        StartByTime(playback, MappedChannel, RecordSource::Device);
        // These steering calls are made in a row without running the queues between them. The
        // first wait is the one for the sound, which also discards whatever they have notified.
        PlaybackSeekParam struSeek{Begin + 1};
        playback->SeekPlayback(struSeek);
        playback->SetPlaybackSpeed(0.5F);
        playback->PausePlayback();
        playback->PlayOneByOne();
        playback->ResumePlayback();
        playback->OpenSound();
        ExpectAnswer(playback, PlaybackEvent::SoundOpened);
        playback->StartRecord(Recording(folder.Path("stopped.rec")));
        ExpectAnswer(playback, PlaybackEvent::RecordStarted);
        playback->MultiCapturePicture(Capture(folder.Path()));
        ExpectAnswer(playback, PlaybackEvent::PictureCaptured);
        // Gives the picture series time to go on before the single picture is asked for.
        runtime.AdvanceClock(1100);
        playback->CaptureMattingPicture(folder.Path("matting.jpg"));
        ExpectAnswer(playback, PlaybackEvent::MattingPicture);
        playback->StopRecord();
        ExpectAnswer(playback, PlaybackEvent::RecordStopped);
    }

    void PlayInStep()
    {
        Playback first(*this);
        Playback second(*this);
        const int64_t nGroup = first->OpenPlayGroup();
        // Each playback has started before it joins the group. The group number is used as it
        // came, even if opening the group has failed.
        for (Playback* pPlayback : {&first, &second})
        {
            StartByTime(*pPlayback, DirectChannel, RecordSource::Center);
            (*pPlayback)->SetMultiPlayGroup(static_cast<uint64_t>(nGroup));
        }
        // Lets the joining take effect before the group is paused. Afterwards one member leaves
        // and the group is closed while the other is still in it.
        RunAll();
        first->PausePlayGroup(nGroup, 1);
        second->DelFromPlayGroup(nGroup);
        first->ClosePlayGroup(nGroup);
    }

    void TakeSnapshots()
    {
        Observed<IRecordSnapshot, IRecordSnapshotObserver> snapshot(*this);
        for (const int32_t iRecordSource : {RecordSource::Device, RecordSource::Center, RecordSource::Cloud})
        {
            snapshot->RecordSnapshot(Snapshot(DirectChannel, iRecordSource, folder.Path("snapshot.jpg")), false);
            ExpectAnswer(snapshot, SnapshotKind::Record);
        }
        snapshot->LocalRecordSnapshot({folder.Path(LocalFile), folder.Path("snapshot.jpg")});
        ExpectAnswer(snapshot, SnapshotKind::LocalFile);
    }

    void LockRecords()
    {
        Observed<IRecordLock, IRecordLockObserver> lock(*this);
        // Makes four operations and two queries: each operation is answered before the next
        // begins, and a query follows each pair.
        for (const int32_t iOperation : {RecordLockOperation::Lock, RecordLockOperation::Unlock})
        {
            for (const bool bByFile : {false, true})
            {
                lock->OperateRecordLock(LockOperation(iOperation, DirectChannel, 1, bByFile));
                ExpectAnswer(lock, RecordLockKind::OwnResult);
            }
            lock->QueryRecordLocks(LockQuery(DirectChannel));
            ExpectAnswer(lock, RecordLockKind::QueryAnswer);
        }
    }

    void TagRecords()
    {
        Observed<IRecordTag, IRecordTagObserver> tag(*this);
        tag->OperateRecordTag(NewTag(DirectChannel));
        ExpectAnswer(tag, RecordTagKind::OwnResult);
        tag->SearchRecordTags(TagQuery());
        ExpectAnswer(tag, RecordTagKind::SearchFinished);
        tag->RemoveRecordTags({{1, DirectChannel}});
        ExpectAnswer(tag, RecordTagKind::OwnResult);
    }

    int32_t StartDownload(IDownloadManager& downloads, int32_t iRecordSource)
    {
        // Both parameters are locals passed by address, so the library may not use these pointers
        // once the call has returned.
        DownloadTimeParam struTime = DownloadTime(iRecordSource);
        DownloadRecordParam struTarget = DownloadTo(folder.Path("download.rec"));
        return downloads.StartDownloadParamByTime(DirectChannel, &struTime, &struTarget);
    }

    void Download()
    {
        Observed<IDownloadManager, IDownloadManagerObserver> downloads(*this);
        const int32_t iStopped = StartDownload(*downloads.pObject, RecordSource::Device);
        downloads->PauseDownload(iStopped);
        downloads->GetDownloadInfos();
        downloads->ResumeDownload(iStopped);
        downloads->StopDownload(iStopped);
        StartDownload(*downloads.pObject, RecordSource::Center);
        // The first download was stopped, but this one has to end by itself. The wait is for the
        // state and not for a certain notification, since a failure may end it differently.
        EXPECT_TRUE(runtime.RunUntil([&] { return !downloads->IsDownloading(); })) << "a download never ended";
    }

    void DeleteCloudFile()
    {
        Observed<IRecordData, IRecordDataObserver> data(*this);
        const PlaybackFileParam struFile = FileParam(RecordSource::Cloud);
        data->DeleteRecord({ExtendedChannel, struFile.strFileName});
        ExpectAnswer(data, RecordDataKind::Deleted);
        data->QueryOssFileExist(ExtendedChannel, &struFile, NoSequence);
        ExpectAnswer(data, RecordDataKind::CloudFileChecked);
    }

    /// The clock stands still from here on, so only the destroys can end all this.
    void LeaveAtWork()
    {
        // The locals go in reverse order: first the downloads, then the local playback, then this
        // one with its recording and picture series.
        Playback playback(*this);
        StartByTime(playback, MappedChannel, RecordSource::Device);
        playback->StartRecord(Recording(folder.Path("left.rec")));
        playback->MultiCapturePicture(Capture(folder.Path()));

        Playback local(*this);
        local->SetLocalPlaybackParam(0, {"local", folder.Path(LocalFile)});
        Start(local, PlaybackEvent::StartedLocalFile);

        Observed<IDownloadManager, IDownloadManagerObserver> downloads(*this);
        // The queues are not run after these two starts, so the destroy can also meet work that is
        // still waiting there.
        StartDownload(*downloads.pObject, RecordSource::Device);
        StartDownload(*downloads.pObject, RecordSource::Center);
    }

    size_t m_nCalls = 0;
    bool m_bAnyFailed = false;
};

// The scenario is a temporary that is destroyed before the watchdog, so the watchdog also covers a
// hang while the world is taken down.
std::vector<std::string> RunScenario(const std::string& strName, FailingCalls struFailing)
{
    SCOPED_TRACE(strName);
    const CWatchdog watchdog(strName, Patience);
    return CScenario(struFailing).Run();
}

TEST(FailureSweepTest, WhicheverCallFailsAllIsAnsweredAndReleased)
{
    // Holds the library during the whole sweep, so that it need not be unloaded and loaded anew
    // between runs.
    const LoadedLibrary keptLoaded;
    const std::vector<std::string> vecCalls = RunScenario("the run without a failure", {});
    // These are reached on the way, without an answer of their own to show it.
    ASSERT_THAT(vecCalls,
                testing::IsSupersetOf({"ZORVA_AddP2PP2Mapping", "ZORVA_ContinuePlaybackByTime",
                                       "ZORVA_ContinuePlaybackByTimeEx", "ZORVA_GetFrameDataLen",
                                       "ZORVA_GetSecurityKey", "ZORVA_PlaybackSeek", "ZORVA_AddToSyncPlayback",
                                       "ZORVA_StartDownloadRecordByFile", "ZORVA_GetDownloadRecordInfo"}));

    // Two runs for each call, so 200 calls would take 400 runs. The sweep ends at the first
    // failure, and does not begin if the run above had one.
    for (size_t nCall = 0; nCall < vecCalls.size() && !HasFailure(); ++nCall)
    {
        // The name comes from the run without a failure, and fits as long as a run repeats that
        // one up to the call that fails.
        const std::string strCall = "call " + std::to_string(nCall) + ", " + vecCalls[nCall];
        // The first run shows whether work recovers from a single failure, the second whether it
        // still ends when the platform never answers well again.
        RunScenario("the run that fails " + strCall, {nCall, nCall});
        RunScenario("the run that fails from " + strCall, {nCall, SIZE_MAX});
    }
    std::printf("failure sweep: %d platform calls\n", static_cast<int>(vecCalls.size()));
}

} // namespace
} // namespace Kelvane::Testing
