// One frame over 1,000 objects with two components each that do nothing, against a bare
// loop making the same virtual calls on the same components.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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

void BM_Frame(benchmark::State& state) {
    World world;
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { world.runtime->Frame(); });
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(kObjects * kComponentsPerObject) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same three virtual calls per component that a frame makes (Update, LateUpdate, OnGUI).
void BM_BareLoop(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (engine::Component* c : world.components) c->Update();
        for (engine::Component* c : world.components) c->LateUpdate();
        for (engine::Component* c : world.components) c->OnGUI();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(kObjects * kComponentsPerObject) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Frame);
BENCHMARK(BM_BareLoop);
BENCHMARK_MAIN();
