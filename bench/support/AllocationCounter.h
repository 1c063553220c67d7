#pragma once
#include <cstddef>

#include <benchmark/benchmark.h>

namespace bench_support {

// Counts calls of the global operator new in this program (the counter replaces it).
std::size_t AllocationCount();

// Allocations made while the scope lived.
class AllocationScope {
public:
    AllocationScope() : m_Start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - m_Start; }

private:
    std::size_t m_Start;
};

// The heap allocations of the measured step of each iteration, reported as their
// average per iteration under `counter` when the object goes away (after the loop):
//     bench_support::AllocationsPerIteration allocations(state);
//     for (auto _ : state) allocations.Measure([&] { world.Frame(); });
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state, const char* counter = "allocs_per_frame")
        : m_State(state), m_Counter(counter) {}
    ~AllocationsPerIteration() {
        if (m_Iterations > 0) {
            m_State.counters[m_Counter] = static_cast<double>(m_Allocations) / static_cast<double>(m_Iterations);
        }
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

    template <class Step>
    void Measure(Step&& step) {
        AllocationScope scope;
        step();
        m_Allocations += scope.Count();
        ++m_Iterations;
    }
    std::size_t Iterations() const { return m_Iterations; }

private:
    benchmark::State& m_State;
    const char* m_Counter;
    std::size_t m_Allocations = 0;
    std::size_t m_Iterations = 0;
};

}  // namespace bench_support
