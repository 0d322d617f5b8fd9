// Every operation that takes a time or a range, at the ends of int64 and reversed: what reaches the platform, and
// whether it answers.

#include "Frame/HostTime.h"
#include "Frame/FileRequest.h"
#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <Common/DeviceData.h>
#include <Kelvane/IDownloadManager.h>
#include <Kelvane/IRecordAbstract.h>
#include <Kelvane/IRecordData.h>
#include <Kelvane/IRecordLock.h>
#include <Kelvane/IRecordSnapshot.h>
#include <Kelvane/IRecordTag.h>
#include <StandIn/Host.h>
#include <StandIn/Locks.h>
#include <StandIn/Recordings.h>
#include <StandIn/Tags.h>
#include <ZORVA/Download.h>
#include <ZORVA/Playback.h>
#include <ZORVA/RecordLock.h>
#include <ZORVA/RecordQuery.h>
#include <ZORVA/RecordTag.h>
#include <ZORVA/Synopsis.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace Kelvane::Testing
{
namespace
{

constexpr int64_t Min = std::numeric_limits<int64_t>::min();
constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Day = 86'400;
constexpr int64_t Chunk = 3 * Day;
constexpr int64_t T = 1'709'622'000; ///< 2024-03-05 07:00:00
constexpr int64_t Millennium = 1000 * 365 * Day;
static_assert(T + Millennium < LatestRecordTime, "a thousand years from now can be searched");

// Under the sanitizers each chunk's 3.6 MB answer costs the allocator far more than the search: a thousand years'
// 121,667 chunks take about 50 s under address and 200 s under thread, against some 3 s in a plain build. Their loop
// is the one that the other cases run for thousands of chunks, so the sanitized builds leave out only that count.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SearchesAThousandYears = false;
#elif defined(__has_feature)
constexpr bool SearchesAThousandYears = !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);
#else
constexpr bool SearchesAThousandYears = true;
#endif

/// Nothing that reaches the platform may leave the times a recording can have by more than a zone.
constexpr int64_t LowestSent = EarliestRecordTime - Day;
constexpr int64_t HighestSent = LatestRecordTime + Day;
/// Nor may anything that reaches the host's time functions, which also convert what came back in a zone.
constexpr int64_t LowestHandled = EarliestRecordTime - 2 * Day;
constexpr int64_t HighestHandled = LatestRecordTime + 2 * Day;

struct Case
{
    const char* szName;
    int64_t tBegin;
    int64_t tEnd;
};

// The main test finds two of these again by value, the one that begins 30 days before
// LatestRecordTime and the one that ends at T + Millennium, to check their exact call counts.
// Change those values in both places.
const Case Cases[] = {
    {"from a time on", LatestRecordTime - 30 * Day, Max}, // From any earlier time it asks the same, only longer.
    {"up to a time", Min, T},
    {"up to 0", Min, 0},
    {"the first second of int64", Min, Min + 1},
    {"the last second of int64", Max - 1, Max},
    {"around 0", -1, 0},
    {"the ends reversed", Max, Min},
    {"a second reversed", T + 1, T},
    {"reversed below 0", 0, -2},
    {"one moment", T, T},
    {"a thousand years", T, T + Millennium},
};

/// What the platform was asked, over all calls that carry a time.
struct Asked
{
    int64_t nCalls = 0;
    int64_t nReversed = 0;
    // The extremes start crossed, so the first call sets both. Until then tLowest lies above
    // tHighest, and a reader has to look at nCalls before using them.
    int64_t tLowest = Max;
    int64_t tHighest = Min;

    // Add(10, 5) on a fresh record gives one call, one reversed, a lowest time of 5 and a highest
    // of 10. Taking both ends into both extremes keeps the bounds right for a reversed range too.
    void Add(int64_t tBegin, int64_t tEnd)
    {
        ++nCalls;
        nReversed += tBegin > tEnd ? 1 : 0;
        tLowest = std::min({tLowest, tBegin, tEnd});
        tHighest = std::max({tHighest, tBegin, tEnd});
    }
};

// Fits a function whose argument 1 is a record with tBeginTime and tEndTime; the entries of
// SentTimes whose records name or nest their times otherwise bring their own reader.
template <class TRecord>
std::pair<int64_t, int64_t> RangeOf(const StandIn::CCall& call)
{
    const auto struRecord = call.Record<TRecord>(1);
    return {struRecord.tBeginTime, struRecord.tEndTime};
}

/// The times in each function's record that carries them.
const std::map<std::string, std::function<std::pair<int64_t, int64_t>(const StandIn::CCall&)>> SentTimes = {
    {"ZORVA_QueryRecord", RangeOf<RecordQueryRecord>},
    {"ZORVA_LockRecord", RangeOf<LockByTimeRecord>},
    {"ZORVA_QueryLockRecord", RangeOf<LockQueryRecord>},
    {"ZORVA_QueryRecordTag", RangeOf<TagQueryRecord>},
    {"ZORVA_AddRecordTag",
     [](const StandIn::CCall& call)
     {
         // A tag has a single time, which stands for both ends, so saving one cannot count as
         // reversed.
         const int64_t tTime = call.Record<TagAddRecord>(1).tTagTime;
         return std::pair(tTime, tTime);
     }},
    {"ZORVA_PlaybackSnapshotByTime", RangeOf<PlaybackByTimeStartRecord>},
    {"ZORVA_PlaybackSnapshotByFile", RangeOf<PlaybackByFileStartRecord>},
    {"ZORVA_GetAbstractAnalysisTimeSec", RangeOf<SynopsisQueryRecord>},
    {"ZORVA_GetAbstractSummaryInfo", RangeOf<SynopsisQueryRecord>},
    {"ZORVA_StartDownloadRecordByTime", RangeOf<DownloadByTimeStartRecord>},
    {"ZORVA_StartDownloadRecordByFile",
     [](const StandIn::CCall& call)
     {
         const auto struFile = call.Record<DownloadByFileStartRecord>(1).struFile;
         return std::pair(struFile.tBeginTime, struFile.tEndTime);
     }},
    {"ZORVA_StartPlaybackByTimeEx", RangeOf<PlaybackByTimeStartRecord>},
    {"ZORVA_StartPlaybackByFileEx", RangeOf<PlaybackByFileStartRecord>},
    {"ZORVA_GetRecordUrlByFile",
     [](const StandIn::CCall& call)
     {
         // These are offsets into a file and not points in time, so the main test holds them to a
         // lower bound of 0.
         const auto struRecord = call.Record<FileAddressRecord>(1);
         return std::pair(struRecord.tBeginOffset, struRecord.tEndOffset);
     }},
};

// Listens in on the calls that the features make to the platform. A handler for all calls adds up
// the times they carry, and a test takes the sum with TakeAsked, which also runs the queued work.
// The recorders catch what the observers are told, so a test can compare what was asked with what
// was answered.
class HostTimeTest : public PlaybackTest
{
protected:
    HostTimeTest()
    {
        platform.KeepCalls(false);
        platform.OnCall(StandIn::CPlatform::AnyCall,
                        [this](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                        {
                            // A function without an entry in SentTimes passes uncounted, so a new
                            // platform call that carries times needs an entry there.
                            if (const auto it = SentTimes.find(call.Name()); it != SentTimes.end())
                            {
                                const auto [tBegin, tEnd] = it->second(call);
                                const std::lock_guard guard(m_mutexAsked);
                                m_asked.Add(tBegin, tEnd);
                            }
                            // The guard has gone out of scope by now, so the platform's own work
                            // runs without the lock, and a call made from within it could take the
                            // lock again.
                            return proceed();
                        });
        pData->RegisterObserver(&data);
        pLock->RegisterObserver(&lock);
        pTag->RegisterObserver(&tag);
        pSnapshot->RegisterObserver(&snapshot);
        pAbstract->RegisterObserver(&abstract);
    }

    // The objects still call the platform while they go, after the record of what was asked.
    ~HostTimeTest() override { platform.OnCall(StandIn::CPlatform::AnyCall, {}); }

    /// Runs all work, and gives what was asked since the last time.
    Asked TakeAsked()
    {
        // Work still queued has to run first, or its calls would be counted towards the next case.
        // The exchange leaves a fresh Asked with its extremes crossed again.
        RunAll();
        const std::lock_guard guard(m_mutexAsked);
        return std::exchange(m_asked, {});
    }

    static RecordFileInfo File(int32_t iSource, int64_t tBegin, int64_t tEnd)
    {
        RecordFileInfo struFile = MakeFile(iSource, tBegin, tEnd);
        struFile.strChannelId = ChannelId;
        return struFile;
    }

    static PlaybackFileParam FileParam(int32_t iSource, int64_t tBegin, int64_t tEnd)
    {
        PlaybackFileParam struFile;
        struFile.iRecordSource = iSource;
        struFile.strFileName = "file";
        struFile.tBeginTime = tBegin;
        struFile.tEndTime = tEnd;
        return struFile;
    }

    // The range stands twice, on the file set and on its one file, so that both agree. The test of
    // reversed spans replaces the file to make them differ.
    RecordSnapshotParam Snapshot(int32_t iSource, int64_t tBegin, int64_t tEnd)
    {
        return {ChannelId,
                folder.Path("shot.jpg"),
                0,
                {1, tBegin, tEnd, iSource, 0, 0, {{ChannelId, "", 0, {File(iSource, tBegin, tEnd)}}}}};
    }

    // Before the objects, which may still hold them while they go.
    CRecorder<IRecordDataObserver> data;
    CRecorder<IRecordLockObserver> lock;
    CRecorder<IRecordTagObserver> tag;
    CRecorder<IRecordSnapshotObserver> snapshot;
    CRecorder<IRecordAbstractObserver> abstract;
    CTempFolder folder;

    Feature<IRecordData> pData =
        Create(&IPlaybackManagerEx::CreateRecordData, &IPlaybackManagerEx::DestroyRecordData, SdkHandle);
    Feature<IRecordLock> pLock =
        Create(&IPlaybackManagerEx::CreateRecordLock, &IPlaybackManagerEx::DestroyRecordLock, SdkHandle);
    Feature<IRecordTag> pTag =
        Create(&IPlaybackManagerEx::CreateRecordTag, &IPlaybackManagerEx::DestroyRecordTag, SdkHandle);
    Feature<IRecordSnapshot> pSnapshot =
        Create(&IPlaybackManagerEx::CreateRecordSnapshot, &IPlaybackManagerEx::DestroyRecordSnapshot, SdkHandle);
    Feature<IRecordAbstract> pAbstract =
        Create(&IPlaybackManagerEx::CreateRecordAbstract, &IPlaybackManagerEx::DestroyRecordAbstract);
    Feature<IDownloadManager> pDownloads =
        Create(&IPlaybackManagerEx::CreateDownloadManager, &IPlaybackManagerEx::DestroyDownloadManager, SdkHandle);

private:
    // Built after the objects above and destroyed before them. That works because the
    // constructor's body sets the handler that uses these two only once all members exist, and the
    // destructor replaces it before any of them goes.
    std::mutex m_mutexAsked;
    Asked m_asked;
};

/// One operation: it runs over a range and tells whether it was answered.
struct Operation
{
    const char* szName;
    std::function<bool(int64_t, int64_t)> run;
    bool bMendsReversed = false; ///< Asks over a mended range in place of refusing a reversed one.
};

} // namespace

// Runs each operation over each case, save one that sanitized builds skip. Whatever the range, the
// operation must answer, must send no reversed range, and must keep what it sends and what the
// host converts within the bounds above. A reversed range must be refused without a call unless
// the operation mends it or uses only one time. For the search, two cases also have exact call
// counts.
TEST_F(HostTimeTest, EveryOperationAsksWithinTheTimesARecordingCanHaveAndAnswers)
{
    const auto told = [this](auto& observer)
    {
        // Answers may come from queued work, so it runs before the recorder is read. Take also
        // empties the recorder for the next operation.
        RunAll();
        return !observer.Take().empty();
    };
    // A start answers when it is refused at once or tells its outcome; it is stopped again for the next case.
    const auto startAnswers = [this]
    {
        const int32_t iResult = pPlayback->StartPlayback();
        // Read before the stop, so that nothing the stop brings about can pass for the start's
        // answer.
        const bool bTold = !TakeParams().empty();
        pPlayback->StopPlayback();
        RunAll();
        recorder.Take();
        return iResult != ResultCode::Ok || bTold;
    };
    // The names do more than label failures: the loop below compares them with search, cloud check
    // and tag save to choose its checks, so a renamed entry would lose its special treatment.
    const Operation operations[] = {
        {"search",
         [&](int64_t tBegin, int64_t tEnd)
         {
             RecordQueryParam struParam;
             struParam.strChannelId = ChannelId;
             struParam.iRecordSource = RecordSource::Center;
             struParam.tBeginTime = tBegin;
             struParam.tEndTime = tEnd;
             pData->StartRecordQuery(struParam);
             return told(data);
         }},
        {"lock",
         [&](int64_t tBegin, int64_t tEnd)
         {
             RecordLockOperateParam struParam;
             struParam.listLockItems = {{"", ChannelId, tBegin, tEnd}};
             struParam.iOperation = RecordLockOperation::Lock;
             // Ok here only says that the request was taken on. A reversed range also gets Ok and
             // is then refused through the observer.
             return pLock->OperateRecordLock(struParam) == ResultCode::Ok && told(lock);
         }},
        {"lock query",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pLock->QueryRecordLocks({ChannelId, "ref", 1, "", tBegin, tEnd, 0});
             return told(lock);
         }},
        {"tag save",
         [&](int64_t tBegin, int64_t)
         {
             RecordTagInfo struTag;
             struTag.strChannelId = ChannelId;
             // Only the begin is used, so a reversed case is an ordinary single time here: the
             // case of a second reversed just saves a tag at T + 1.
             struTag.tTagTime = tBegin;
             struTag.iOperation = RecordTagOperation::Add;
             return pTag->OperateRecordTag(struTag) == ResultCode::Ok && told(tag);
         }},
        {"tag search",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pTag->SearchRecordTags({{ChannelId}, "", RecordSource::Center, tBegin, tEnd, "", 0});
             return told(tag);
         }},
        {"snapshot from the device",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pSnapshot->RecordSnapshot(Snapshot(RecordSource::Device, tBegin, tEnd), false);
             return told(snapshot);
         }},
        {"snapshot from central storage",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pSnapshot->RecordSnapshot(Snapshot(RecordSource::Center, tBegin, tEnd), false);
             return told(snapshot);
         },
         true},
        {"synopsis time sections",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pAbstract->QueryTimeSec({ChannelId, tBegin, tEnd});
             return told(abstract);
         }},
        {"synopsis summaries",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pAbstract->QuerySummaryInfo({ChannelId, tBegin, tEnd});
             return told(abstract);
         }},
        {"download by time",
         [&](int64_t tBegin, int64_t tEnd)
         {
             DownloadTimeParam struTime{tBegin, 0, tEnd, 0, 0, RecordSource::Device, {}};
             DownloadRecordParam struDownload;
             struDownload.strLocalPath = folder.Path("clip");
             // The returned sequence is the answer. The stop comes at once, so that the download
             // does not run on into the next case.
             const int32_t iSequence = pDownloads->StartDownloadParamByTime(ChannelId, &struTime, &struDownload);
             pDownloads->StopDownload(iSequence);
             return iSequence != ResultCode::Refused;
         }},
        {"download by time from central storage",
         [&](int64_t tBegin, int64_t tEnd)
         {
             DownloadTimeParam struTime{
                 tBegin, 0, tEnd, 0, 0, RecordSource::Center, {File(RecordSource::Center, tBegin, tEnd)}};
             DownloadRecordParam struDownload;
             struDownload.strLocalPath = folder.Path("clip");
             const int32_t iSequence = pDownloads->StartDownloadParamByTime(ChannelId, &struTime, &struDownload);
             pDownloads->StopDownload(iSequence);
             return iSequence != ResultCode::Refused;
         }},
        {"download by file",
         [&](int64_t tBegin, int64_t tEnd)
         {
             PlaybackFileParam struFile = FileParam(RecordSource::Device, tBegin, tEnd);
             DownloadRecordParam struDownload;
             struDownload.strLocalPath = folder.Path("clip");
             const int32_t iSequence = pDownloads->StartDownloadParamByFile(ChannelId, &struFile, &struDownload);
             pDownloads->StopDownload(iSequence);
             return iSequence != ResultCode::Refused;
         }},
        {"start by time",
         [&](int64_t tBegin, int64_t tEnd)
         {
             PlaybackByTimeParam struRequest;
             struRequest.iRecordSource = RecordSource::Center;
             struRequest.tPlayTime = tBegin;
             SetByTime(struRequest, MakeFileSet({{File(RecordSource::Center, tBegin, tEnd)}}));
             return startAnswers();
         }},
        {"start by file",
         [&](int64_t tBegin, int64_t tEnd)
         {
             pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, FileParam(RecordSource::Center, tBegin, tEnd));
             return startAnswers();
         }},
        {"cloud check",
         [&](int64_t tBegin, int64_t tEnd)
         {
             PlaybackFileParam struFile = FileParam(RecordSource::Cloud, tBegin, tEnd);
             // Playing from the file's end gives the largest begin offset that a file can have. A
             // reversed file comes down to the offsets 0 and 0, as the cases for CloudOffsetsOf
             // show, which is why this entry may still ask.
             struFile.tPlayTime = tEnd;
             pData->QueryOssFileExist(ChannelId, &struFile, 7);
             return told(data);
         },
         true},
    };

    for (const Operation& operation : operations)
    {
        const bool bSearch = std::string_view(operation.szName) == "search";
        for (const Case& c : Cases)
        {
            if (bSearch && c.tEnd == T + Millennium && !SearchesAThousandYears)
            {
                continue;
            }
            SCOPED_TRACE(std::string(operation.szName) + ", " + c.szName);
            // Clears what the case before left behind. TakeAsked goes first because the work that
            // it runs may itself convert times, which the next line then drops.
            TakeAsked();
            host.TakeTimesHandled();
            EXPECT_TRUE(operation.run(c.tBegin, c.tEnd));
            const Asked asked = TakeAsked();
            // Crossed extremes mean that no time was handled, so there is nothing to check.
            if (const auto handled = host.TakeTimesHandled(); handled.tLowest <= handled.tHighest)
            {
                EXPECT_GE(handled.tLowest, LowestHandled);
                EXPECT_LE(handled.tHighest, HighestHandled);
            }
            // Holds for the operations that mend as well: they may ask, but only over a range put
            // in order.
            EXPECT_EQ(asked.nReversed, 0);
            if (asked.nCalls > 0)
            {
                EXPECT_GE(asked.tLowest, std::string_view(operation.szName) == "cloud check" ? 0 : LowestSent);
                EXPECT_LE(asked.tHighest, HighestSent);
            }
            if (c.tBegin > c.tEnd && !operation.bMendsReversed && std::string_view(operation.szName) != "tag save")
            {
                EXPECT_EQ(asked.nCalls, 0);
            }
            // The longest search asks once for each three days that a recording can have.
            EXPECT_LE(asked.nCalls, (LatestRecordTime - EarliestRecordTime) / Chunk + 1);
            // 365,000 days in steps of three make 121,666 full steps and one of two days.
            if (bSearch && c.tEnd == T + Millennium)
            {
                EXPECT_EQ(asked.nCalls, 121'667); // As many as before the times were held.
            }
            // The open end Max is cut to LatestRecordTime, which leaves 30 days and so 10 calls of
            // three days.
            if (bSearch && c.tBegin == LatestRecordTime - 30 * Day)
            {
                // Held, the range reaches the last time that a recording can have, and no further.
                EXPECT_EQ(asked.nCalls, 30 * Day / Chunk);
                EXPECT_EQ(asked.tHighest, Utc(LatestRecordTime));
            }
        }
    }
}

// An open begin must not cost a search its results: the range is held at the earliest time and
// then walked chunk by chunk past the recording at T.
TEST_F(HostTimeTest, ASearchFromTheStartOfInt64FindsItsFilesFromEitherSource)
{
    for (const int32_t iSource : {RecordSource::Center, RecordSource::Device})
    {
        platform.Service<StandIn::CRecordings>().Add({ChannelId, iSource, Utc(T), Utc(T + 60), "a"});
    }
    const auto search = [this](int32_t iSource, int64_t tBegin, int64_t tEnd)
    {
        RecordQueryChannelsParam struParam;
        struParam.vecChannelIds = {ChannelId};
        struParam.iRecordSource = iSource;
        struParam.tBeginTime = tBegin;
        struParam.tEndTime = tEnd;
        pData->StartRecordQueryOfChannels(struParam);
        const Asked asked = TakeAsked();
        std::vector<RecordFileInfo> vecFiles;
        pData->GetRecordFiles(&vecFiles);
        const std::vector<IRecordDataObserver::Param> vecTold = data.Take();
        return std::tuple(asked.nCalls, vecFiles.size(), vecTold.empty() ? 1 : vecTold.front().iResult);
    };
    for (const int32_t iSource : {RecordSource::Center, RecordSource::Device})
    {
        SCOPED_TRACE(iSource);
        // Held, the range runs from 0 to T + Day, which is 1,709,708,400 seconds. Divided by the
        // 259,200 of a chunk and rounded up, that makes 6,597 calls.
        EXPECT_EQ(search(iSource, Min, T + Day), std::tuple((T + Day + Chunk - 1) / Chunk, 1U, ResultCode::Ok));
        EXPECT_EQ(search(iSource, Max, Min), std::tuple(0, 0U, ResultCode::Refused));
        // Wholly before the earliest time there can be no recording, so the search says so without
        // a call; the reversed range above is refused instead.
        EXPECT_EQ(search(iSource, Min, Min + 1), std::tuple(0, 0U, ResultCode::NoRecord));
        EXPECT_EQ(search(iSource, T, T + 1), std::tuple(1, 1U, ResultCode::Ok));
    }
}

TEST_F(HostTimeTest, ASearchOfAMomentIsRefusedWhereverItLiesAndOneWhollyOutsideFindsNothing)
{
    struct SearchCase
    {
        int64_t tBegin, tEnd;
        int32_t iResult;
        int64_t nCalls;
    };
    // A range wholly outside the bounds has nothing to find and gives NoRecord, while one that
    // touches a bound is held to a single moment and refused. So -10 to -2 gives NoRecord, but -5
    // to 0 becomes 0 to 0 and is Refused. From T to T + 1 the platform is asked and has no
    // recording.
    const SearchCase cases[] = {
        {Max, Max, ResultCode::Refused, 0},
        {Min, Min, ResultCode::Refused, 0},
        {OpenTime, OpenTime, ResultCode::Refused, 0},
        {T, T, ResultCode::Refused, 0},
        {Max, Max - 1, ResultCode::Refused, 0},
        {Max - 10, Max, ResultCode::NoRecord, 0},
        {Min, Min + 1, ResultCode::NoRecord, 0},
        {-10, -2, ResultCode::NoRecord, 0},
        {T, T + 1, ResultCode::NoRecord, 1},
        {-5, 0, ResultCode::Refused, 0},
        {LatestRecordTime, Max, ResultCode::Refused, 0}, // Both hold to a moment.
    };
    for (const SearchCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tBegin) + " " + std::to_string(c.tEnd));
        RecordQueryParam struParam;
        struParam.strChannelId = ChannelId;
        struParam.iRecordSource = RecordSource::Center;
        struParam.tBeginTime = c.tBegin;
        struParam.tEndTime = c.tEnd;
        pData->StartRecordQuery(struParam);
        EXPECT_EQ(TakeAsked().nCalls, c.nCalls);
        const std::vector<IRecordDataObserver::Param> vecTold = data.Take();
        ASSERT_FALSE(vecTold.empty());
        EXPECT_EQ(vecTold.front().iResult, c.iResult); // The channel's answer.
    }
}

// Goes through the features one after another, since they report a reversed range in different
// ways: by a code to the observer, by the stored result of the query, or by the return value. What
// was asked is looked at only once, at the end, and so covers them all.
TEST_F(HostTimeTest, AReversedRangeIsAnsweredAsEachHeaderSaysWithoutAsking)
{
    const auto result = [this](auto& observer)
    {
        RunAll();
        const auto vecTold = observer.Take();
        return vecTold.empty() ? 1 : vecTold.front().iResult;
    };
    RecordQueryParam struSearch;
    struSearch.strChannelId = ChannelId;
    struSearch.tBeginTime = T + 1;
    struSearch.tEndTime = T;
    pData->StartRecordQuery(struSearch);
    EXPECT_EQ(result(data), ResultCode::Refused);

    RecordLockOperateParam struLock;
    struLock.listLockItems = {{"", ChannelId, T + 1, T}};
    struLock.iOperation = RecordLockOperation::Lock;
    EXPECT_EQ(pLock->OperateRecordLock(struLock), ResultCode::Ok);
    EXPECT_EQ(result(lock), ResultCode::Refused);
    pLock->QueryRecordLocks({ChannelId, "ref", 1, "", T + 1, T, 0});
    RunAll();
    lock.Take();
    RecordLockGroupSet struLocks;
    EXPECT_TRUE(pLock->GetRecordLockGroups(&struLocks, ""));
    EXPECT_EQ(struLocks.vecLockGroups.at(0).iResult, ResultCode::LockQueryFailed);

    pTag->SearchRecordTags({{ChannelId}, "", RecordSource::Center, T + 1, T, "", 0});
    EXPECT_EQ(result(tag), ResultCode::TagQueryFailed);
    pAbstract->QueryTimeSec({ChannelId, T + 1, T});
    EXPECT_EQ(result(abstract), ResultCode::TimeSecQueryFailed);
    pAbstract->QuerySummaryInfo({ChannelId, T + 1, T});
    EXPECT_EQ(result(abstract), ResultCode::SummaryQueryFailed);
    pSnapshot->RecordSnapshot(Snapshot(RecordSource::Device, T + 1, T), false);
    EXPECT_EQ(result(snapshot), ResultCode::Refused);

    // A start refuses at once through its return value; the check after the loop makes sure that
    // no event follows.
    for (const int32_t iSource : {RecordSource::Device, RecordSource::Center})
    {
        pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, FileParam(iSource, T + 1, T));
        EXPECT_EQ(pPlayback->StartPlayback(), ResultCode::Refused) << iSource;
    }
    EXPECT_THAT(TakeParams(), IsEmpty());

    PlaybackFileParam struFile = FileParam(RecordSource::Cloud, T + 1, T);
    DownloadRecordParam struDownload;
    EXPECT_EQ(pDownloads->StartDownloadParamByFile(ChannelId, &struFile, &struDownload), NoDownload);
    EXPECT_EQ(TakeAsked().nCalls, 0);
}

TEST_F(HostTimeTest, ALockOrTagQueryReadsAsAllTimeOnlyWhenItIsOpen)
{
    // In UTC the earliest time a recording can have is 0, and (0, 0) asks the platform for all time.
    struDevice = StandIn::MakeDevice(DeviceId, StandIn::MakeTimeZone(0));
    host.SetDevice(struDevice);
    platform.Service<StandIn::CLocks>().Save({ChannelId, T, T + 60});
    platform.Service<StandIn::CTags>().Save({ChannelId, T});
    struct QueryCase
    {
        int64_t tBegin, tEnd;
        size_t nFound;
        int64_t nCalls;
    };
    // The lock covers T to T + 60 and the tag sits at T, so nFound fits both queries. The rows -5
    // to 0 and 0 to 0 are the delicate ones: held, both are the pair (0, 0), and if that pair
    // reached the platform as it is, the query would find everything in place of nothing. With
    // OpenTime at both ends the query does mean all time and finds them.
    const QueryCase cases[] = {
        {-10, -2, 0, 0},
        {Min, Min + 1, 0, 0},
        {Min, -2, 0, 0},
        {-5, 0, 0, 1},
        {0, 0, 0, 1},
        {T, T + 60, 1, 1},
        {T + 61, T + 100, 0, 1},
        {OpenTime, OpenTime, 1, 1},
        {Min, T, 1, 1},
        {Min, Max, 1, 1},
        // A moment is a range of a lock or tag query: one outside the bounds finds nothing without asking.
        {Max, Max, 0, 0},
        {Min, Min, 0, 0},
        {T, T, 1, 1},
    };
    for (const QueryCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tBegin) + " " + std::to_string(c.tEnd));
        TakeAsked();
        pLock->QueryRecordLocks({ChannelId, "ref", 1, "", c.tBegin, c.tEnd, 0});
        EXPECT_EQ(TakeAsked().nCalls, c.nCalls);
        lock.Take();
        RecordLockGroupSet struLocks;
        ASSERT_TRUE(pLock->GetRecordLockGroups(&struLocks, ""));
        ASSERT_EQ(struLocks.vecLockGroups.size(), 1U);
        EXPECT_EQ(struLocks.vecLockGroups[0].vecLockInfos.size(), c.nFound);
        // NoLock is expected whether the platform was asked and had none or was not asked at all.
        // A reversed range would give LockQueryFailed instead.
        EXPECT_EQ(struLocks.vecLockGroups[0].iResult, c.nFound > 0 ? ResultCode::Ok : ResultCode::NoLock);

        pTag->SearchRecordTags({{ChannelId}, "", RecordSource::Center, c.tBegin, c.tEnd, "", 0});
        EXPECT_EQ(TakeAsked().nCalls, c.nCalls);
        tag.Take();
        RecordTagGroups struTags;
        ASSERT_TRUE(pTag->GetRecordTagGroups("", struTags));
        ASSERT_EQ(struTags.vecRecordTagGroups.size(), 1U);
        EXPECT_EQ(struTags.vecRecordTagGroups[0].vecRecordTags.size(), c.nFound);
        EXPECT_EQ(struTags.vecRecordTagGroups[0].iResult, c.nFound > 0 ? ResultCode::Ok : ResultCode::NoTag);
    }
}

// Daylight saving is judged at the range's begin, after it is held. T and the earliest time, where
// the ranges from Min begin, both lie outside summer time, so only the last range, which begins a
// day into it, gives 1.
TEST_F(HostTimeTest, AStartJudgesDaylightSavingAtAHeldTime)
{
    constexpr int64_t Summer = 1'711'846'800; ///< 2024-03-31 01:00:00 UTC
    // Summer time begins at Summer and lasts 210 days, in a zone one hour ahead of UTC, so T lies
    // before it.
    struDevice.struTimeZone = StandIn::MakeTimeZone(60, Summer, Summer + 210 * Day);
    host.SetDevice(struDevice);
    host.SetTimeZone(struDevice.struTimeZone);
    const std::pair<int64_t, int64_t> ranges[] = {{Min, T}, {T, Max}, {Min, Max}, {Summer + Day, Summer + 2 * Day}};
    for (const auto& [tBegin, tEnd] : ranges)
    {
        SCOPED_TRACE(std::to_string(tBegin) + " " + std::to_string(tEnd));
        host.TakeTimesHandled();
        pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, FileParam(RecordSource::Center, tBegin, tEnd));
        EXPECT_EQ(pPlayback->StartPlayback(), ResultCode::Ok);
        RunAll();
        // Read before UpdateDstFlag, so the bounds below apply to what the start itself converted.
        const auto handled = host.TakeTimesHandled();
        // Stricter than the main test: here the host may see no time outside the bounds at all,
        // without the two days of slack.
        EXPECT_GE(handled.tLowest, EarliestRecordTime);
        EXPECT_LE(handled.tHighest, LatestRecordTime);
        pPlayback->UpdateDstFlag();
        EXPECT_EQ(pPlayback->IsDst(), tBegin == Summer + Day ? 1 : 0);
        pPlayback->StopPlayback();
        RunAll();
        recorder.Take();
    }
}

TEST_F(HostTimeTest, ACentralStorageSnapshotMendsASpanThatIsReversedAsGivenOrInUtc)
{
    struct SpanCase
    {
        int64_t tSetBegin, tSetEnd, tFileBegin, tFileEnd;
        int64_t tAskedBegin, tAskedEnd; ///< On the timeline.
    };
    constexpr int64_t L = LatestRecordTime;
    // The span asked for begins at the later of the two begins, the set's and the file's. In the
    // second row that is T + 100, but the file ends at T + 50, so the end is moved to a day less
    // one second after the begin. In the fourth row the begin is also held to L. Equal ends, as in
    // the third row, are not reversed and stay as they are.
    const SpanCase cases[] = {
        {T, T + 100, T + 10, T + 50, T + 10, T + 50},
        {T + 100, T + 200, T + 10, T + 50, T + 100, T + 100 + 86'399},
        {T, T, T, T, T, T},
        {L + 100, L + 200, L + 10, L + 50, L, L + 86'399},
        {L - 100, Max, L - 50, Max, L - 50, L},
    };
    for (const SpanCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tSetBegin) + " " + std::to_string(c.tFileBegin));
        std::optional<std::pair<int64_t, int64_t>> asked;
        platform.OnNextCall("ZORVA_PlaybackSnapshotByFile",
                            [&](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                            {
                                asked = RangeOf<PlaybackByFileStartRecord>(call);
                                return proceed();
                            });
        RecordSnapshotParam struParam = Snapshot(RecordSource::Center, c.tSetBegin, c.tSetEnd);
        struParam.struRecordFileSet.vecAllRecordFiles[0].vecVeskRecFiles = {
            File(RecordSource::Center, c.tFileBegin, c.tFileEnd)};
        pSnapshot->RecordSnapshot(struParam, false);
        RunAll();
        EXPECT_EQ(snapshot.Take().size(), 1U);
        EXPECT_EQ(asked, std::pair(Utc(c.tAskedBegin), Utc(c.tAskedEnd)));
    }
}

TEST_F(HostTimeTest, TimesThatThePlatformGivesBackAtTheEndsOfInt64AreHeldBeforeTheyAreConverted)
{
    const auto answer = [this](const char* szFunction, int64_t tBegin, int64_t tEnd)
    {
        // Answers in the platform's place: proceed is not called, and the single entry is written
        // straight into the answer, argument 2. The times are captured by copy because the handler
        // runs after this lambda has returned.
        platform.OnNextCall(szFunction,
                            [=](const StandIn::CCall& call, const StandIn::CPlatform::Proceed&)
                            {
                                auto& struAnswer = *call.Pointer<RecordAnswer*>(2);
                                struAnswer.struHeader.iEntryCount = 1;
                                struAnswer.struEntries[0].iRecordSource = RecordSource::Center;
                                struAnswer.struEntries[0].tBeginTime = tBegin;
                                struAnswer.struEntries[0].tEndTime = tEnd;
                                std::strcpy(struAnswer.struEntries[0].szDeviceId, DeviceId);
                                return 0;
                            });
    };
    const auto found = [this]
    {
        RunAll();
        EXPECT_FALSE(data.Take().empty());
        pData->SetRecordFilterAlarmTypes({}); // Alarm records reach the lookups through a filter.
        std::vector<RecordFileInfo> vecFiles;
        EXPECT_TRUE(pData->GetRecordFiles(&vecFiles));
        // One entry was answered, so any other number of files gives the pair (0, 0) in place of a
        // file's times.
        return vecFiles.size() == 1 ? std::pair(vecFiles[0].tBeginTime, vecFiles[0].tEndTime)
                                    : std::pair<int64_t, int64_t>();
    };
    const std::pair<int64_t, int64_t> extremes[] = {{Min, Max}, {Max, Min}, {Min, Min}, {Max, Max}};
    for (const auto& [tBegin, tEnd] : extremes)
    {
        SCOPED_TRACE(std::to_string(tBegin) + " " + std::to_string(tEnd));
        // Each end is converted by itself, so a reversed answer stays reversed; it is held but not
        // mended.
        const auto held = std::pair(ToTimeline(tBegin, struDevice), ToTimeline(tEnd, struDevice));
        // With Utc(0) at -ZoneSeconds, the low value comes to ZoneSeconds - Day: the earliest time
        // less a day, moved into the zone. The high value is the latest time plus a day, moved
        // likewise.
        EXPECT_EQ(held.first, tBegin < 0 ? Utc(0) - Day + 2 * ZoneSeconds : LatestRecordTime + Day + ZoneSeconds);

        answer("ZORVA_QueryAlarmRecord", tBegin, tEnd);
        pData->QueryAlarmRecords(ChannelId);
        EXPECT_EQ(found(), held);

        answer("ZORVA_QueryRecord", tBegin, tEnd);
        RecordQueryParam struParam;
        struParam.strChannelId = ChannelId;
        struParam.iRecordSource = RecordSource::Center;
        // One day fits in a single chunk, so the search makes one call and the prepared answer
        // serves it.
        struParam.tBeginTime = T;
        struParam.tEndTime = T + Day;
        pData->StartRecordQuery(struParam);
        EXPECT_EQ(found(), held);
    }
}

// Compares the conversions with the host's own in zones from 12 hours behind UTC to 14 ahead, and
// in one with summer time. Within the bounds they must agree and convert back to the same time;
// beyond them they must give the result for the nearest bound.
TEST(HostTimeConversionTest, EveryZoneConvertsAsTheHostDoesWithinTheBoundsAndHoldsTimesBeyondThem)
{
    constexpr int64_t Summer = 1'711'846'800; ///< 2024-03-31 01:00:00 UTC
    const Dorvik::MultiTimeZoneInfo zones[] = {StandIn::MakeTimeZone(-12 * 60), StandIn::MakeTimeZone(0),
                                               StandIn::MakeTimeZone(8 * 60), StandIn::MakeTimeZone(14 * 60),
                                               StandIn::MakeTimeZone(60, Summer, Summer + 210 * Day)};
    for (const Dorvik::MultiTimeZoneInfo& struZone : zones)
    {
        SCOPED_TRACE(struZone.iOffsetSeconds);
        const Dorvik::Device_Info struDevice = StandIn::MakeDevice("dev", struZone);
        for (const int64_t tTime : {EarliestRecordTime, Day, T, Summer + Day, LatestRecordTime})
        {
            EXPECT_EQ(ToUtc(tTime, struDevice), Common::TimelineToUtcTime(tTime, struDevice));
            EXPECT_EQ(ToTimeline(Common::TimelineToUtcTime(tTime, struDevice), struDevice), tTime);
        }
        EXPECT_EQ(ToUtc(Min, struDevice), ToUtc(EarliestRecordTime, struDevice));
        EXPECT_EQ(ToUtc(-1, struDevice), ToUtc(EarliestRecordTime, struDevice));
        EXPECT_EQ(ToUtc(Max, struDevice), ToUtc(LatestRecordTime, struDevice));
        // The way back allows a day more on each side, because a valid time can lie outside the
        // bounds once it is in UTC. In the zone 14 hours ahead, 0 on the timeline is -50,400 in
        // UTC; held at 0, it would not convert back to 0.
        EXPECT_EQ(ToTimeline(Min, struDevice), ToTimeline(EarliestRecordTime - Day, struDevice));
        EXPECT_EQ(ToTimeline(Max, struDevice), ToTimeline(LatestRecordTime + Day, struDevice));
        EXPECT_FALSE(ToUtcRange(T + 1, T, struDevice));
        EXPECT_FALSE(ToUtcRange(Max, Min, struDevice));
        // A moment passes as a range here, although a record search refuses one.
        ASSERT_TRUE(ToUtcRange(T, T, struDevice));
        EXPECT_EQ(ToUtcRange(Min, Max, struDevice)->tEndTime, ToUtc(LatestRecordTime, struDevice));
    }
}

TEST(HostTimeConversionTest, ACloudFilesPlayTimeIsHeldWithinTheFile)
{
    struct CloudCase
    {
        int64_t tBegin, tEnd, tPlay;
        int64_t tOffsetBegin, tOffsetEnd;
    };
    // The end offset is the file's length, and the begin offset is the play time held between the
    // file's ends, counted from its begin. For a file from 100 to 200, playing at 150 gives 50 and
    // 100, at 300 gives 100 and 100, and at 50 gives 0 and 100. A reversed file gives 0 and 0. Min
    // to Max is first held to the bounds, so its length is LatestRecordTime.
    const CloudCase cases[] = {
        {100, 200, 0, 0, 100},
        {100, 200, 150, 50, 100},
        {100, 200, 300, 100, 100},
        {100, 200, 50, 0, 100},
        {T, T, T + 1, 0, 0},
        {T + 10, T, T + 5, 0, 0},
        {Min, Max, 0, 0, LatestRecordTime},
        {Min, Max, Max, LatestRecordTime, LatestRecordTime},
    };
    for (const CloudCase& c : cases)
    {
        PlaybackFileParam struFile;
        struFile.tBeginTime = c.tBegin;
        struFile.tEndTime = c.tEnd;
        struFile.tPlayTime = c.tPlay;
        const CloudOffsets struOffsets = CloudOffsetsOf(struFile);
        EXPECT_EQ(std::pair(struOffsets.tBegin, struOffsets.tEnd), std::pair(c.tOffsetBegin, c.tOffsetEnd))
            << c.tBegin << " " << c.tEnd << " " << c.tPlay;
    }
}

} // namespace Kelvane::Testing
