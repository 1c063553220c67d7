// One schedule update with 1,000 per-frame entries, and with 1,000 timers; time per
// registration and heap allocations per update.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/NBSchedule.h"
#include "support/AllocationCounter.h"

namespace {

struct Looper {
    float total = 0;
    void Loop(float dlt) { total += dlt; }
};

void Run(benchmark::State& state, bool timers) {
    constexpr int kRegistrations = 1000;
    Nimbo::NBSchedule schedule;
    std::vector<Looper> loopers(kRegistrations);
    for (int i = 0; i < kRegistrations; ++i) {
        auto handler = Nimbo::NBLoopHandler::Bind<&Looper::Loop>(&loopers[static_cast<std::size_t>(i)]);
        if (timers) {
            schedule.AddScheduleTimer(handler, &loopers[static_cast<std::size_t>(i)], 0.05f, 0, -1, 1000 + i % 7, false);
        } else {
            schedule.AddScheduleEntry(handler, &loopers[static_cast<std::size_t>(i)], 500 + i % 7, false);
        }
    }
    schedule.Update(0.016f);  // sorted once; steady state from here
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_update");
    for (auto _ : state) allocations.Measure([&] { schedule.Update(0.016f); });
    benchmark::DoNotOptimize(loopers.front().total);
    state.counters["ns_per_registration"] = benchmark::Counter(static_cast<double>(kRegistrations) * static_cast<double>(state.iterations()),
                                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ScheduleEntries(benchmark::State& state) { Run(state, false); }
void BM_ScheduleTimers(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_ScheduleEntries);
BENCHMARK(BM_ScheduleTimers);
BENCHMARK_MAIN();
