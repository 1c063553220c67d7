// Building and sorting the draw list for 1,000 sprites on four sorting layers, and one
// event-system pass with a finger held over 200 overlapping 2D colliders.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventSystemModule.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "support/AllocationCounter.h"

namespace {

const char* const kLayers[] = {"Default", "Background", "QiroLayer", "NBUILayer"};

struct SpriteWorld {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::RenderSystem> render;
    engine::Texture texture{"unused.png", 128, 128};
    engine::Sprite sprite{&texture, {0, 0, 128, 128}};

    explicit SpriteWorld(int sprites) {
        engine::SortingLayer::Configure(engine::Json::parse(R"({"sortingLayers": ["Default", "Background", "QiroLayer", "NBUILayer"]})"));
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        render = std::make_unique<engine::RenderSystem>(*runtime);
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.7f, 2.7f), y(-4.8f, 4.8f), z(-1, 1);
        std::uniform_int_distribution<int> layer(0, 3), order(-20, 20);
        for (int i = 0; i < sprites; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Sprite");
            object.GetTransform().SetLocalPosition({x(random), y(random), z(random)});
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(&sprite);
            renderer.SetSortingLayerName(kLayers[layer(random)]);
            renderer.SetSortingOrder(order(random));
        }
        runtime->RunFrames(3);
    }
    ~SpriteWorld() {
        render.reset();
        runtime.reset();
        engine::SortingLayer::Reset();
    }
};

void BM_DrawList1000Sprites(benchmark::State& state) {
    SpriteWorld world(1000);
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        bench_support::AllocationScope scope;
        world.render->RunFrameStep();
        allocations += scope.Count();
        ++frames;
        benchmark::DoNotOptimize(world.render->GetDrawList().GetItems().data());
    }
    state.counters["items"] = static_cast<double>(world.render->GetDrawList().GetItems().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

struct ColliderWorld {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Physics2DModule> physics;
    std::unique_ptr<engine::EventSystemModule> events;
    engine::EventSystem* system = nullptr;

    explicit ColliderWorld(int colliders) {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        physics = std::make_unique<engine::Physics2DModule>(*runtime);
        events = std::make_unique<engine::EventSystemModule>(*runtime);
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<engine::Physics2DRaycaster>();
        engine::GameObject& systemObject = engine::GameObject::Create("EventSystem");
        systemObject.AddComponent<engine::StandaloneInputModule>();
        system = systemObject.GetComponent<engine::EventSystem>();
        for (int i = 0; i < colliders; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Collider");
            object.GetTransform().SetLocalPosition({0.001f * static_cast<float>(i), 0, 0});
            object.AddComponent<engine::BoxCollider2D>().SetSize({2, 2});
            object.AddComponent<engine::SpriteRenderer>().SetSortingOrder(i % 7);
        }
        backend.TouchDown(0, {270, 480});
        runtime->RunFrames(3);  // the finger is down and held
    }
    ~ColliderWorld() {
        events.reset();
        physics.reset();
        runtime.reset();
    }
};

void BM_EventSystemPassOver200Colliders(benchmark::State& state) {
    ColliderWorld world(200);
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_pass");
    for (auto _ : state) allocations.Measure([&] { world.system->Tick(); });
}

}  // namespace

BENCHMARK(BM_DrawList1000Sprites);
BENCHMARK(BM_EventSystemPassOver200Colliders);
BENCHMARK_MAIN();
