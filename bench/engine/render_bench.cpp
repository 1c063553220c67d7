// Building and sorting the draw list for 1,000 sprites on four sorting layers, and one
// event-system pass with a finger held over 200 overlapping 2D colliders, each against
// its essential work written by hand, in the same run; and the draw list's cost per
// sprite at 10,000 sprites over its cost at 1,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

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
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"

namespace {

// Each benchmark builds a world (runtime, camera, sprites or colliders) and runs frames in it
// before any timing, then loops over the engine's step. Two of them alternate that step with a
// hand-written counterpart over the same renderers or colliders; the two seven-order ones have no
// counterpart and are compared with each other. The worlds set up engine state through static
// calls and undo it in their destructors, so a benchmark keeps its world alive for the whole loop.
const char* const kLayers[] = {"Default", "Background", "QiroLayer", "NBUILayer"};

struct SpriteWorld {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::RenderSystem> render;
    engine::Texture texture{"unused.png", 128, 128};
    engine::Sprite sprite{&texture, {0, 0, 128, 128}};

    // Sprites on the first `layers` sorting layers, at orders in layer from `orders`.
    explicit SpriteWorld(int sprites, int layers = 4, std::pair<int, int> orders = {-20, 20}) {
        // The layers are static state, configured before any renderer is given a layer name below.
        // The list repeats kLayers in the same order, so the two must change together.
        engine::SortingLayer::Configure(engine::Json::parse(R"({"sortingLayers": ["Default", "Background", "QiroLayer", "NBUILayer"]})"));
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        render = std::make_unique<engine::RenderSystem>(*runtime);
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        // A fixed seed gives the same scene on every run with a given standard library, so that
        // figures from different runs stay comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.7f, 2.7f), y(-4.8f, 4.8f), z(-1, 1);
        // Both ends of an integer distribution are included, hence layers - 1; the default orders
        // -20 to 20 give 41 values, and {0, 6} gives seven.
        std::uniform_int_distribution<int> layer(0, layers - 1), order(orders.first, orders.second);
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
    // The explicit resets take down the render system and then the runtime while sprite and
    // texture still exist. Those two are declared last, so without this body they would be
    // destroyed first.
    ~SpriteWorld() {
        render.reset();
        runtime.reset();
        engine::SortingLayer::Reset();
    }
};

// The draw list's work by hand: each sprite's corners taken to the screen, then the
// sprites sorted by sorting layer, order in layer and depth.
struct BareDrawList {
    struct Item {
        std::array<engine::Vector2, 4> corners;
        int layer;
        int order;
        float depth;
        std::size_t index;
    };
    std::vector<Item> items;

    void Build(const std::vector<engine::SpriteRenderer*>& renderers, const engine::Matrix4x4& toScreen) {
        // Clearing keeps the vector's capacity, so later builds of the same number of sprites
        // allocate nothing here.
        items.clear();
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            engine::Vector3 world[4];
            renderers[i]->GetWorldCorners(world);
            Item item{{}, renderers[i]->GetSortingLayerValue(), renderers[i]->GetSortingOrder(), 0, i};
            for (std::size_t c = 0; c < 4; ++c) {
                const engine::Vector4 screen = toScreen * engine::Vector4(world[c], 1);
                item.corners[c] = {screen.x, screen.y};
                // A quarter of each corner's depth adds up to their mean: corners at 9, 9, 11 and
                // 11 give 10.
                item.depth += 0.25f * screen.z;
            }
            items.push_back(item);
        }
        // Depth is swapped between the two sides, so it sorts descending while the other keys
        // ascend: on equal layer and order, depth 11 comes before depth 9. The index settles full
        // ties, which makes the result definite although std::sort is not stable.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return std::tie(a.layer, a.order, b.depth, a.index) < std::tie(b.layer, b.order, a.depth, b.index);
        });
    }
};

void BM_DrawList1000Sprites(benchmark::State& state) {
    SpriteWorld world(1000);
    BareDrawList bare;
    // Taken once, outside the loop: the camera does not move, so the baseline does not pay for
    // computing the matrix.
    const engine::Matrix4x4 toScreen = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->GetWorldToScreenMatrix();
    bench_support::AllocationsPerIteration allocations(state);
    bench_support::AgainstBaseline timing(state, "sprite", 1000);
    for (auto _ : state) {
        timing.Step([&] {
            // Only the engine's frame step is counted for allocations; the baseline's are left
            // out.
            allocations.Measure([&] { world.render->RunFrameStep(); });
            benchmark::DoNotOptimize(world.render->GetDrawList().GetItems().data());
        });
        timing.Baseline([&] {
            bare.Build(engine::SpriteRenderer::GetAllEnabled(), toScreen);
            benchmark::DoNotOptimize(bare.items.data());
        });
    }
    // Reports the length of the last draw list, so a scene that draws fewer sprites than were
    // created shows in the results.
    state.counters["items"] = static_cast<double>(world.render->GetDrawList().GetItems().size());
}

// The same frames' cost per sprite at ten times the sprites: 1,000 and 10,000 sprites on
// one layer at seven orders in layer, the 1,000 drawn ten times an iteration so that both
// draw as many sprites an iteration (their ratio, printed at the end, is per sprite).
void MeasureSpriteFrames(benchmark::State& state, int sprites, int framesPerIteration) {
    SpriteWorld world(sprites, 1, {0, 6});
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        // One measurement spans all the frames of an iteration, so the allocation figure covers
        // ten frames for 1,000 sprites but a single frame for 10,000.
        allocations.Measure([&] {
            for (int frame = 0; frame < framesPerIteration; ++frame) world.render->RunFrameStep();
        });
        benchmark::DoNotOptimize(world.render->GetDrawList().GetItems().data());
    }
    // Both callers reach 10,000 items an iteration: 1,000 x 10 and 10,000 x 1.
    state.SetItemsProcessed(state.iterations() * sprites * framesPerIteration);
}

void BM_DrawList1000SpritesOnSevenOrders(benchmark::State& state) { MeasureSpriteFrames(state, 1000, 10); }
void BM_DrawList10000SpritesOnSevenOrders(benchmark::State& state) { MeasureSpriteFrames(state, 10000, 1); }

// The raycast's work by hand: the finger's world point tested against every collider,
// the hits sorted by order in layer.
struct BareRaycast {
    // Index i means the same collider here and in orders, so the two lists must grow together.
    std::vector<const engine::Collider2D*> colliders;
    std::vector<int> orders;
    std::vector<std::pair<int, std::size_t>> hits;  // negated order, collider

    void Run(engine::Vector2 point) {
        hits.clear();
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (colliders[i]->OverlapPoint(point)) hits.push_back({-orders[i], i});
        }
        // Pairs sort ascending, so the negated order puts the highest order first and the lower
        // index wins ties: colliders 6 and 13, both of order 6, become {-6, 6} and {-6, 13}, ahead
        // of collider 5 as {-5, 5}.
        std::sort(hits.begin(), hits.end());
    }
};

struct ColliderWorld {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Physics2DModule> physics;
    std::unique_ptr<engine::EventSystemModule> events;
    engine::EventSystem* system = nullptr;
    BareRaycast bare;  // over the same colliders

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
        // The event system is not added by name above: this lookup relies on its having come with
        // the input module, and the benchmark calls Tick through the pointer.
        system = systemObject.GetComponent<engine::EventSystem>();
        for (int i = 0; i < colliders; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Collider");
            // Centres run from 0 to 0.199 for 200 colliders. With boxes 2 wide, all of them share
            // the span from x = -0.801 to 1, so one point there hits every collider while no two
            // centres coincide.
            object.GetTransform().SetLocalPosition({0.001f * static_cast<float>(i), 0, 0});
            auto& collider = object.AddComponent<engine::BoxCollider2D>();
            collider.SetSize({2, 2});
            object.AddComponent<engine::SpriteRenderer>().SetSortingOrder(i % 7);
            bare.colliders.push_back(&collider);
            bare.orders.push_back(i % 7);
        }
        // The touch goes down before the frames run, so the press is handled in them, and it is
        // not lifted afterwards: the timed passes see a held finger.
        backend.TouchDown(0, {270, 480});
        runtime->RunFrames(3);  // the finger is down and held
    }
    // The modules were built on the runtime, so they go before it, in reverse order of
    // construction.
    ~ColliderWorld() {
        events.reset();
        physics.reset();
        runtime.reset();
    }
};

void BM_EventSystemPassOver200Colliders(benchmark::State& state) {
    ColliderWorld world(200);
    // The screen point must stay the one given to TouchDown, or the baseline would test a
    // different place from the engine.
    const engine::Vector3 finger =
        engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->ScreenToWorldPoint({270, 480, 0});
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_pass");
    bench_support::AgainstBaseline timing(state, "collider", 200);
    for (auto _ : state) {
        timing.Step([&] { allocations.Measure([&] { world.system->Tick(); }); });
        timing.Baseline([&] {
            world.bare.Run({finger.x, finger.y});
            benchmark::DoNotOptimize(world.bare.hits.data());
        });
    }
}

}  // namespace

// Step and baseline share one loop, so the library's own clock would count both; manual time takes
// the time the loop reports instead. The two seven-order benchmarks have no baseline and keep the
// ordinary clock.
BENCHMARK(BM_DrawList1000Sprites)->UseManualTime();
BENCHMARK(BM_DrawList1000SpritesOnSevenOrders);
BENCHMARK(BM_DrawList10000SpritesOnSevenOrders);
BENCHMARK(BM_EventSystemPassOver200Colliders)->UseManualTime();

// The larger scene comes first, as the numerator. The names are plain strings, so the compiler
// will not notice if a benchmark above is renamed.
ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_DrawList10000SpritesOnSevenOrders", "BM_DrawList1000SpritesOnSevenOrders"})
