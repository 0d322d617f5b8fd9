// A record search should cost little more than reading its answer.

#include "Bench.h"

#include <Common/DeviceData.h>
#include <Kelvane/IRecordData.h>
#include <StandIn/Recordings.h>
#include <ZORVA/RecordQuery.h>

#include <boost/icl/interval_set.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <random>

namespace Kelvane::Bench
{
namespace
{

constexpr char DeviceId[] = "10004711";
constexpr int64_t ManyChannels = 64;
constexpr int32_t RecordsPerChannel = 5000;
constexpr int64_t RecordSeconds = 48;
constexpr int32_t RecordsPerSegment = 12;
constexpr int64_t ZoneSeconds = 8 * 3600;
constexpr int64_t BeginTime = 1'709'251'200;
constexpr int64_t EndTime = BeginTime + RecordsPerChannel * RecordSeconds; // Within one chunk.

size_t CountRecords(const RecordFileSet& struSet)
{
    size_t nRecords = 0;
    for (const ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        nRecords += struChannel.vecVeskRecFiles.size();
    }
    return nRecords;
}

/// A record data object, and a platform whose channels are full of recordings.
class CSearchScene final : private IRecordDataObserver
{
public:
    explicit CSearchScene(int64_t nChannels)
    {
        m_plugin.world.host.SetDevice(m_struDevice);
        for (int64_t nChannel = 0; nChannel < nChannels; ++nChannel)
        {
            m_vecChannelIds.push_back(DeviceId + ("$1$0$" + std::to_string(1000 + nChannel)));
            Record(m_vecChannelIds.back(), RecordSource::Center, 0);
        }
        Renew();
    }

    ~CSearchScene() { m_plugin.pManager->DestroyRecordData(m_pData); }

    IRecordData& Data() { return *m_pData; }

    /// Replaces the object with one that has no result.
    void Renew()
    {
        m_plugin.pManager->DestroyRecordData(m_pData);
        m_pData = m_plugin.pManager->CreateRecordData(StandIn::SdkHandle);
        m_pData->RegisterObserver(this);
    }

    void Search()
    {
        m_pData->StartRecordQueryOfChannels(
            {m_vecChannelIds, RecordSource::Center, 0, StreamType::Any, BeginTime, EndTime});
        RunUntil(RecordDataKind::AllAnswered);
    }

    /// Of these records of the first channel, half replace one of central storage and half are new.
    void RecordOnDevice() { Record(m_vecChannelIds.front(), RecordSource::Device, 1); }

    void SearchDevice(bool bMerge)
    {
        RecordQueryParam struParam{
            m_vecChannelIds.front(), "", RecordSource::Device, 0, StreamType::Any, BeginTime, EndTime};
        struParam.bMerge = bMerge ? 1 : 0;
        m_pData->StartRecordQuery(struParam);
        RunUntil(bMerge ? RecordDataKind::Merged : RecordDataKind::AllAnswered);
    }

    RecordFileSet Result()
    {
        RecordFileSet struSet;
        m_pData->GetRecordChannelFiles(&struSet, "");
        return struSet;
    }

    /// The least that a search must do: fetch each page, and convert each entry once into a record that is kept.
    void FetchAndConvert(RecordFileSet& struSet) const
    {
        for (const std::string& strChannelId : m_vecChannelIds)
        {
            std::vector<RecordFileInfo>& vecFiles = struSet.vecAllRecordFiles.emplace_back().vecVeskRecFiles;
            vecFiles.reserve(RecordsPerChannel);
            RecordQueryRecord struQuery{};
            strChannelId.copy(struQuery.szChannelId, sizeof(struQuery.szChannelId) - 1);
            struQuery.iRecordSource = RecordSource::Center;
            struQuery.tBeginTime = BeginTime - ZoneSeconds;
            struQuery.tEndTime = EndTime - ZoneSeconds;
            while (++struQuery.iPageNumber <= RecordsPerChannel / RecordAnswerPage::Capacity)
            {
                const auto pPage = std::make_unique<RecordAnswerPage>();
                ZORVA_QueryRecord(StandIn::SdkHandle, &struQuery, pPage.get(), sizeof(*pPage));
                for (int32_t i = 0; i < pPage->struHeader.iEntryCount; ++i)
                {
                    Convert(pPage->struEntries[i], strChannelId, vecFiles.emplace_back());
                }
            }
        }
    }

private:
    void Notify(const Param& struParam) override { m_iLastKind = struParam.iKind; }

    void RunUntil(int32_t iKind)
    {
        m_iLastKind = -1;
        m_plugin.world.runtime.RunUntilIdle();
        Require(m_iLastKind == iKind, "the search to end");
    }

    /// Records of two stream types in turn, with a gap after each dozen. Those of the sub stream begin late.
    void Record(const std::string& strChannelId, int32_t iRecordSource, int64_t nLateSeconds)
    {
        auto& store = m_plugin.world.platform.Service<StandIn::CRecordings>();
        for (int32_t i = 0; i < RecordsPerChannel; ++i)
        {
            const bool bSub = i % 2 != 0;
            const int64_t tBegin = BeginTime - ZoneSeconds + i * RecordSeconds + (bSub ? nLateSeconds : 0);
            const int64_t tEnd = tBegin + RecordSeconds - ((i + 1) % RecordsPerSegment == 0 ? 20 : 1);
            const std::string strName =
                strChannelId + "_" + std::to_string(tBegin) + "_" + std::to_string(iRecordSource) + ".rec";
            store.Add({strChannelId, iRecordSource, tBegin, tEnd, strName, i, bSub ? StreamType::Sub : StreamType::Main,
                       1, "/storage/pool07/volume0012/2024/03/01/" + strName, "6f1c2a9e-52d7-4b0e-9a43-0c8d5e7b31f2"});
        }
    }

    void Convert(const RecordAnswerEntry& struEntry, const std::string& strChannelId, RecordFileInfo& struFile) const
    {
        struFile.iRecordSource = struEntry.iRecordSource;
        struFile.iRecordType = struEntry.iRecordType;
        struFile.tBeginTime = Common::UtcTimeToTimeline(struEntry.tBeginTime, m_struDevice);
        struFile.tEndTime = Common::UtcTimeToTimeline(struEntry.tEndTime, m_struDevice);
        struFile.strText1 = struEntry.szText1;
        struFile.nNumber1 = struEntry.nNumber1;
        struFile.iStreamType = struEntry.iStreamType;
        struFile.nNumber2 = struEntry.nNumber2;
        struFile.strFileName = struEntry.szFileName;
        struFile.strText2 = struEntry.szText2;
        struFile.iFileKey = struEntry.iFileKey;
        struFile.strChannelId = strChannelId;
        struFile.bFlag1 = struEntry.bFlag1;
        struFile.bFlag2 = struEntry.bFlag2;
        struFile.bFlag3 = struEntry.bFlag3;
    }

    LoadedPlugin m_plugin;
    const Dorvik::Device_Info m_struDevice = StandIn::MakeDevice(DeviceId, StandIn::MakeTimeZone(ZoneSeconds / 60));
    std::vector<std::string> m_vecChannelIds;
    IRecordData* m_pData = nullptr;
    int32_t m_iLastKind = -1;
};

void RequireRecords(const RecordFileSet& struSet, int64_t nRecords)
{
    Require(CountRecords(struSet) == static_cast<size_t>(nRecords), "another number of records");
}

void Search(benchmark::State& state)
{
    CSearchScene scene(state.range(0));
    state.counters["heap"] = static_cast<double>(PeakHeapOf([&] { scene.Search(); }));
    Measure(
        state, [&] { scene.Renew(); }, [&] { scene.Search(); });
    RequireRecords(scene.Result(), state.range(0) * RecordsPerChannel);
}

void Floor(benchmark::State& state)
{
    const CSearchScene scene(ManyChannels);
    RecordFileSet struKept;
    Measure(
        state, [&] { struKept.Clear(); }, [&] { scene.FetchAndConvert(struKept); });
    RequireRecords(struKept, ManyChannels * RecordsPerChannel);
}

void Copy(benchmark::State& state)
{
    CSearchScene scene(ManyChannels);
    scene.Search();
    const RecordFileSet struResult = scene.Result();
    RecordFileSet struCopy;
    state.counters["heap"] = static_cast<double>(PeakHeapOf([&] { struCopy = struResult; }));
    Measure(
        state, [&] { struCopy.Clear(); }, [&] { struCopy = struResult; });
}

void Refilter(benchmark::State& state)
{
    CSearchScene scene(ManyChannels);
    scene.Search();
    Measure(
        state, [&] { scene.Data().SetRecordTypeFilter(&RecordTypeFilter::None); },
        [&] { scene.Data().SetRecordTypeFilter(&RecordTypeFilter::WithoutSub); });
    RequireRecords(scene.Result(), ManyChannels * RecordsPerChannel / 2);
}

void Merge(benchmark::State& state)
{
    CSearchScene scene(1);
    scene.RecordOnDevice();
    Measure(
        state, [&] { scene.Search(); }, [&] { scene.SearchDevice(true); });
    RequireRecords(scene.Result(), RecordsPerChannel * 3 / 2);
}

/// The query of `Merge`, filed as a new result. A search of central storage would add the cost of its pages.
void File(benchmark::State& state)
{
    CSearchScene scene(1);
    scene.RecordOnDevice();
    Measure(
        state, [&] { scene.Renew(); }, [&] { scene.SearchDevice(false); });
    RequireRecords(scene.Result(), RecordsPerChannel);
}

/// Times `findNext(time, segment)` at random times. The first call, which may prepare the lookup, is not timed.
template <class TFindNext>
void MeasureNextSegment(benchmark::State& state, TFindNext findNext)
{
    RecordedSegment segment;
    Require(findNext(BeginTime, segment) && segment.first == BeginTime + RecordsPerSegment * RecordSeconds,
            "the second segment");
    std::minstd_rand random;
    for ([[maybe_unused]] const auto iteration : state)
    {
        benchmark::DoNotOptimize(findNext(BeginTime + static_cast<int64_t>(random()) % (EndTime - BeginTime), segment));
        benchmark::DoNotOptimize(segment);
    }
}

void NextSegment(benchmark::State& state)
{
    CSearchScene scene(ManyChannels);
    scene.Search();
    MeasureNextSegment(state, [&](int64_t tTime, RecordedSegment& segment)
                       { return scene.Data().GetNextSegment(tTime, &segment); });
}

void NextInterval(benchmark::State& state)
{
    using Intervals = boost::icl::interval_set<int64_t>;
    CSearchScene scene(1); // Every channel has the same segments.
    scene.Search();
    const RecordFileSet struResult = scene.Result();
    Intervals intervals;
    for (const RecordFileInfo& struFile : struResult.vecAllRecordFiles.front().vecVeskRecFiles)
    {
        intervals.add(Intervals::interval_type::closed(struFile.tBeginTime, struFile.tEndTime));
    }
    boost::shared_mutex mutex;
    MeasureNextSegment(state,
                       [&](int64_t tTime, RecordedSegment& segment)
                       {
                           const boost::shared_lock<boost::shared_mutex> lock(mutex);
                           const auto it = intervals.upper_bound(Intervals::interval_type::closed(tTime, tTime));
                           if (it == intervals.end())
                           {
                               return false;
                           }
                           segment = {boost::icl::first(*it), boost::icl::last(*it)};
                           return true;
                       });
}

// The numbers of iterations are fixed, because finding them would build each scene many times over.
BENCHMARK(Search)->Arg(16)->Arg(ManyChannels)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Copy)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Refilter)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Merge)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(File)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(NextSegment)->Iterations(1'000'000);
BENCHMARK(NextInterval)->Iterations(1'000'000);

const Comparison searchVsFloor("search_vs_floor", "Search/64", "Floor");
const Comparison search64Vs16("search_64_vs_16", "Search/64", "Search/16");
const Comparison searchMemoryVsCopy("search_memory_vs_copy", "Search/64", "Copy", "heap");
const Comparison refilterVsCopy("refilter_vs_copy", "Refilter", "Copy");
const Comparison mergeVsFile("merge_vs_file", "Merge", "File");
const Comparison segmentVsIcl("segment_vs_icl", "NextSegment", "NextInterval");

} // namespace
} // namespace Kelvane::Bench
