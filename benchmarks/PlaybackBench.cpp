// Handing a search result to a playback, which copies and merges it on the host's thread.

#include "Bench.h"

#include <Kelvane/IPlayback.h>

namespace Kelvane::Bench
{
namespace
{

constexpr int64_t FileSeconds = 100;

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

BENCHMARK(SetRecordFileSet)->Arg(25'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);

const Comparison fileSet100kVs25k("file_set_100k_vs_25k", "SetRecordFileSet/100000", "SetRecordFileSet/25000");

} // namespace
} // namespace Kelvane::Bench
