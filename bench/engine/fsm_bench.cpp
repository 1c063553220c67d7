// 200 state machines with two actions each, in their steady state, one frame at a time:
// machines that stay in a state whose actions work every frame, and machines that change
// state every frame (leaving and entering two actions, the state-changed callback).
// Reports the time per machine per frame and the heap allocations per frame (goal: none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kMachines = 200;

// Adds one to an int parameter every frame.
class CountUp final : public engine::FsmStateAction {
public:
    engine::FsmInt counter;
    void OnUpdate() override { counter.SetValue(counter.GetValue() + 1); }
};

// Sends an event to its machine when the counter passes a bound (every frame when 0).
class SendWhenPast final : public engine::FsmStateAction {
public:
    engine::FsmInt counter;
    int bound = 0;
    engine::FsmEvent event;
    void OnUpdate() override {
        if (counter.GetValue() > bound) SendEvent(event);
    }
};

std::unique_ptr<engine::Fsm> MakeMachine(bool switching) {
    auto fsm = std::make_unique<engine::Fsm>();
    engine::FsmVariable* counter = fsm->GetVariables().Add("counter", engine::FsmVarType::Int);
    for (const char* name : {"A", "B"}) {
        engine::FsmState& state = fsm->AddState(name);
        state.AddAction<CountUp>().counter.UseVariable(counter);
        auto& send = state.AddAction<SendWhenPast>();
        send.counter.UseVariable(counter);
        send.bound = switching ? 0 : 1 << 30;
        send.event = "Next";
        state.AddTransition("Next", name[0] == 'A' ? "B" : "A");
    }
    fsm->SetStateChangedCallback([](engine::FsmState&) {});
    return fsm;
}

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::FsmModule> module;
    std::vector<engine::FsmComponent*> machines;

    explicit World(bool switching) {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        module = std::make_unique<engine::FsmModule>();
        for (int i = 0; i < kMachines; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Machine");
            object.SetActive(false);
            machines.push_back(&object.AddComponent<engine::FsmComponent>("FSM", MakeMachine(switching)));
            object.SetActive(true);
        }
        runtime->RunFrames(3);  // started; every list in its steady state
    }
    ~World() {
        runtime->Teardown();
        module.reset();
        runtime.reset();
    }
};

void Run(benchmark::State& state, bool switching) {
    World world(switching);
    std::size_t allocations = 0;
    for (auto _ : state) {
        bench_support::AllocationScope scope;
        world.runtime->Frame();
        allocations += scope.Count();
    }
    state.counters["ns_per_machine"] = benchmark::Counter(static_cast<double>(kMachines) * static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_MachinesInAState(benchmark::State& state) { Run(state, false); }
void BM_MachinesSwitchingEveryFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_MachinesInAState);
BENCHMARK(BM_MachinesSwitchingEveryFrame);
BENCHMARK_MAIN();
