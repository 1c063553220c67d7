/*
 * Runs the registered benchmarks once and prints ratios between chosen pairs afterwards. A
 * reporter stands between the library and its normal display: it forwards each batch of runs, then
 * stores their times in seconds under a name. Once the run is over, RunWithRatios looks up both
 * names of a pair and divides, so the names in a pair must match the stored spelling exactly.
 */
#include "support/RatiosAfterRun.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include <benchmark/benchmark.h>

namespace bench_support {
namespace {

// Shows the runs as the program's flags ask (--benchmark_format, --benchmark_color) and
// keeps each benchmark's time per iteration: the median aggregate when there is one, else
// every repetition's.
class TimeKeepingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return m_Display->ReportContext(context); }
    void Finalize() override { m_Display->Finalize(); }
    void ReportRuns(const std::vector<Run>& runs) override {
        m_Display->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Function "BM_X" with args "8" is stored as "BM_X/8". Suffixes such as the manual
            // time marker are left out, so a pair need not spell them.
            const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            // The adjusted time is per iteration in the run's own unit. Dividing by the multiplier
            // gives seconds, so 2.5 ms becomes 2.5 / 1000 = 0.0025 and pairs with different units
            // still compare.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") m_Medians[name] = seconds;
            } else {
                m_Repetitions[name].push_back(seconds);
            }
        }
    }

    std::optional<double> SecondsPerIteration(const std::string& name) const {
        if (auto median = m_Medians.find(name); median != m_Medians.end()) return median->second;
        auto repetitions = m_Repetitions.find(name);
        if (repetitions == m_Repetitions.end()) return std::nullopt;
        std::vector<double> times = repetitions->second;
        // Sorts only as far as the middle element needs, on a copy because the method is const.
        // With four times it picks index 2, the third smallest, not the mean of the middle two.
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
        return times[times.size() / 2];
    }

private:
    benchmark::BenchmarkReporter* m_Display = benchmark::CreateDefaultDisplayReporter();  // the library's
    std::map<std::string, double> m_Medians;
    std::map<std::string, std::vector<double>> m_Repetitions;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool heading = false;
    for (const RatioPair& pair : pairs) {
        const std::optional<double> figure = reporter.SecondsPerIteration(pair.figure);
        const std::optional<double> baseline = reporter.SecondsPerIteration(pair.baseline);
        if (!figure || !baseline || *baseline <= 0) continue;  // filtered out, or failed
        if (!heading) {
            std::printf("\nRatios from this run (time per iteration, medians of the repetitions if any):\n");
            heading = true;
        }
        std::printf("  %s / %s = %.3f\n", pair.figure.c_str(), pair.baseline.c_str(), *figure / *baseline);
    }
    return 0;
}

}  // namespace bench_support
