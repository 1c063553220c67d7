// Dispatch of one event to 1, 10 and 100 handlers on the bus, against calling the same
// handlers from a plain vector in the same run; heap allocations per dispatch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/NBEventManager.h"
#include "support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_EventDispatch(benchmark::State& state) {
    const auto handlers = static_cast<std::size_t>(state.range(0));
    Nimbo::NBEventManager bus;
    std::vector<int> owners(handlers);
    std::vector<Nimbo::NBEventHandler> plain;
    long long sink = 0;
    for (std::size_t i = 0; i < handlers; ++i) {
        Nimbo::NBEventHandler handler = [&sink](const std::string&, const Nimbo::NBEventArgs& args) {
            if (const int* id = args[0].AsInt()) sink += *id;
        };
        bus.AddEvent("E_PushAnswer", handler, &owners[i]);
        plain.push_back(handler);
    }
    // Another name with listeners, so that the lookup is not trivial.
    for (int i = 0; i < 50; ++i) bus.AddEvent("Other" + std::to_string(i), [](const std::string&, const Nimbo::NBEventArgs&) {}, &owners);
    const std::string tag = "E_PushAnswer";

    constexpr int kBatch = 64;
    double busSeconds = 0, plainSeconds = 0;
    std::size_t allocations = 0, dispatches = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bench_support::AllocationScope scope;
        for (int k = 0; k < kBatch; ++k) bus.ExecuteEvent("E_PushAnswer", {k, true});
        allocations += scope.Count();
        const auto middle = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            const Nimbo::NBEventArgs args{k, true};
            for (std::size_t i = handlers; i-- > 0;) plain[i](tag, args);
        }
        const auto end = Clock::now();
        benchmark::DoNotOptimize(sink);
        const double busTime = std::chrono::duration<double>(middle - start).count();
        busSeconds += busTime;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        dispatches += kBatch;
        state.SetIterationTime(busTime);
    }
    const double calls = static_cast<double>(dispatches) * static_cast<double>(handlers);
    state.counters["ns_per_handler"] = busSeconds * 1e9 / calls;
    state.counters["plain_ns_per_handler"] = plainSeconds * 1e9 / calls;
    state.counters["ratio_to_plain"] = busSeconds / plainSeconds;
    state.counters["allocs_per_dispatch"] = static_cast<double>(allocations) / static_cast<double>(dispatches);
}

}  // namespace

BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();
BENCHMARK_MAIN();
