// What the platform answers the record services and tells a download. Each input chooses one of them.

#include "Scene.h"

#include <Kelvane/IDownloadManager.h>
#include <Kelvane/IRecordAbstract.h>
#include <Kelvane/IRecordData.h>
#include <Kelvane/IRecordSnapshot.h>
#include <ZORVA/Download.h>
#include <ZORVA/RecordQuery.h>
#include <ZORVA/RecordTag.h>
#include <ZORVA/SmartAnalyze.h>
#include <ZORVA/Synopsis.h>

#include <array>
#include <deque>

namespace Kelvane::Fuzz
{
namespace
{

using Manager = IPlaybackManagerEx;
using StandIn::CCall;
using StandIn::SdkHandle;

IRecordData& CreateRecordData(CScene& scene)
{
    return scene.Create(&Manager::CreateRecordData, &Manager::DestroyRecordData, SdkHandle);
}

/// For a call whose arguments 2 and 3 are a collector and its user pointer.
template <class TData>
void Collect(const CCall& call, CInput& input, int32_t iType, const TData& struData)
{
    // A type of -1 stands in for a kind that the collector wasn't promised. The data belongs to
    // the caller, so its address holds only during this call.
    call.Pointer<ZORVA_Collector>(2)(input.Rarely() ? -1 : iType, input.OrNull(&struData), 0, call.Pointer<void*>(3));
}

RecordAnswerEntry MakeEntry(CInput& input)
{
    // Fields that aren't drawn below keep what Blank gave them. The two times are independent, so
    // an entry can end before it begins.
    auto entry = input.Blank<RecordAnswerEntry>();
    entry.iRecordSource = input.Code({RecordSource::Center, RecordSource::Device});
    entry.tBeginTime = input.Time();
    entry.tEndTime = input.Time();
    input.Fill(entry.iRecordType, entry.iStreamType, entry.iFileKey, entry.szFileName, entry.szText1, entry.szText2,
               entry.szDeviceId);
    return entry;
}

void AnswerRecords(const CCall& call, CInput& input)
{
    const std::vector<RecordAnswerEntry> vecEntries = input.Items([&] { return MakeEntry(input); });
    RecordAnswerPage& struAnswer = *call.Pointer<RecordAnswerPage*>(2); // The smaller of the two kinds of buffer.
    // The target is a fixed array, so this relies on Items to yield no more entries than
    // struEntries holds.
    std::copy(vecEntries.begin(), vecEntries.end(), struAnswer.struEntries);
    // Thousands of entries take long, so they are rarer than other wild counts. Thousands of pages take too long.
    const bool bWild = input.Rarely();
    // The count is drawn apart from the copying, so a wild one can differ from the number of
    // entries written above.
    struAnswer.struHeader.iEntryCount = bWild ? input.AnyCount(vecEntries.size()) : input.TrueCount(vecEntries.size());
    struAnswer.struHeader.iPageCount = input.Rarely() ? input.TrueCount(3) : 1;
}

void LookUp(IRecordData& data, CInput& input)
{
    std::vector<RecordFileInfo> vecFiles;
    data.GetRecordFilesForDisplay(&vecFiles);
    for (const RecordFileInfo& struFile : vecFiles)
    {
        // Each text is held to the size of the answer's array that it came from. A longer one
        // would mean that reading went on past the end of the array.
        RequireWithin(sizeof(RecordAnswerEntry::szFileName), struFile.strFileName);
        RequireWithin(sizeof(RecordAnswerEntry::szText1), struFile.strText1);
        RequireWithin(sizeof(RecordAnswerEntry::szText2), struFile.strText2);
        RequireWithin(sizeof(RecordAnswerEntry::szDeviceId), struFile.strText3);
    }

    const int64_t tTime = input.Time();
    RecordedSegment segment;
    // The condition matters only if a segment was found. For a time of 100, an earlier segment
    // must end at 99 or before, and a later one must begin at 101 or after.
    Require(!data.GetPrevSegment(tTime, &segment) || segment.second < tTime, "an earlier segment");
    Require(!data.GetNextSegment(tTime, &segment) || segment.first > tTime, "a later segment");
    int64_t tNearest = 0;
    data.GetNearestTime(tTime, &tNearest, input.Flag());
    RecordFileSet struNearest;
    data.GetNearestRecord(static_cast<uint64_t>(tTime), &struNearest);
    RecordFileSet struCovering;
    // The cast keeps the low 32 bits, so a time of 4294967297 is asked about as 1.
    data.CheckRecordOfTime(static_cast<uint32_t>(tTime), &struCovering, input.Flag());
    data.CheckRecordInRange(static_cast<uint32_t>(tTime), static_cast<uint32_t>(input.Time()));
    data.GetCoveringRecordTypes(tTime);
}

void Searches(CScene& scene, CInput& input)
{
    IRecordData& data = CreateRecordData(scene);
    scene.Answer("ZORVA_QueryRecord", input, [&](const CCall& call) { AnswerRecords(call, input); });
    scene.Answer("ZORVA_QueryAlarmRecord", input, [&](const CCall& call) { AnswerRecords(call, input); });
    // All searches use one object, so the second and third meet the records and filters that the
    // earlier ones left.
    for (int32_t iSearch = 0; iSearch < 3 && input.HasMore(); ++iSearch)
    {
        RecordQueryParam query;
        query.strChannelId = ChannelId;
        query.iRecordSource = input.Code({RecordSource::Center, RecordSource::Device, RecordSource::Automatic});
        query.tBeginTime = SceneTime;
        query.tEndTime = SceneTime + (input.Rarely() ? 4 : 1) * DaySeconds;
        // The first search has no earlier result to merge with or append to, so both flags stay
        // false for it.
        query.bMerge = iSearch != 0 && input.Flag();
        query.bAppend = iSearch != 0 && input.Flag();
        // In the rare case the query built above goes unused, and the alarm records of the channel
        // are asked for instead.
        input.Rarely() ? data.QueryAlarmRecords(ChannelId) : data.StartRecordQuery(query);
        // The answers have to be in before the filters, the crop and the lookups, which work on
        // the records found.
        scene.RunAll();

        const int32_t iFilter = input.Code({RecordTypeFilter::None, RecordTypeFilter::WithoutSub, StreamType::Main});
        data.SetRecordTypeFilter(&iFilter);
        data.SetRecordFilterAlarmTypes({{AlarmRecordType, input.Flag()}});
        if (input.Rarely())
        {
            // Two independent times, so the range can be empty or reversed.
            data.CropRecordsByTime(input.Time(), input.Time());
        }
        LookUp(data, input);
    }
}

void CalendarAndCloudFile(CScene& scene, CInput& input)
{
    IRecordData& data = CreateRecordData(scene);
    scene.Answer("ZORVA_QueryRecordDate", input,
                 [&](const CCall& call) {
                     // Writes exactly ZORVA_MONTH_DAYS numbers, one for each day, so the caller's
                     // buffer must hold that many.
                     std::generate_n(call.Pointer<int32_t*>(2), ZORVA_MONTH_DAYS, [&] { return input.Code({0, 1}); });
                 });
    scene.Answer("ZORVA_GetRecordUrlByFile", input,
                 [&](const CCall& call) { input.FillText(call.Pointer<char*>(2), ZORVA_FILE_ADDRESS_SIZE); });
    data.QueryRecordMonthStatusBatch({{ChannelId}, input.Code({RecordSource::Automatic}), 0, 0, input.Time()});
    scene.RunAll();
    const PlaybackFileParam struFile = MakeFileParam(input);
    // Passed by address, and struFile stays alive until the run below is over.
    data.QueryOssFileExist(ChannelId, &struFile, NoSequence);
    scene.RunAll();
}

void AnswerFrames(const CCall& call, CInput& input)
{
    // Frames keep pointers to these masks. A deque doesn't move its elements when it grows, so the
    // masks of earlier frames stay where they are while later ones are added.
    std::deque<std::vector<uint32_t>> masks;
    const auto fillMasks = [&](int32_t& iCount, const uint32_t*& pMasks)
    {
        // Between 0 and IvsGridSize + 8 copies of one number, so a mask can be shorter than the
        // grid or up to eight elements longer.
        masks.emplace_back(input.UpTo(IvsGridSize + 8), static_cast<uint32_t>(input.Number()));
        iCount = input.TrueCount(masks.back().size());
        pMasks = input.OrNull(masks.back().data());
    };
    const auto makeFrame = [&]
    {
        auto frame = input.Blank<SmartAnalyzeFrame>();
        input.Fill(frame.szFrameText, frame.iRows, frame.iColumns);
        fillMasks(frame.iMaskCount1, frame.pRowMasks1);
        fillMasks(frame.iMaskCount2, frame.pRowMasks2);
        fillMasks(frame.iMaskCount3, frame.pRowMasks3);
        return frame;
    };
    // The frames and their masks are locals that last until Collect has returned, which is as long
    // as the batch's pointers are needed.
    const std::vector<SmartAnalyzeFrame> vecFrames = input.Items(makeFrame);
    Collect(call, input, ZORVA_SmartAnalyzeData::Batch,
            SmartAnalyzeBatch{input.TrueCount(vecFrames.size()), {}, input.OrNull(vecFrames.data())});
}

void IntelligentSearch(CScene& scene, CInput& input)
{
    IRecordData& data = CreateRecordData(scene);
    scene.Answer("ZORVA_SmartAnalyzeStart", input,
                 [&](const CCall& call)
                 {
                     auto answer = input.Blank<SmartAnalyzeStartAnswer>();
                     input.Fill(answer.szAnswerText, answer.szTaskId);
                     Collect(call, input, ZORVA_SmartAnalyzeData::StartAnswer, answer);
                 });
    scene.Answer("ZORVA_SmartAnalyzeGetFrames", input, [&](const CCall& call) { AnswerFrames(call, input); });
    IvsRecordQueryParam struQuery;
    // Sets every byte of the region to 1, so that the search has no empty region.
    std::memset(struQuery.byRegion, 1, sizeof(struQuery.byRegion));
    data.StartIvsRecordQuery(struQuery);
    scene.RunAll();

    std::vector<std::string> vecResults[3];
    data.GetIvsResults(&vecResults[0], &vecResults[1], &vecResults[2]);
    for (const std::string& strFrame : vecResults[0])
    {
        RequireWithin(sizeof(SmartAnalyzeFrame::szFrameText), strFrame);
    }
    // Whatever the answers were, even null or of the wrong type, the first search must not leave
    // the object busy. Starting the same query again shows this.
    Require(data.StartIvsRecordQuery(struQuery) != IvsSearchBusy, "the search to have ended");
}

void AnswerSummaries(const CCall& call, CInput& input)
{
    std::deque<std::vector<int64_t>> values;
    const auto makeEntry = [&]
    {
        // The reference is to the vector inside the deque, not to a temporary, so the entry's
        // pointer is still valid when the whole list is handed over.
        const std::vector<int64_t>& vecValues = values.emplace_back(input.Items([&] { return input.Number(); }));
        return SynopsisSummaryEntry{
            input.Number(), input.Number(), input.TrueCount(vecValues.size()), {}, input.OrNull(vecValues.data())};
    };
    const std::vector<SynopsisSummaryEntry> vecEntries = input.Items(makeEntry);
    // The number of entries is exact here, while each entry's number of values goes through
    // TrueCount.
    Collect(call, input, ZORVA_SYNOPSIS_SUMMARY_LIST,
            SynopsisSummaryList{static_cast<uint32_t>(vecEntries.size()), {}, input.OrNull(vecEntries.data())});
}

void Synopses(CScene& scene, CInput& input)
{
    IRecordAbstract& synopsis = scene.Create(&Manager::CreateRecordAbstract, &Manager::DestroyRecordAbstract);
    // Listening starts before the queries, so that no answer to them is missed.
    const auto& vecAnswers = scene.Listen<IRecordAbstractObserver>(synopsis);
    scene.Answer("ZORVA_GetAbstractAnalysisTimeSec", input,
                 [&](const CCall& call)
                 {
                     const auto vecSections = input.Items([&] { return SynopsisSection{input.Time(), input.Time()}; });
                     SynopsisSectionAnswer& struAnswer = *call.Pointer<SynopsisSectionAnswer*>(2);
                     std::copy(vecSections.begin(), vecSections.end(), struAnswer.struSections);
                     // The count goes through AnyCount, so it can differ from the number of
                     // sections copied. The copy itself relies on Items to stay within
                     // struSections.
                     struAnswer.iCount = static_cast<uint32_t>(input.AnyCount(vecSections.size()));
                 });
    scene.Answer("ZORVA_GetAbstractSummaryInfo", input, [&](const CCall& call) { AnswerSummaries(call, input); });
    synopsis.QueryTimeSec({ChannelId, SceneTime, SceneTime + DaySeconds});
    synopsis.QuerySummaryInfo({ChannelId, SceneTime, SceneTime + DaySeconds});
    scene.RunAll();
    // Two queries must give two answers, also when the platform's data is useless. A query that
    // ended silently would fail here.
    Require(vecAnswers.size() == 2, "an answer to each synopsis query");
}

void Locks(CScene& scene, CInput& input)
{
    IRecordLock& lock = scene.CreateLock();
    AnswerRowQueries(scene, input);
    for (const char* szFunction : {"ZORVA_LockRecord", "ZORVA_LockRecordFile", "ZORVA_UnlockRecordFile"})
    {
        scene.Answer(szFunction, input, [&](const CCall& call) { input.Fill(*call.Pointer<int32_t*>(2)); });
    }
    while (input.HasMore())
    {
        RecordLockOperateParam change;
        change.iOperation = input.Code({RecordLockOperation::Lock, RecordLockOperation::Unlock});
        change.listLockItems = {{input.Text(), ChannelId, input.Time(), input.Time()}};
        // Adds one file or none. The file entry is built in both cases, because arguments are
        // evaluated before the call, so the input is consumed alike.
        change.listLockFiles.resize(input.UpTo(1), {input.Text(), input.Time(), input.Time(), ChannelId});
        lock.OperateRecordLock(change);
        // Issued before the change has been run, so the operation and the query can wait together.
        // The cache is checked once both are through.
        lock.QueryRecordLocks({ChannelId, {}, 1, {}, input.Time(), input.Time(), !input.Rarely()});
        scene.RunAll();
        CheckCache(lock);
    }
}

void Tags(CScene& scene, CInput& input)
{
    IRecordTag& tag = scene.CreateTag();
    AnswerRowQueries(scene, input);
    // The buffer is argument 2 and its capacity argument 3.
    scene.Answer("ZORVA_AddRecordTag", input,
                 [&](const CCall& call) { input.FillText(call.Pointer<char*>(2), static_cast<size_t>(call.Int(3))); });
    // Asked once and not run here, so its answer can arrive along with the first change in the
    // loop.
    tag.SearchRecordTags({{ChannelId, DeviceId}, {}, RecordSource::Automatic, input.Time(), input.Time(), {}});
    while (input.HasMore())
    {
        RecordTagInfo struTag;
        struTag.iOperation = input.Code({RecordTagOperation::Add, RecordTagOperation::Modify});
        struTag.strChannelId = ChannelId;
        input.Fill(struTag.iTagId);
        // The number comes from the input, so a change or a removal can name a tag that doesn't
        // exist.
        input.Flag() ? tag.OperateRecordTag(struTag) : tag.RemoveRecordTags({{struTag.iTagId, ChannelId}});
        scene.RunAll();
        CheckCache(tag);
    }
}

void Snapshots(CScene& scene, CInput& input)
{
    IRecordSnapshot& snapshot =
        scene.Create(&Manager::CreateRecordSnapshot, &Manager::DestroyRecordSnapshot, SdkHandle);
    const auto& vecAnswers = scene.Listen<IRecordSnapshotObserver>(snapshot);
    const int32_t iSource = input.Code({RecordSource::Center, RecordSource::Device, RecordSource::Cloud});
    snapshot.RecordSnapshot({ChannelId, "picture", 0, MakeFileSet(input, iSource)}, false);
    snapshot.LocalRecordSnapshot({"file", "picture", input.Flag()});
    scene.RunAll();
    // One answer for the snapshot of a record and one for that of a local file, whether they
    // succeed or not.
    Require(vecAnswers.size() == 2, "an answer to each snapshot");
}

void ReportDownload(const DownloadStartHead& struHead, CInput& input)
{
    // Freed when this function returns, so the callback can use the record only while it runs.
    const auto pRecord = std::make_unique<DownloadCallbackRecord>(input.Blank<DownloadCallbackRecord>());
    DownloadStatusRecord& status = pRecord->struStatus;
    status.iStatusValue = input.Code({0, 0, ZORVA_DOWNLOAD_FINISHED});
    input.Fill(status.iSequence, status.szText, status.nDoneBytes, status.nTotalBytes, status.szFilePath);
    // Drawn apart from the status value, so ZORVA_DOWNLOAD_FINISHED can come with any of these
    // codes. NextFile has two of the seven places.
    const int32_t iCode =
        input.Code({ZORVA_DownloadStatus::Progress, ZORVA_DownloadStatus::NextFile, ZORVA_DownloadStatus::NextFile,
                    ZORVA_DownloadStatus::File, ZORVA_DownloadStatus::Status80, ZORVA_DownloadStatus::Status140,
                    ZORVA_DownloadStatus::Status380});
    // The number passed here equals the one in the record, but the record itself can be null.
    struHead.pfnStatus(iCode, static_cast<uint32_t>(status.iSequence), input.OrNull(pRecord.get()), struHead.pUser);
}

void AnswerProgress(const CCall& call, CInput& input)
{
    DownloadProgressAnswer& answer = *call.Pointer<DownloadProgressAnswer*>(2);
    answer.iRecordSource = input.Code({RecordSource::Center, RecordSource::Cloud});
    // Just two paths are filled below, while the count needn't match them.
    answer.iFileCount = input.AnyCount(2);
    input.Fill(answer.nDoneBytes, answer.tBeginTime, answer.tEndTime, answer.szChannelId, answer.szFileText,
               answer.szFilePaths[0], answer.szFilePaths[1]);
}

void StartDownload(IDownloadManager& manager, CInput& input)
{
    DownloadRecordParam struDownload;
    input.Fill(struDownload.iExpectedSize);
    if (input.Flag())
    {
        PlaybackFileParam struFile = MakeFileParam(input);
        manager.StartDownloadParamByFile(ChannelId, &struFile, &struDownload);
        return;
    }
    DownloadTimeParam struTime{SceneTime, 0, SceneTime + 8 * DaySeconds, 0, 0, 0, {}};
    struTime.iRecordSource = input.Code({RecordSource::Center, RecordSource::Center, RecordSource::Device});
    // The files are copied out of the temporary set before it is destroyed at the end of this
    // statement.
    struTime.vecRecordFiles = MakeFileSet(input, struTime.iRecordSource).vecAllRecordFiles.front().vecVeskRecFiles;
    manager.StartDownloadParamByTime(ChannelId, &struTime, &struDownload);
}

void Downloads(CScene& scene, CInput& input)
{
    IDownloadManager& manager =
        scene.Create(&Manager::CreateDownloadManager, &Manager::DestroyDownloadManager, SdkHandle);
    const auto& vecReports = scene.Listen<IDownloadManagerObserver>(manager);
    std::vector<DownloadStartHead> vecHeads;
    const auto start = [&](const CCall& call)
    {
        // Copied, because later reports need the callback and its user pointer after the start
        // call is over. Heads are never removed, so a stopped download can still get reports.
        vecHeads.push_back(*call.Pointer<const DownloadStartHead*>(1));
        // This report arrives inside the start call, before the platform has written the number of
        // the download below.
        if (input.Rarely())
        {
            ReportDownload(vecHeads.back(), input);
        }
        input.Fill(*call.Pointer<int32_t*>(2));
    };
    scene.Answer("ZORVA_StartDownloadRecordByTime", input, start);
    scene.Answer("ZORVA_StartDownloadRecordByFile", input, start);
    scene.Answer("ZORVA_GetDownloadRecordInfo", input, [&](const CCall& call) { AnswerProgress(call, input); });

    while (input.HasMore())
    {
        // Without a head there is nobody to report to, and size() - 1 in the last branch would
        // wrap around. So the first turn attempts a start.
        if (vecHeads.empty() || input.Rarely())
        {
            StartDownload(manager, input);
        }
        else if (input.Rarely())
        {
            manager.GetDownloadInfos();
            // Any number can come up, also one that belongs to no download.
            manager.StopDownload(static_cast<int32_t>(input.Number()));
        }
        else
        {
            ReportDownload(vecHeads[input.UpTo(vecHeads.size() - 1)], input);
        }
    }
    // The tasks are checked before the remaining work is run, and the reports to the observer
    // after it, when all of them have arrived.
    for (const auto& [iSequence, struTask] : manager.GetDownloadInfos())
    {
        RequireWithin(sizeof(DownloadProgressAnswer::szChannelId), struTask.strChannelId);
        RequireWithin(sizeof(DownloadProgressAnswer::szFileText), struTask.strFileText);
    }
    scene.RunAll();
    for (const IDownloadManagerObserver::Param& struReport : vecReports)
    {
        RequireWithin(sizeof(DownloadStatusRecord::szText), struReport.strText);
        RequireWithin(sizeof(DownloadStatusRecord::szFilePath), struReport.strFilePath);
    }
}

} // namespace

void Run(const uint8_t* pData, size_t nSize)
{
    // One element type is deduced, so each service must be a void function that takes the scene
    // and the input.
    constexpr std::array Services{Searches, CalendarAndCloudFile, IntelligentSearch, Synopses, Locks, Tags, Snapshots,
                                  Downloads};
    // Declared before the scene and so destroyed after it, since the registered answers refer to
    // the input.
    CInput input(pData, nSize);
    CScene scene;
    // Registered before the service adds its own answers. It writes nothing, so output arguments
    // stay as the caller set them.
    scene.Answer(StandIn::CPlatform::AnyCall, input, [](const CCall&) {});
    Services[input.UpTo(Services.size() - 1)](scene, input);
}

} // namespace Kelvane::Fuzz
