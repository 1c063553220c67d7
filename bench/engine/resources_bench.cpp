// Finding the file of a resource path (refusing paths that leave the content root, links
// included), as every first load of a resource does, against the file-system work it
// cannot avoid: the file's existence and its path with links resolved (by the system's
// realpath, the cheapest way there is).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "support/AgainstBaseline.h"
#include "support/BenchContent.h"

namespace {

void BM_ResolveResourcePath(benchmark::State& state) {
    const bench_support::BenchContent content("resources-bench", R"({"scenes": []})");
    content.Write("Configs/Rooms/Hall/LevelCfg.json", "[]");
    engine::HeadlessBackend backend;
    engine::RuntimeSettings settings;
    settings.contentRoot = content.Root();
    const auto runtime = std::make_unique<engine::Runtime>(settings, backend);
    const std::vector<std::string> extensions{".json"};
    const std::filesystem::path file = content.Root() / "Configs/Rooms/Hall/LevelCfg.json";
    if (!engine::Resources::Resolve("Configs/Rooms/Hall/LevelCfg", extensions)) state.SkipWithError("the file was not found");

    bench_support::AgainstBaseline timing(state, "path", 1);
    for (auto _ : state) {
        timing.Step([&] { benchmark::DoNotOptimize(engine::Resources::Resolve("Configs/Rooms/Hall/LevelCfg", extensions)); });
        timing.Baseline([&] {
            std::error_code ec;
            benchmark::DoNotOptimize(std::filesystem::is_regular_file(file, ec));
            const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(file.c_str(), nullptr), &std::free);
            benchmark::DoNotOptimize(resolved.get());
        });
    }
}

}  // namespace

BENCHMARK(BM_ResolveResourcePath)->UseManualTime();
BENCHMARK_MAIN();
