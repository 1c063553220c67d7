// One schedule update with 1,000 per-frame entries, and with 1,000 timers, against plain
// loops doing the same calls (and the timers' sums) in the same run; time per
// registration and heap allocations per update.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/NBSchedule.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kRegistrations = 1000;
constexpr float kFrame = 0.016f;

struct Looper {
    float total = 0;
    void Loop(float dlt) { total += dlt; }
};

// What the schedule does each frame, written by hand over plain vectors.
struct BareSchedule {
    struct Timer {
        Nimbo::NBLoopHandler handler;
        float interval = 0;
        float elapsed = 0;
    };
    std::vector<Nimbo::NBLoopHandler> entries;
    std::vector<Timer> timers;

    void Update(float dlt) {
        for (const Nimbo::NBLoopHandler& entry : entries) entry(dlt);
        for (Timer& timer : timers) {
            timer.elapsed += dlt;
            if (timer.elapsed >= timer.interval) {
                timer.elapsed = 0;
                timer.handler(0);
            }
        }
    }
};

void Run(benchmark::State& state, bool timers) {
    Nimbo::NBSchedule schedule;
    BareSchedule bare;
    std::vector<Looper> loopers(kRegistrations);
    for (int i = 0; i < kRegistrations; ++i) {
        Looper* looper = &loopers[static_cast<std::size_t>(i)];
        auto handler = Nimbo::NBLoopHandler::Bind<&Looper::Loop>(looper);
        if (timers) {
            schedule.AddScheduleTimer(handler, looper, 0.05f, 0, -1, 1000 + i % 7, false);
            bare.timers.push_back({handler, 0.05f});
        } else {
            schedule.AddScheduleEntry(handler, looper, 500 + i % 7, false);
            bare.entries.push_back(handler);
        }
    }
    schedule.Update(kFrame);  // sorted once; steady state from here
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_update");
    bench_support::AgainstBaseline timing(state, "registration", kRegistrations);
    for (auto _ : state) {
        timing.Step([&] { allocations.Measure([&] { schedule.Update(kFrame); }); });
        timing.Baseline([&] { bare.Update(kFrame); });
    }
    benchmark::DoNotOptimize(loopers.front().total);
}

void BM_ScheduleEntries(benchmark::State& state) { Run(state, false); }
void BM_ScheduleTimers(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_ScheduleEntries)->UseManualTime();
BENCHMARK(BM_ScheduleTimers)->UseManualTime();
BENCHMARK_MAIN();
