// Reading one JSON object of 100,000 or 400,000 keys (a stored bag as a damaged or hostile
// save holds it), against reading as many keys spread over objects of 8 keys each, in the
// same run. A reader linear in the keys of one object keeps the ratio nearly the same for
// both sizes (it grows a little as the large object outgrows the caches), where a
// quadratic one makes it four times as large for four times the keys.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/serial/Json.h"
#include "support/AgainstBaseline.h"

namespace {

std::string OneObject(int keys) {
    std::string text = "{\"propDic\": {";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"" : "\"") + std::to_string(100000 + i) + "\":1";
    return text + "}}";
}

std::string SmallObjects(int keys) {
    std::string text = "{\"bags\": [";
    for (int i = 0; i < keys; ++i) {
        text += (i % 8 == 0 ? (i ? "},{\"" : "{\"") : ",\"") + std::to_string(100000 + i) + "\":1";
    }
    return text + "}]}";
}

void BM_ObjectOfManyKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const std::string one = OneObject(keys);
    const std::string small = SmallObjects(keys);
    bench_support::AgainstBaseline timing(state, "key", keys);
    for (auto _ : state) {
        timing.Step([&] { benchmark::DoNotOptimize(engine::ParseJson(one, "UserData.Qiro")); });
        timing.Baseline([&] { benchmark::DoNotOptimize(engine::ParseJson(small, "UserData.Qiro")); });
    }
}

}  // namespace

BENCHMARK(BM_ObjectOfManyKeys)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
