// What a playback costs the host's thread: taking a search result, and being told of every frame.

#include "Bench.h"

#include <Common/MessageLoop.h>
#include <Common/Task.h>
#include <Kelvane/IPlayback.h>
#include <StandIn/Streams.h>

namespace Kelvane::Bench
{
namespace
{

constexpr int64_t FileSeconds = 100;
constexpr int32_t FramesPerRun = 100;

/// Files that touch but do not merge, whose names are in another order than their times.
RecordFileSet MakeFileSet(int64_t nFiles)
{
    RecordFileSet struSet;
    std::vector<RecordFileInfo>& vecFiles = struSet.vecAllRecordFiles.emplace_back().vecVeskRecFiles;
    for (int64_t i = 1; i <= nFiles; ++i)
    {
        RecordFileInfo& struFile = vecFiles.emplace_back();
        struFile.tBeginTime = i * FileSeconds;
        struFile.tEndTime = struFile.tBeginTime + FileSeconds;
        struFile.strFileName = "central-storage-" + std::to_string(i);
    }
    return struSet;
}

void SetRecordFileSet(benchmark::State& state)
{
    const LoadedPlugin plugin;
    const RecordFileSet struSet = MakeFileSet(state.range(0));
    IPlayback* pPlayback = plugin.pManager->CreatePlayback(StandIn::SdkHandle);
    Measure(
        state, [&] { pPlayback->SetRecordFileSet({}); }, [&] { pPlayback->SetRecordFileSet(struSet); });

    uint32_t iFileKey = 0;
    std::string strFileName;
    const uint32_t iLast =
        pPlayback->GetPlaybackIndexByTime(state.range(0) * FileSeconds, false, &iFileKey, &strFileName);
    Require(iLast == state.range(0) - 1, "every file is a range");
    plugin.pManager->DestroyPlayback(pPlayback);
}

/// The floor of `SetRecordFileSet`: a plain copy of the same set, and its free.
void CopyRecordFileSet(benchmark::State& state)
{
    const RecordFileSet struSet = MakeFileSet(state.range(0));
    size_t nCopied = 0;
    Measure(
        state, [] {},
        [&]
        {
            const RecordFileSet struCopy = struSet;
            nCopied = struCopy.vecAllRecordFiles.front().vecVeskRecFiles.size();
            benchmark::DoNotOptimize(nCopied);
        });
    Require(nCopied == static_cast<size_t>(state.range(0)), "every file copied");
}

class CFrameCounter final : public IPlaybackObserver
{
public:
    void Notify(const Param& struParam) override { iFrames += struParam.iEvent == PlaybackEvent::FrameInfo ? 1 : 0; }

    int32_t iFrames = 0;
};

/// Times a run of frames from `send` until the loop has handed them to the counter.
template <class TSend>
void MeasureFrames(benchmark::State& state, StandIn::CWorkQueue& loop, CFrameCounter& counter, TSend send)
{
    const auto run = [&]
    {
        for (int32_t i = 0; i < FramesPerRun; ++i)
        {
            send();
            loop.RunOne();
        }
    };
    Measure(
        state, [&] { counter.iFrames = 0; }, run);
    Require(counter.iFrames == FramesPerRun, "every frame at the observer");
}

PlaybackCallbacks StartStream(StandIn::World& world, IPlayback& playback)
{
    PlaybackByTimeParam struRequest;
    struRequest.iRecordSource = RecordSource::Center;
    struRequest.tPlayTime = FileSeconds;
    playback.SetStreamParamByTime("10004711$1$0$0", 0, struRequest);
    playback.SetRecordFileSet(MakeFileSet(1));
    playback.StartPlayback();
    world.runtime.RunUntilIdle();

    const auto optStream = world.platform.Service<StandIn::CStreams>().Find(playback.GetObjectId());
    Require(optStream.has_value(), "the stream to start");
    return optStream->struCallbacks;
}

void NotifyFrames(benchmark::State& state)
{
    LoadedPlugin plugin;
    CFrameCounter counter;
    IPlayback* pPlayback = plugin.pManager->CreatePlayback(StandIn::SdkHandle);
    pPlayback->RegisterObserver(&counter);
    const PlaybackCallbacks struCallbacks = StartStream(plugin.world, *pPlayback);
    MeasureFrames(state, plugin.world.host.Loop(), counter,
                  [&] { struCallbacks.pfnFrameInfo(0, 1, 2, 3, 4, 5, 0, 0, 0, struCallbacks.pFrameInfoUser); });
    plugin.pManager->DestroyPlayback(pPlayback);
}

/// The least that carries a notification through the loop: no live object, no list of observers and no lock.
class CFrameTask final : public Common::CTask
{
public:
    explicit CFrameTask(IPlaybackObserver& observer) : m_observer(observer)
    {
        m_struParam.iEvent = PlaybackEvent::FrameInfo;
    }

    void Run() override { m_observer.Notify(m_struParam); }

private:
    IPlaybackObserver& m_observer;
    IPlaybackObserver::Param m_struParam;
};

void PostFrames(benchmark::State& state)
{
    LoadedPlugin plugin;
    CFrameCounter counter;
    MeasureFrames(state, plugin.world.host.Loop(), counter,
                  [&] { Common::CMessageLoopForUI::GetInstance()->PostTask(new CFrameTask(counter)); });
}

BENCHMARK(SetRecordFileSet)->Arg(25'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyRecordFileSet)->Arg(25'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(NotifyFrames)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PostFrames)->Iterations(2000)->Unit(benchmark::kMicrosecond);

const Comparison recordList100kVs25k("record_list_100k_vs_25k", "SetRecordFileSet/100000", "SetRecordFileSet/25000");
const Comparison recordListVsCopy("record_list_vs_copy", "SetRecordFileSet/100000", "CopyRecordFileSet/100000");
const Comparison copy100kVs25k("copy_100k_vs_25k", "CopyRecordFileSet/100000", "CopyRecordFileSet/25000");
const Comparison notifyVsPost("notify_vs_post", "NotifyFrames", "PostFrames");

} // namespace
} // namespace Kelvane::Bench
