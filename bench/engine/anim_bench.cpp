// 100 animators playing a looping clip that moves their object and fires clip events
// several times a second: time per animator per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kAnimators = 100;

class EventSink : public engine::Component {
public:
    int received = 0;
    bool ReceiveMessage(std::string_view, const engine::MessageValue&) override {
        ++received;
        return true;
    }
};

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::AnimModule> module;
    engine::AnimationClip clip;
    engine::AnimatorController controller;

    World() {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        module = std::make_unique<engine::AnimModule>(*runtime);
        engine::AnimationCurve bob({{0, 0}, {0.5f, 1}, {1, 0}});
        clip.AddCurve("", "localPosition.y", bob);
        // Named beyond the small-string size, so that a copy per event would allocate.
        clip.AddEvent({0.1f, "OnFootstepOfTheWalkingCharacter", std::string("left foot on the wooden floor")});
        clip.AddEvent({0.6f, "OnFootstepOfTheWalkingCharacter", std::string("right foot on the wooden floor")});
        clip.MeasureLength();
        controller.AddLayer("Base").states.push_back({"Walk", &clip, 1, true});
        for (int i = 0; i < kAnimators; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Walker");
            object.AddComponent<EventSink>();
            object.AddComponent<engine::Animator>().SetController(&controller);
        }
        runtime->RunFrames(120);  // two loops: every event has been sent at least once
    }
    ~World() {
        runtime->Teardown();
        module.reset();
    }
};

void BM_AnimatorsWithClipEvents(benchmark::State& state) {
    World world;
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { world.runtime->Frame(); });
    state.counters["ns_per_animator"] = benchmark::Counter(static_cast<double>(kAnimators) * static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_AnimatorsWithClipEvents);
BENCHMARK_MAIN();
