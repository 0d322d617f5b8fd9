#include "Bench.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace Kelvane::Bench
{
namespace
{

struct Ratio
{
    std::string strName;
    std::string strMeasured;
    std::string strBaseline;
    std::string strCounter;
};

std::vector<Ratio>& Ratios()
{
    static std::vector<Ratio> vecRatios;
    return vecRatios;
}

/// Shows and keeps the median of each benchmark.
class CMedianReporter final : public benchmark::ConsoleReporter
{
public:
    CMedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& vecRuns) override
    {
        for (const Run& run : vecRuns)
        {
            if (run.aggregate_name == "median")
            {
                const benchmark::BenchmarkName& name = run.run_name;
                m_mapMedians[name.function_name + (name.args.empty() ? "" : "/" + name.args)] = run;
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    /// False when a benchmark that a comparison names has not run.
    bool PrintRatios() const
    {
        bool bComplete = true;
        for (const auto& [strName, strMeasured, strBaseline, strCounter] : Ratios())
        {
            if (m_mapMedians.count(strMeasured) == 0 || m_mapMedians.count(strBaseline) == 0)
            {
                bComplete = false;
                continue;
            }
            std::printf("%s %.2f\n", strName.c_str(),
                        Median(strMeasured, strCounter) / Median(strBaseline, strCounter));
        }
        return bComplete;
    }

private:
    double Median(const std::string& strBenchmark, const std::string& strCounter) const
    {
        const Run& run = m_mapMedians.at(strBenchmark);
        return strCounter.empty() ? run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit)
                                  : run.counters.at(strCounter).value;
    }

    std::map<std::string, Run> m_mapMedians;
};

} // namespace

Comparison::Comparison(std::string strName, std::string strMeasured, std::string strBaseline, std::string strCounter)
{
    Ratios().push_back({std::move(strName), std::move(strMeasured), std::move(strBaseline), std::move(strCounter)});
}

LoadedPlugin::LoadedPlugin()
    : library(KELVANE_LIBRARY),
      pPlugin(dynamic_cast<VeskPluginAPI::IClientLogicalPluginAPI*>(library.Find<PluginEntry>(PluginEntryName)())),
      pManager(dynamic_cast<IPlaybackManagerEx*>(pPlugin->GetResourceManager()))
{
    world.runtime.KeepLog(false);
    world.platform.KeepCalls(false);
    world.host.LendManagers(*pPlugin);
}

void Measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& run)
{
    prepare();
    run();
    for ([[maybe_unused]] const auto iteration : state)
    {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        run();
    }
}

void Require(bool bHolds, const char* szWhat)
{
    if (!bHolds)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "error: expected %s\n", szWhat);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace Kelvane::Bench

int main(int argc, char** argv)
{
    // Freed memory stays with the process. Page faults would otherwise swamp what is measured.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());

    // Shuffled repetitions spread a busy machine's disturbance over both sides of a ratio. The caller's flags come
    // later, and win.
    char szRepetitions[] = "--benchmark_repetitions=9";
    char szShuffle[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> vecArgs(argv, argv + argc);
    vecArgs.insert(vecArgs.begin() + 1, {szRepetitions, szShuffle});
    int iArgs = static_cast<int>(vecArgs.size());
    benchmark::Initialize(&iArgs, vecArgs.data());
    if (benchmark::ReportUnrecognizedArguments(iArgs, vecArgs.data()))
    {
        return EXIT_FAILURE;
    }

    Kelvane::Bench::CMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool bComplete = reporter.PrintRatios();
    const std::string strFilter = benchmark::GetBenchmarkFilter();
    const bool bFiltered = !strFilter.empty() && strFilter != "." && strFilter != "all";
    Kelvane::Bench::Require(bComplete || bFiltered, "both sides of every comparison to have run");
    return EXIT_SUCCESS;
}
