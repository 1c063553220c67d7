#pragma once
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace bench_support {

// Times a step and its bare baseline one after the other in every iteration, so that both
// meet the same machine (load, clock speed, caches) and their ratio comes from one run.
// After the loop it reports, per unit of the work (`unit` names it):
//     ns_per_<unit>            the step
//     baseline_ns_per_<unit>   the baseline
//     ratio                    the step's time over the baseline's
// The benchmark's own time is the step's when it is registered with UseManualTime; with
// repetitions, Google Benchmark's aggregates give the median of each counter.
//     bench_support::AgainstBaseline timing(state, "tween", kTweens);
//     for (auto _ : state) {
//         timing.Step([&] { runner.Advance(kStep, kStep); });
//         timing.Baseline([&] { bare.Step(); });
//     }
// NOTE: Step must run exactly once per iteration (it sets the iteration's time).
class AgainstBaseline {
public:
    AgainstBaseline(benchmark::State& state, std::string unit, double unitsPerIteration);
    ~AgainstBaseline();
    AgainstBaseline(const AgainstBaseline&) = delete;
    AgainstBaseline& operator=(const AgainstBaseline&) = delete;

    template <class Work>
    void Step(Work&& work) {
        const Clock::duration time = Time(work);
        m_Step += time;
        m_State.SetIterationTime(std::chrono::duration<double>(time).count());
    }
    template <class Work>
    void Baseline(Work&& work) {
        m_Baseline += Time(work);
    }

private:
    using Clock = std::chrono::steady_clock;

    template <class Work>
    static Clock::duration Time(Work& work) {
        const Clock::time_point start = Clock::now();
        work();
        benchmark::ClobberMemory();
        return Clock::now() - start;
    }

    benchmark::State& m_State;
    std::string m_Unit;
    double m_UnitsPerIteration;
    Clock::duration m_Step{};
    Clock::duration m_Baseline{};
};

}  // namespace bench_support
