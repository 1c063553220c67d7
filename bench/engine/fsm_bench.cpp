// 200 state machines with two actions each, in their steady state, one frame at a time:
// machines that stay in a state whose actions work every frame, and machines that change
// state every frame (leaving and entering two actions, the state-changed callback).
// Each against the same work written by hand, in the same run. Reports the time per
// machine per frame and the heap allocations per frame (goal: none).
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"
#include "support/AgainstBaseline.h"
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

// The machines' work by hand: two actions per state called through virtual functions;
// a change of state exits the leaving state's actions, enters the new state's and calls
// the state-changed callback.
class BareAction {
public:
    virtual ~BareAction() = default;
    virtual void Enter() {}
    // True when the machine is to change state.
    virtual bool Update(int& counter) = 0;
    virtual void Exit() {}
};

class BareCountUp final : public BareAction {
public:
    bool Update(int& counter) override {
        ++counter;
        return false;
    }
};

class BareSendWhenPast final : public BareAction {
public:
    explicit BareSendWhenPast(int bound) : m_Bound(bound) {}
    bool Update(int& counter) override { return counter > m_Bound; }

private:
    int m_Bound;
};

struct BareMachine {
    std::array<std::array<std::unique_ptr<BareAction>, 2>, 2> states;
    std::size_t state = 0;
    int counter = 0;
    std::function<void(std::size_t)> changed = [](std::size_t) {};

    explicit BareMachine(bool switching) {
        for (auto& actions : states) {
            actions = {std::make_unique<BareCountUp>(), std::make_unique<BareSendWhenPast>(switching ? 0 : 1 << 30)};
        }
    }
    void Update() {
        bool change = false;
        for (const auto& action : states[state]) change = action->Update(counter) || change;
        if (!change) return;
        for (const auto& action : states[state]) action->Exit();
        state ^= 1;
        for (const auto& action : states[state]) action->Enter();
        changed(state);
    }
};

void Run(benchmark::State& state, bool switching) {
    World world(switching);
    std::vector<BareMachine> bare;
    for (int i = 0; i < kMachines; ++i) bare.emplace_back(switching);
    bench_support::AllocationsPerIteration allocations(state);
    bench_support::AgainstBaseline timing(state, "machine", kMachines);
    for (auto _ : state) {
        timing.Step([&] { allocations.Measure([&] { world.runtime->Frame(); }); });
        timing.Baseline([&] {
            for (BareMachine& machine : bare) machine.Update();
        });
    }
}

void BM_MachinesInAState(benchmark::State& state) { Run(state, false); }
void BM_MachinesSwitchingEveryFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_MachinesInAState)->UseManualTime();
BENCHMARK(BM_MachinesSwitchingEveryFrame)->UseManualTime();
BENCHMARK_MAIN();
