// Keeping evidence: IRecordSnapshot, IRecordLock, IRecordTag and IDownloadManager.

#include "Feature.h"
#include "Steps.h"

#include <Kelvane/IDownloadManager.h>
#include <Kelvane/IRecordLock.h>
#include <Kelvane/IRecordSnapshot.h>
#include <Kelvane/IRecordTag.h>

using namespace Kelvane;

namespace
{

using Snapshots = CFeature<IRecordSnapshot, IRecordSnapshotObserver>;
using Locks = CFeature<IRecordLock, IRecordLockObserver>;
using Tags = CFeature<IRecordTag, IRecordTagObserver>;
using Downloads = CFeature<IDownloadManager, IDownloadManagerObserver>;

std::vector<RecordLockInfo> FindLocks(Locks& locks, const Camera& struCamera)
{
    RecordLockQueryParam struQuery;
    struQuery.strChannelId = struCamera.szChannelId;
    struQuery.tBeginTime = DayBegin;
    struQuery.tEndTime = DayEnd;
    locks->QueryRecordLocks(struQuery);
    locks.Await(&Locks::Param::iKind, RecordLockKind::QueryAnswer, "the query of the locks");

    RecordLockGroupSet struPages;
    locks->GetRecordLockGroups(&struPages, struCamera.szChannelId);
    CheckResult(struPages.vecLockGroups.at(0).iResult, "the query of the locks");
    return struPages.vecLockGroups.front().vecLockInfos;
}

std::vector<RecordTagInfo> FindTags(Tags& tags, const Camera& struCamera)
{
    RecordTagQueryParam struQuery;
    struQuery.vecChannelIds = {struCamera.szChannelId};
    struQuery.tBeginTime = DayBegin;
    struQuery.tEndTime = DayEnd;
    tags->SearchRecordTags(struQuery);
    tags.AwaitSuccess(&Tags::Param::iKind, RecordTagKind::ChannelAnswered, "the search for tags");

    RecordTagGroups struGroups;
    Check(tags->GetRecordTagGroups(struCamera.szChannelId, struGroups), "the answer is not in the cache");
    return struGroups.vecRecordTagGroups.front().vecRecordTags;
}

/// Follows the one running download to its end, and gives the percentages on the way.
std::string FollowProgress(Downloads& downloads)
{
    std::string strProgress;
    while (true)
    {
        const int32_t iPercent =
            downloads.Await(&Downloads::Param::iState, DownloadState::Progress, "the download").iPercent;
        if (iPercent == DownloadPercent::Finished)
        {
            return strProgress;
        }
        strProgress += iPercent > 0 ? " " + std::to_string(iPercent) + "%" : "";
    }
}

} // namespace

std::string TakeSnapshot(const Session& struSession)
{
    Snapshots snapshots(struSession.manager, struSession.manager.CreateRecordSnapshot(struSession.iSdkHandle),
                        &IPlaybackManager::DestroyRecordSnapshot);

    const std::filesystem::path file = struSession.folder / "dock.jpg";
    RecordSnapshotParam struRequest;
    struRequest.strChannelId = Dock.szChannelId;
    struRequest.strPicturePath = file.u8string();
    struRequest.struRecordFileSet = FindFiles(struSession, Dock);
    struRequest.struRecordFileSet.tBeginTime = At(15, 30);
    snapshots->RecordSnapshot(struRequest, false);

    snapshots.AwaitSuccess(&Snapshots::Param::iKind, SnapshotKind::Record, "the snapshot");
    CheckWritten(file);
    return file.filename().u8string();
}

std::string LockRecording(const Session& struSession)
{
    Locks locks(struSession.manager, struSession.manager.CreateRecordLock(struSession.iSdkHandle),
                &IPlaybackManager::DestroyRecordLock);

    RecordLockOperateParam struRequest;
    struRequest.iOperation = RecordLockOperation::Lock;
    struRequest.listLockItems = {{"", Yard.szChannelId, At(21, 30), At(21, 45)}};
    CheckResult(locks->OperateRecordLock(struRequest), "OperateRecordLock");
    locks.AwaitSuccess(&Locks::Param::iKind, RecordLockKind::OwnResult, "the lock");

    const std::vector<RecordLockInfo> vecLocks = FindLocks(locks, Yard);
    Check(vecLocks.size() == 1 && vecLocks[0].tBeginTime == At(21, 30), "a query does not find the lock");
    return "Yard is locked from " + vecLocks[0].strBeginTime + " to " + vecLocks[0].strEndTime;
}

std::string TagMoment(const Session& struSession)
{
    Tags tags(struSession.manager, struSession.manager.CreateRecordTag(struSession.iSdkHandle),
              &IPlaybackManager::DestroyRecordTag);

    RecordTagInfo struTag;
    struTag.iOperation = RecordTagOperation::Add;
    struTag.strChannelId = Gate.szChannelId;
    struTag.tTagTime = At(16, 45, 18);
    struTag.strTagText2 = "delivery van";
    CheckResult(tags->OperateRecordTag(struTag), "OperateRecordTag");
    tags.AwaitSuccess(&Tags::Param::iKind, RecordTagKind::OwnResult, "the saving of the tag");

    const std::vector<RecordTagInfo> vecTags = FindTags(tags, Gate);
    Check(vecTags.size() == 1 && vecTags[0].tTagTime == struTag.tTagTime, "a search does not find the tag");
    return "Gate has \"" + vecTags[0].strTagText2 + "\" at " + ClockText(vecTags[0].tTagTime);
}

std::string DownloadRange(const Session& struSession)
{
    Downloads downloads(struSession.manager, struSession.manager.CreateDownloadManager(struSession.iSdkHandle),
                        &IPlaybackManager::DestroyDownloadManager);

    DownloadTimeParam struRange;
    struRange.iRecordSource = RecordSource::Center;
    struRange.tBeginTime = At(16, 30);
    struRange.tEndTime = At(17);
    struRange.vecRecordFiles = FindFiles(struSession, Gate).vecAllRecordFiles.front().vecVeskRecFiles;

    const std::filesystem::path file = struSession.folder / "gate-delivery.rec";
    DownloadRecordParam struTarget;
    struTarget.strLocalPath = file.u8string();
    Check(downloads->StartDownloadParamByTime(Gate.szChannelId, &struRange, &struTarget) > NoDownload,
          "the download did not start");

    const std::string strProgress = FollowProgress(downloads);
    Check(!strProgress.empty(), "no progress was reported");
    CheckWritten(file);
    return file.filename().u8string() + strProgress;
}
