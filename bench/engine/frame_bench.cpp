// One frame over 1,000 objects with two components each that do nothing, against a bare
// loop making the same virtual calls on the same components, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 2;

class Idle : public engine::Component {
public:
    void Update() override {}
    void LateUpdate() override {}
    void OnGUI() override {}
};
class IdleToo : public Idle {};

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<engine::Component*> components;

    World() {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        for (int i = 0; i < kObjects; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Object");
            components.push_back(&object.AddComponent<Idle>());
            components.push_back(&object.AddComponent<IdleToo>());
        }
        runtime->RunFrames(3);  // Start has run; the lists are in their steady state
    }
};

// Against the same three virtual calls per component that a frame makes (Update,
// LateUpdate, OnGUI) from plain vectors.
void BM_FrameAgainstBareLoop(benchmark::State& state) {
    World world;
    bench_support::AllocationsPerIteration allocations(state);
    bench_support::AgainstBaseline timing(state, "component", kObjects * kComponentsPerObject);
    for (auto _ : state) {
        timing.Step([&] { allocations.Measure([&] { world.runtime->Frame(); }); });
        timing.Baseline([&] {
            for (engine::Component* c : world.components) c->Update();
            for (engine::Component* c : world.components) c->LateUpdate();
            for (engine::Component* c : world.components) c->OnGUI();
        });
    }
}

}  // namespace

BENCHMARK(BM_FrameAgainstBareLoop)->UseManualTime();
BENCHMARK_MAIN();
