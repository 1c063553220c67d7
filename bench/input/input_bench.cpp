// Whole frames of the engine with the framework and pointer input installed, on a scene of
// 200 overlapping 2D colliders whose listeners filter raycasts (every other one lets the
// pointer through; once without listeners, for comparison) and a UI bag column: a finger
// held and moving over the colliders, the same with an active drag whose UI entry follows
// the finger, and a finger scrolling the bag through a slot's pass-through. Time and heap
// allocations per frame; the program ends with each figure's ratio to an idle frame (no
// touch) of the same scene, from the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Json.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "framework/FrameworkInstall.h"
#include "input/DragManager.h"
#include "input/InputInstall.h"
#include "input/UIDragEntry.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"
#include "support/BenchContent.h"


namespace {

constexpr int kColliders = 200;
constexpr engine::Vector2 kCentre{270, 480};  // world (0, 0)
constexpr engine::Vector2 kSlot{170, 630};

engine::Json Rect(engine::Json size, engine::Json position, engine::Json anchor = {0.5, 0.5}) {
    return {{"type", "RectTransform"}, {"anchorMin", anchor}, {"anchorMax", anchor}, {"sizeDelta", size}, {"anchoredPosition", position}};
}

std::string BenchScene(bool filters) {
    engine::Json objects = engine::Json::array();
    objects.push_back({{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}});
    for (int i = 0; i < kColliders; ++i) {
        engine::Json components = {{{"type", "BoxCollider2D"}, {"size", {3, 3}}}};
        if (filters) components.push_back({{"type", "NBEventTriggerListener"}, {"RaycasetValid", i % 2 == 0}});
        objects.push_back({{"name", "Thing" + std::to_string(i)},
                           {"transform", {{"localPosition", {0, -1, -0.001 * i}}}},
                           {"components", components}});
    }
    engine::Json slot = {{"name", "Slot"},
                         {"transform", Rect({180, 90}, {0, -50}, {0.5, 1})},
                         {"components", {{{"type", "Image"}}, {{"type", "MSDragComponent"}, {"IsCanDrag", false}}}}};
    engine::Json content = {{"name", "Content"}, {"transform", Rect({200, 800}, {0, 0}, {0.5, 1})}, {"children", {slot}}};
    content["transform"]["pivot"] = {0.5, 1};
    engine::Json bag = {{"name", "Bag"},
                        {"transform", Rect({200, 400}, {-100, 0})},
                        {"components",
                         {{{"type", "Image"}},
                          {{"type", "ScrollRect"},
                           {"content", {{"object", "Canvas/Bag/Content"}, {"component", "RectTransform"}}},
                           {"horizontal", false},
                           {"movementType", "Unrestricted"}}}},
                        {"children", {content}}};
    engine::Json layer = {{"name", "DragLayer"}, {"transform", Rect({0, 0}, {0, 0})}};
    layer["transform"]["anchorMin"] = {0, 0};
    layer["transform"]["anchorMax"] = {1, 1};
    objects.push_back({{"name", "Canvas"},
                       {"transform", {{"type", "RectTransform"}}},
                       {"components",
                        {{{"type", "Canvas"},
                          {"renderMode", "ScreenSpaceCamera"},
                          {"worldCamera", {{"object", "Main Camera"}, {"component", "Camera"}}},
                          {"planeDistance", 10},
                          {"sortingLayerName", "NBUILayer"}},
                         {{"type", "GraphicRaycaster"}}}},
                       {"children", {bag, layer}}});
    return engine::Json{{"objects", objects}}.dump();
}

struct World {
    bench_support::BenchContent content{"input-bench", R"({"identifier": "com.qiro.input-bench", "scenes": ["Bench"], "sortingLayers": ["Default", "NBUILayer"]})"};
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    explicit World(bool filters = true) {
        content.Write("Scenes/Bench.json", BenchScene(filters));
        engine = content.StartEngine(backend, [](engine::Engine& game) {
            Nimbo::InstallFramework(game);
            Nimbo::InstallInput(game);
        });
    }
    void Frame() { engine->GetRuntime().Frame(); }

    // A UI entry under the drag layer, made the active drag.
    void StartDrag() {
        engine::GameObject& object = engine::GameObject::Create("Entry", &engine::GameObject::Find("Canvas/DragLayer")->GetTransform());
        object.AddComponent<engine::RectTransform>();
        auto info = std::make_shared<Nimbo::DragDataInfo>();
        info->DragEntry = &object.AddComponent<Nimbo::UIDragEntry>();
        Nimbo::DragManager::SP().StartDrag(std::move(info));
    }
};

// Frames with the finger wiggling by `step` pixels around `at` (vertically when asked).
void RunFingerFrames(benchmark::State& state, World& world, engine::Vector2 at, bool vertical) {
    world.backend.TouchDown(0, at);
    for (int i = 0; i < 30; ++i) {  // past the drag threshold, into the steady state
        world.backend.TouchMove(0, at + (vertical ? engine::Vector2(0, i % 2 ? -12 : 12) : engine::Vector2(i % 2 ? -12 : 12, 0)));
        world.Frame();
    }
    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const float offset = frames % 2 ? -12.0f : 12.0f;
        world.backend.TouchMove(0, at + (vertical ? engine::Vector2(0, offset) : engine::Vector2(offset, 0)));
        bench_support::AllocationScope scope;
        world.Frame();
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_IdleFrame(benchmark::State& state) {
    World world;
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { world.Frame(); });
}

void BM_FingerOverFilteredColliders(benchmark::State& state) {
    World world;
    RunFingerFrames(state, world, kCentre - engine::Vector2(0, 100), false);
}

// The same colliders without listeners: what the filters cost.
void BM_FingerOverUnfilteredColliders(benchmark::State& state) {
    World world(false);
    RunFingerFrames(state, world, kCentre - engine::Vector2(0, 100), false);
}

void BM_DragFollowingTheFinger(benchmark::State& state) {
    World world;
    world.StartDrag();
    RunFingerFrames(state, world, kCentre - engine::Vector2(0, 100), false);
    const engine::GameObject* entry = engine::GameObject::Find("Canvas/DragLayer/Entry");
    if (!Nimbo::DragManager::SP().IsDragging() || !entry || std::abs(entry->GetTransform().GetLocalPosition().y + 100) > 0.01f) {
        state.SkipWithError("the entry did not follow the finger");
    }
}

void BM_ScrollingTheBagThroughASlot(benchmark::State& state) {
    World world;
    RunFingerFrames(state, world, kSlot, true);
    // Two more frames: the content follows the finger up and down.
    const auto* list = engine::GameObject::Find("Canvas/Bag")->GetComponent<engine::ScrollRect>();
    world.backend.TouchMove(0, kSlot + engine::Vector2(0, 12));
    world.Frame();
    const float up = list->GetContent()->GetAnchoredPosition().y;
    world.backend.TouchMove(0, kSlot - engine::Vector2(0, 12));
    world.Frame();
    if (!list->IsDragging() || std::abs(up - list->GetContent()->GetAnchoredPosition().y - 24) > 0.01f) {
        state.SkipWithError("the bag did not scroll");
    }
}

}  // namespace

BENCHMARK(BM_IdleFrame);
BENCHMARK(BM_FingerOverFilteredColliders);
BENCHMARK(BM_FingerOverUnfilteredColliders);
BENCHMARK(BM_DragFollowingTheFinger);
BENCHMARK(BM_ScrollingTheBagThroughASlot);

// Each figure over the idle frame of the same scene, and the filters' share.
ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_FingerOverFilteredColliders", "BM_IdleFrame"},
                                  {"BM_FingerOverUnfilteredColliders", "BM_IdleFrame"},
                                  {"BM_FingerOverFilteredColliders", "BM_FingerOverUnfilteredColliders"},
                                  {"BM_DragFollowingTheFinger", "BM_IdleFrame"},
                                  {"BM_ScrollingTheBagThroughASlot", "BM_IdleFrame"})
