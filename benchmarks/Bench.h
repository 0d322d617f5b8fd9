#pragma once

// What every benchmark file uses. A comparison is two ordinary benchmarks and one line:
//
//     BENCHMARK(Ours);
//     BENCHMARK(Baseline);
//     const Comparison oursVsBaseline("ours_vs_baseline", "Ours", "Baseline");

#include <Kelvane/Plugin.h>
#include <StandIn/PluginLibrary.h>
#include <StandIn/World.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Kelvane::Bench
{

/// Has the run end with a line "<name> <ratio>": one benchmark's median CPU time over another's, or their medians of
/// a counter. A benchmark with an argument is named "Search/64".
struct Comparison
{
    Comparison(std::string strName, std::string strMeasured, std::string strBaseline, std::string strCounter = {});
};

/// The loaded library in a world that is stepped by hand, so that all its work counts as the benchmark's CPU time.
/// No call and no log line is kept.
struct LoadedPlugin
{
    LoadedPlugin();

    StandIn::CPluginLibrary library;
    StandIn::World world{StandIn::Mode::Stepped};
    std::unique_ptr<VeskPluginAPI::IClientLogicalPluginAPI> pPlugin;
    IPlaybackManagerEx* pManager;
};

/// Times `run` and not `prepare`, which goes before each run. A first round warms up.
void Measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& run);

/// Ends the program when a benchmark has not done the work that it claims to measure.
void Require(bool bHolds, const char* szWhat);

/// The most bytes that this thread has added to the heap at any moment of `run`.
int64_t PeakHeapOf(const std::function<void()>& run);

} // namespace Kelvane::Bench
