// Whole frames of the engine with the framework, pointer input and the action library
// installed: 200 machines whose active states replay an animator state and measure a
// distance every frame (LMAnimatorPlay and LMVector2Distance with everyFrame), and a
// finger dragging over a QTriggerListener whose drag callback has a subscriber. Time and
// heap allocations per frame; the program ends with each figure's ratio to an idle frame of
// the same scene, from the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "actions/ActionsInstall.h"
#include "actions/QTriggerListener.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/Json.h"
#include "framework/FrameworkInstall.h"
#include "input/InputInstall.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"
#include "support/BenchContent.h"


namespace {

constexpr int kMachines = 200;
constexpr engine::Vector2 kPiece{270, 180};  // world (0, -3)

std::string BenchScene(bool everyFrame) {
    engine::Json objects = engine::Json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"transform", {{"localPosition", {0, 0, -10}}}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 4.8}}}}});
    const engine::Json actions = {
        {{"type", "LMAnimatorPlay"}, {"stateName", "Slide"}, {"normalizedTime", 0.25}, {"everyFrame", everyFrame}},
        {{"type", "LMVector2Distance"},
         {"oneVariable", {{"var", "a"}}},
         {"towVariable", {{"var", "b"}}},
         {"storeDistance", {{"var", "d"}}},
         {"everyFrame", everyFrame}}};
    const engine::Json fsm = {{"variables",
                               {{{"name", "a"}, {"type", "vector3"}, {"value", {0, 0, 5}}},
                                {{"name", "b"}, {"type", "vector3"}, {"value", {3, 4, -5}}},
                                {{"name", "d"}, {"type", "float"}}}},
                              {"states", {{{"name", "Busy"}, {"actions", actions}}}}};
    for (int i = 0; i < kMachines; ++i) {
        objects.push_back({{"name", "Thing" + std::to_string(i)},
                           {"components",
                            {{{"type", "Animator"}, {"controller", "Animations/Slider"}}, {{"type", "FsmComponent"}, {"fsm", fsm}}}}});
    }
    objects.push_back({{"name", "Piece"},
                       {"transform", {{"localPosition", {0, -3, 0}}}},
                       {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}, {{"type", "QTriggerListener"}}}}});
    return engine::Json{{"objects", objects}}.dump();
}

struct World {
    bench_support::BenchContent content{"actions-bench", R"({"identifier": "com.qiro.actions-bench", "scenes": ["Bench"]})"};
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    explicit World(bool everyFrame) {
        content.Write("Animations/Slide.anim",
                      R"({"length": 1.0, "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]}]})");
        content.Write("Animations/Slider.controller",
                      R"({"layers": [{"name": "Base Layer", "states": [{"name": "Slide", "clip": "Animations/Slide"}]}]})");
        content.Write("Scenes/Bench.json", BenchScene(everyFrame));
        engine = content.StartEngine(backend, [](engine::Engine& game) {
            Nimbo::InstallFramework(game);
            Nimbo::InstallInput(game);
            Lumo::InstallActions(game);
        });
    }
    void Frame() { engine->GetRuntime().Frame(); }
};

// The replayed pose: a quarter of the way plus one frame's advance.
bool StillReplaying() {
    const engine::GameObject* thing = engine::GameObject::Find("Thing0");
    return thing && std::abs(thing->GetTransform().GetLocalPosition().x - 0.5f) < 0.1f;
}

void RunFrames(benchmark::State& state, World& world) {
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { world.Frame(); });
}

void BM_IdleMachines(benchmark::State& state) {
    World world(false);
    RunFrames(state, world);
}

void BM_EveryFrameActions(benchmark::State& state) {
    World world(true);
    RunFrames(state, world);
    if (!StillReplaying()) state.SkipWithError("the animators were not replayed every frame");
}

void BM_DragOverTriggerListener(benchmark::State& state) {
    World world(false);
    auto* piece = engine::GameObject::Find("Piece")->GetComponent<Qiro::QTriggerListener>();
    int drags = 0;
    piece->onDrag.Connect([&drags](engine::PointerEventData&) { ++drags; });
    world.backend.TouchDown(0, kPiece);
    for (int i = 0; i < 30; ++i) {  // past the drag threshold, into the steady state
        world.backend.TouchMove(0, kPiece + engine::Vector2(i % 2 ? -12.0f : 12.0f, 0));
        world.Frame();
    }
    drags = 0;
    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        world.backend.TouchMove(0, kPiece + engine::Vector2(frames % 2 ? -12.0f : 12.0f, 0));
        bench_support::AllocationScope scope;
        world.Frame();
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (drags < static_cast<int>(frames)) state.SkipWithError("the listener did not get a drag event every frame");
}

}  // namespace

BENCHMARK(BM_IdleMachines);
BENCHMARK(BM_EveryFrameActions);
BENCHMARK(BM_DragOverTriggerListener);

// Each figure over the idle frame of the same scene.
ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_EveryFrameActions", "BM_IdleMachines"}, {"BM_DragOverTriggerListener", "BM_IdleMachines"})
