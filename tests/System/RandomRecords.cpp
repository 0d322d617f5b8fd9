// What an operator does to the record services, and what other clients do meanwhile.

#include "System/Operator.h"
#include "System/Site.h"

#include <StandIn/Locks.h>
#include <StandIn/Tags.h>

namespace Kelvane::Testing
{
namespace
{

/// The id of the newest lock or tag. Another client removes the older ones, which keeps the store small.
template <class TStore>
int32_t TrimToNewest(TStore& store)
{
    constexpr size_t Kept = 16;
    std::vector<int32_t> vecIds;
    for (const auto& struItem : store.All())
    {
        vecIds.push_back(struItem.iId);
    }
    if (vecIds.size() > Kept)
    {
        store.RemoveElsewhere({vecIds.begin(), vecIds.end() - Kept / 2});
    }
    return vecIds.empty() ? 0 : vecIds.back();
}

} // namespace

void COperator::Operate(IRecordData& data)
{
    const PlaybackFileParam struFile = Site::FileParam(RecordSource::Cloud);
    const int32_t iFilter =
        AnyOf({RecordTypeFilter::None, RecordTypeFilter::WithoutSub, RecordTypeFilter::WithoutMain});
    if (OneIn(2))
    {
        OneIn(3) ? Search(data) : LookUp(data);
        return;
    }
    OneOf([&] { data.StartIvsRecordQuery(Site::IvsSearch(AnyChannel())); }, [&] { data.StopIvsRecordQuery(); },
          [&] {
              data.DeleteRecord({AnyChannel(), "no such file"});
          },
          [&] { data.QueryOssFileExist(AnyChannel(), &struFile, NoSequence); },
          [&] { data.SetRecordTypeFilter(&iFilter); },
          [&] {
              data.SetRecordFilterAlarmTypes({{AlarmRecordType, OneIn(2)}});
          },
          [&] { data.SetRecordFileSet(Site::FileSet(AnyStorage())); },
          [&] {
              data.CropRecordsByTime(Site::Begin, AnyOf({AnyTime(), Site::End}));
          },
          [&] { data.ClearRecords(); });
}

void COperator::Search(IRecordData& data)
{
    const RecordQueryChannelsParam struAll = Site::SearchOfAllChannels(AnyOf({AnyStorage(), RecordSource::Automatic}));
    RecordQueryParam struOne = Site::Search(AnyChannel());
    struOne.bAppend = OneIn(3);
    struOne.bMerge = OneIn(3);
    OneOf([&] { data.StartRecordQueryOfChannels(struAll); }, [&] { data.StartRecordQuery(struOne); },
          [&] {
              data.BatchStartRecordQuery({struOne, Site::Search(AnyChannel())});
          },
          [&] { data.QueryAlarmRecords(AnyChannel()); }, [&] { data.QueryRecordMonthStatusBatch(struAll); });
}

void COperator::LookUp(IRecordData& data)
{
    const int64_t tTime = AnyTime();
    RecordFileSet struSet;
    std::vector<RecordFileInfo> vecFiles;
    std::vector<std::string> vecTexts[3];
    RecordedSegment struSegment;
    OneOf([&] { data.GetRecordFiles(&vecFiles); }, [&] { data.GetRecordFilesForDisplay(&vecFiles); },
          [&] {
              data.GetRecordChannelFiles(&struSet, AnyOf({AnyChannel(), ""}));
          },
          [&] { data.CheckRecordOfTime(static_cast<uint32_t>(tTime), &struSet, false); },
          [&] { data.GetNearestRecord(static_cast<uint64_t>(tTime), &struSet); },
          [&] { data.GetNextSegment(tTime, &struSegment); }, [&] { data.GetPrevSegment(tTime, &struSegment); },
          [&] { data.GetCoveringRecordTypes(tTime); }, [&] { data.IsFilterApplied(); }, [&] { data.HasAnyRecord(); },
          [&] { data.GetIvsResults(&vecTexts[0], &vecTexts[1], &vecTexts[2]); });
}

void COperator::Operate(IRecordAbstract& synopsis)
{
    const RecordAbstractQueryParam struQuery{AnyChannel(), Site::Begin, Site::End};
    AbstractTimeSecCache struTimes;
    AbstractSummaryCache struSummaries;
    OneOf([&] { synopsis.QueryTimeSec(struQuery); }, [&] { synopsis.GetTimeSec(struTimes, ""); },
          [&] { synopsis.QuerySummaryInfo(struQuery); }, [&] { synopsis.GetSummaryInfo(struSummaries, ""); });
}

void COperator::Operate(IRecordSnapshot& snapshot)
{
    const std::string strPath = m_folder.Path("snapshot.jpg");
    const RecordSnapshotParam struParam = Site::Snapshot(AnyChannel(), AnyStorage(), strPath);
    OneOf([&] { snapshot.RecordSnapshot(struParam, OneIn(2)); },
          [&] {
              snapshot.LocalRecordSnapshot({m_folder.Path(LocalFile), strPath});
          });
}

void COperator::Operate(IRecordLock& lock)
{
    auto& store = m_world.platform.Service<StandIn::CLocks>();
    const int32_t iLockId = TrimToNewest(store);
    const char* szChannelId = AnyOf({Site::DirectChannel, Site::MappedChannel});
    const int32_t iOperation = AnyOf({RecordLockOperation::Lock, RecordLockOperation::Unlock});
    RecordLockQueryParam struPage = Site::LockQuery(szChannelId);
    struPage.bPaging = 1;
    struPage.tBeginTime = Site::End + 1000 * int64_t{Below(100)};
    struPage.tEndTime = struPage.tBeginTime + 999;
    RecordLockGroupSet struGroups;
    RecordLockInfo struInfo;
    OneOf([&] { lock.OperateRecordLock(Site::LockOperation(iOperation, szChannelId, iLockId, OneIn(2))); },
          [&] { lock.QueryRecordLocks(OneIn(2) ? struPage : Site::LockQuery(szChannelId)); },
          [&] { lock.GetRecordLockGroups(&struGroups, ""); }, [&] { lock.GetRecordLockInfo(iLockId, &struInfo); },
          [&] { lock.SetRecordLockOption(OneIn(2)); },
          [&] {
              store.SaveElsewhere({szChannelId, Utc(Site::Begin), Utc(Site::End)});
          });
}

void COperator::Operate(IRecordTag& tag)
{
    auto& store = m_world.platform.Service<StandIn::CTags>();
    RecordTagInfo struOld = Site::NewTag(AnyChannel());
    struOld.iOperation = RecordTagOperation::Modify;
    struOld.iTagId = TrimToNewest(store);
    RecordTagGroups struGroups;
    OneOf([&] { tag.OperateRecordTag(OneIn(2) ? struOld : Site::NewTag(AnyChannel())); },
          [&] {
              tag.RemoveRecordTags({{struOld.iTagId, struOld.strChannelId}});
          },
          [&] { tag.SearchRecordTags(Site::TagQuery()); }, [&] { tag.GetRecordTagGroups("", struGroups); },
          [&] { tag.GetRecordTagInfo(struOld.iTagId, struOld); }, [&] { tag.SetRecordTagOptions(OneIn(2), 1); },
          [&] {
              store.SaveElsewhere({AnyChannel(), Utc(AnyTime())});
          });
}

void COperator::Operate(IDownloadManager& downloads)
{
    OneOf([&] { StartDownload(downloads); }, [&] { downloads.StopDownload(m_iLastDownload); },
          [&] { downloads.PauseDownload(m_iLastDownload); }, [&] { downloads.ResumeDownload(m_iLastDownload); },
          [&] { OneIn(4) ? !downloads.GetDownloadInfos().empty() : downloads.IsDownloading(); });
}

void COperator::StartDownload(IDownloadManager& downloads)
{
    DownloadTimeParam struTime = Site::DownloadTime(AnyStorage());
    PlaybackFileParam struFile = Site::FileParam(AnyOf({RecordSource::Center, RecordSource::Cloud}));
    DownloadRecordParam struTarget = Site::DownloadTo(m_folder.Path("download.rec"));
    m_iLastDownload = OneIn(2) ? downloads.StartDownloadParamByTime(AnyChannel(), &struTime, &struTarget)
                               : downloads.StartDownloadParamByFile(AnyChannel(), &struFile, &struTarget);
}

} // namespace Kelvane::Testing
