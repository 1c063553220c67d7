// Start-up of the whole system on the demo content, headless: reading the project
// settings, installing every subsystem, the director's start-up and loading the first
// scene, then the first frame, as the player does it.
#include <benchmark/benchmark.h>

#include "EscapeSystem.h"
#include "SandboxTypes.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "support/AllocationCounter.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    // The data folder is a fresh one per run; diagnostics would show a broken demo.
    const auto data = std::filesystem::temp_directory_path() / "escape-bench-startup";
    escape_player::RegisterSandboxTypes();
    int diagnostics = 0;
    engine::Log::SetSink([&](const engine::LogRecord& record) {
        if (record.channel == engine::LogChannel::Diagnostic && record.level != engine::LogLevel::Info) ++diagnostics;
    });
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::HeadlessBackend backend;
        engine::EngineOptions options;
        options.contentRoot = ESCAPE_DEMO_CONTENT;
        options.persistentDataPath = data;
        auto game = engine::Engine::Create(options, backend);
        escape_system::InstallEscapeSystem(*game);
        game->GetRuntime().Boot();
        game->GetRuntime().Frame();
        benchmark::DoNotOptimize(game.get());
    }
    engine::Log::SetSink({});
    std::filesystem::remove_all(data);
    state.counters["diagnostics"] = diagnostics;
}

}  // namespace

BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
