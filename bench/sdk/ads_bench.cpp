// Frames with the desktop SDK stand-in's ads on the screen: a banner over the game, and
// a rewarded video playing (its countdown text changes every second) with a finger held
// on it, which the full-screen ad takes every frame. Each frame also runs the plug-in
// thread's hand-over and the main-thread queue, both empty in steady state.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "EscapeSystem.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "sdk/AdsUtils.h"
#include "sdk/LMADSManager.h"
#include "support/AllocationCounter.h"

namespace {

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    World() {
        engine::EngineOptions options;
        options.contentRoot = ESCAPE_SOURCE_DIR "/tests/fixtures/sdk-basic";
        options.persistentDataPath = std::filesystem::temp_directory_path() / "escape-sdk-bench";
        std::filesystem::create_directories(options.persistentDataPath);
        std::ofstream(options.persistentDataPath / engine::DesktopSdkSettings::kFileName) << R"({"videoSeconds": 3600})";
        engine = engine::Engine::Create(options, backend);
        escape_system::InstallEscapeSystem(*engine);
        engine->GetRuntime().Boot("Title");
        engine->GetRuntime().RunFrames(12);
        Lumo::LMADSManager::ShowBanner(Lumo::LMADSManager::BannerAdsID);
    }
    ~World() { engine.reset(); }
};

template <class Prepare>
void RunFrames(benchmark::State& state, Prepare prepare) {
    World world;
    prepare(world);
    world.engine->GetRuntime().RunFrames(10);
    {
        bench_support::AllocationsPerIteration allocations(state);
        for (auto _ : state) allocations.Measure([&] { world.engine->GetRuntime().Frame(); });
    }
    state.counters["full_screen_ad"] = engine::BridgeModule::Current()->GetSdkPlugin().GetFullScreen() != nullptr;
}

void BM_BannerOverTheGame(benchmark::State& state) {
    RunFrames(state, [](World&) {});
}

void BM_RewardedVideoPlayingWithAHeldFinger(benchmark::State& state) {
    RunFrames(state, [](World& world) {
        Qiro::AdsUtils::SP().ShowRewardedVideo(nullptr);
        world.backend.TouchDown(0, {270, 480});
    });
}

}  // namespace

BENCHMARK(BM_BannerOverTheGame);
BENCHMARK(BM_RewardedVideoPlayingWithAHeldFinger);
BENCHMARK_MAIN();
