// Trigger updates over 300 colliders (boxes, circles and L-shaped outlines on a grid, half
// of them triggers): standing still with each touching its neighbours (grid spacing 1) or
// spread out (spacing 3), and packed with a tenth of them moving every frame. Against
// each, in the same run, a bare double loop testing the bounds of every pair, and the
// shapes of the pairs whose bounds meet, without the sweep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 15;
// 20 x 15 = 300 colliders, so the pair count below is 300 * 299 / 2 = 44,850, each pair once and
// none with itself.
constexpr int kColliders = kColumns * kRows;
constexpr double kPairs = kColliders * (kColliders - 1) / 2.0;

// Sits on every object, trigger or not, and sums enter and exit calls in one running total that is
// never reset.
class Counter : public engine::Component, public engine::ITriggerHandler2D {
public:
    long events = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++events; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++events; }
};

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Physics2DModule> physics;
    std::vector<engine::Collider2D*> colliders;
    std::vector<engine::Transform*> movers;
    std::vector<Counter*> counters;

    explicit World(float spacing = 1) {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        physics = std::make_unique<engine::Physics2DModule>(*runtime);
        for (int i = 0; i < kColliders; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Collider");
            // The integer division gives the row: with spacing 1, collider 47 lands at column 7,
            // row 2.
            object.GetTransform().SetLocalPosition(
                {static_cast<float>(i % kColumns) * spacing, static_cast<float>(i / kColumns) * spacing, 0});
            // Turns the shapes by differing whole degrees below 90, so their edges are rarely
            // parallel to the axes: collider 13 gets 91 % 90 = 1.
            object.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 90)});
            engine::Collider2D* collider = nullptr;
            // A row of 20 is not a multiple of 3, so the kinds shift from row to row and direct
            // neighbours differ in both directions.
            switch (i % 3) {
                case 0: {
                    auto& box = object.AddComponent<engine::BoxCollider2D>();
                    box.SetSize({1.1f, 0.9f});
                    collider = &box;
                    break;
                }
                case 1: {
                    auto& circle = object.AddComponent<engine::CircleCollider2D>();
                    circle.SetRadius(0.55f);
                    collider = &circle;
                    break;
                }
                default: {
                    auto& polygon = object.AddComponent<engine::PolygonCollider2D>();
                    // A 1.2 square without its upper right quarter; the inward corner at the
                    // origin makes the outline concave.
                    polygon.SetPoints({{-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, 0}, {0, 0}, {0, 0.6f}, {-0.6f, 0.6f}});
                    collider = &polygon;
                    break;
                }
            }
            // True for 6 of every 12 indices (0, 3, 4, 6, 8, 9), so 150 of the 300; every box is a
            // trigger.
            collider->SetIsTrigger(i % 3 == 0 || i % 4 == 0);
            colliders.push_back(collider);
            counters.push_back(&object.AddComponent<Counter>());
            // Picks columns 5 and 15 of each row, 30 objects in all.
            if (i % 10 == 5) movers.push_back(&object.GetTransform());
        }
        runtime->RunFrames(3);
    }
    // Physics was built on the runtime, so it goes first.
    ~World() {
        physics.reset();
        runtime.reset();
    }
    long Events() const {
        long total = 0;
        for (const Counter* c : counters) total += c->events;
        return total;
    }
};

// Trigger detection as a bare double loop: each collider's bounds, then every pair with a
// trigger whose bounds meet gets its shapes tested.
struct BareTriggers {
    std::vector<engine::Rect> bounds;

    int Update(const std::vector<engine::Collider2D*>& colliders) {
        // Keeps the capacity, so updates after the first reuse the storage; bounds[i] must stay
        // paired with colliders[i].
        bounds.clear();
        for (const engine::Collider2D* collider : colliders) bounds.push_back(collider->GetBounds());
        int touching = 0;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                // Leaves out the 150 * 149 / 2 = 11,175 pairs without a trigger before their
                // bounds are read.
                if (!colliders[i]->IsTrigger() && !colliders[j]->IsTrigger()) continue;
                const engine::Rect& a = bounds[i];
                const engine::Rect& b = bounds[j];
                // The strict comparisons let bounds that share just an edge through to the shape
                // test.
                if (a.xMax() < b.xMin() || b.xMax() < a.xMin() || a.yMax() < b.yMin() || b.yMax() < a.yMin()) continue;
                touching += colliders[i]->Overlaps(*colliders[j]) ? 1 : 0;
            }
        }
        return touching;
    }
};

// Times one trigger update per iteration (after `prepare`, untimed) against the bare loop
// over the same colliders.
template <class Prepare>
void Run(benchmark::State& state, World& world, Prepare prepare) {
    BareTriggers bare;
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_update");
    bench_support::AgainstBaseline timing(state, "pair", kPairs);
    for (auto _ : state) {
        // Runs before both sides, so the engine and the bare loop see the same positions in each
        // iteration.
        prepare();
        // Allocations are measured inside the step alone; those of the bare loop and of `prepare`
        // stay out of the count.
        timing.Step([&] { allocations.Measure([&] { world.physics->UpdateTriggers(); }); });
        timing.Baseline([&] { benchmark::DoNotOptimize(bare.Update(world.colliders)); });
    }
}

void BM_TriggerUpdateSteady(benchmark::State& state) {
    World world(static_cast<float>(state.range(0)));
    // The first contacts are found here, so the timed updates start with them already known.
    world.physics->UpdateTriggers();
    Run(state, world, [] {});
    state.counters["contacts"] = world.physics->GetContactCount();
    state.counters["shape_tests"] = world.physics->GetShapeTestCount();
    if (world.physics->GetShapeTestCount() > 0) {
        // Inverting the rate gives elapsed time over tests: 600 tests in each of 1,000 updates
        // taking 0.03 s in total come to 50 ns. The last update's count can stand for all because
        // nothing moves, and the guard avoids inverting zero.
        state.counters["ns_per_tested_pair"] = benchmark::Counter(
            world.physics->GetShapeTestCount() * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

void BM_TriggerUpdateMoving(benchmark::State& state) {
    World world;
    float side = 0.5f;
    // Flips direction on each call, so a mover at x = 5 goes to 4.55 and back to 5 instead of
    // drifting, and contacts with its neighbours keep changing. `side` is captured by reference,
    // so the copy handed to Run carries on from the warm-up.
    auto move = [&] {
        side = -side;
        for (engine::Transform* t : world.movers) {
            const engine::Vector3 p = t->GetLocalPosition();
            t->SetLocalPosition({p.x + side * 0.9f, p.y, 0});
        }
    };
    // An even number of moves also leaves the movers where they began.
    for (int warmUp = 0; warmUp < 4; ++warmUp) {  // the event lists reach their size
        move();
        world.physics->UpdateTriggers();
    }
    // Subtracted below to keep the warm-up's events out of the average.
    const long eventsBefore = world.Events();
    Run(state, world, move);
    state.counters["events_per_update"] = static_cast<double>(world.Events() - eventsBefore) / static_cast<double>(state.iterations());
}

}  // namespace

// The arguments are the grid spacings. At 3 no shape reaches its neighbour, as none extends more
// than about 0.85 from its centre. Manual time keeps `prepare` and the bare loop out of the
// reported time.
BENCHMARK(BM_TriggerUpdateSteady)->Arg(1)->Arg(3)->UseManualTime();
BENCHMARK(BM_TriggerUpdateMoving)->UseManualTime();
BENCHMARK_MAIN();
