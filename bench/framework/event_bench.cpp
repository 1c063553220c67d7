// Dispatch of one event to 1, 10 and 100 handlers on the bus, posted by name and by the
// name's id, against calling the same handlers from a plain vector in the same run; heap
// allocations per dispatch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/NBEventManager.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"

namespace {

enum class PostBy { Name, Id };

template <PostBy kForm>
void Run(benchmark::State& state) {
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
    // Other names with listeners, so that the lookup of the name is not trivial.
    for (int i = 0; i < 50; ++i) bus.AddEvent("Other" + std::to_string(i), [](const std::string&, const Nimbo::NBEventArgs&) {}, &owners);
    const std::string tag = "E_PushAnswer";
    const Nimbo::NBEventId id = Nimbo::NBEventId::Of(tag);

    constexpr int kBatch = 64;
    bench_support::AgainstBaseline timing(state, "handler", static_cast<double>(kBatch * handlers));
    std::size_t allocations = 0;
    for (auto _ : state) {
        timing.Step([&] {
            bench_support::AllocationScope scope;
            for (int k = 0; k < kBatch; ++k) {
                if constexpr (kForm == PostBy::Name) {
                    bus.ExecuteEvent(tag, {k, true});
                } else {
                    bus.ExecuteEvent(id, {k, true});
                }
            }
            allocations += scope.Count();
        });
        timing.Baseline([&] {
            for (int k = 0; k < kBatch; ++k) {
                const Nimbo::NBEventArgs args{k, true};
                for (std::size_t i = handlers; i-- > 0;) plain[i](tag, args);
            }
        });
        benchmark::DoNotOptimize(sink);
    }
    state.counters["allocs_per_dispatch"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * kBatch);
}

void BM_EventByName(benchmark::State& state) { Run<PostBy::Name>(state); }
void BM_EventById(benchmark::State& state) { Run<PostBy::Id>(state); }

}  // namespace

BENCHMARK(BM_EventByName)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();
BENCHMARK(BM_EventById)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();
BENCHMARK_MAIN();
