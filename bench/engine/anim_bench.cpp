// 100 animators playing a looping clip that moves their object and fires clip events
// several times a second, against the same work written by hand, in the same run; time per
// animator per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/AgainstBaseline.h"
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

constexpr float kFrame = 1.0f / 60.0f;

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::AnimModule> module;
    engine::AnimationCurve bob{{{0, 0}, {0.5f, 1}, {1, 0}}};
    engine::AnimationClip clip;
    engine::AnimatorController controller;
    std::vector<engine::Transform*> walkers;
    std::vector<EventSink*> sinks;

    World() {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        module = std::make_unique<engine::AnimModule>(*runtime);
        clip.AddCurve("", "localPosition.y", bob);
        // Named beyond the small-string size, so that a copy per event would allocate.
        clip.AddEvent({0.1f, "OnFootstepOfTheWalkingCharacter", std::string("left foot on the wooden floor")});
        clip.AddEvent({0.6f, "OnFootstepOfTheWalkingCharacter", std::string("right foot on the wooden floor")});
        clip.MeasureLength();
        controller.AddLayer("Base").states.push_back({"Walk", &clip, 1, true});
        for (int i = 0; i < kAnimators; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Walker");
            sinks.push_back(&object.AddComponent<EventSink>());
            object.AddComponent<engine::Animator>().SetController(&controller);
            walkers.push_back(&object.GetTransform());
        }
        runtime->RunFrames(120);  // two loops: every event has been sent at least once
    }
    ~World() {
        runtime->Teardown();
        module.reset();
    }
};

// The animators' work by hand: for each walker, the clip's time advanced, the bob curve
// evaluated into its position, and the events it passed sent to its sink.
struct BareAnimators {
    const World& world;
    float time = 0;

    void Frame() {
        const float length = world.clip.GetLength();
        const float before = std::fmod(time, length);
        time += kFrame;
        const float now = std::fmod(time, length);
        for (std::size_t i = 0; i < world.walkers.size(); ++i) {
            engine::Vector3 position = world.walkers[i]->GetLocalPosition();
            position.y = world.bob.Evaluate(now);
            world.walkers[i]->SetLocalPosition(position);
            for (const engine::AnimationEvent& event : world.clip.GetEvents()) {
                const bool passed = before <= now ? before < event.time && event.time <= now : before < event.time || event.time <= now;
                if (passed) world.sinks[i]->ReceiveMessage(event.functionName, event.parameter);
            }
        }
    }
};

void BM_AnimatorsWithClipEvents(benchmark::State& state) {
    World world;
    BareAnimators bare{world};
    bench_support::AllocationsPerIteration allocations(state);
    bench_support::AgainstBaseline timing(state, "animator", kAnimators);
    for (auto _ : state) {
        timing.Step([&] { allocations.Measure([&] { world.runtime->Frame(); }); });
        timing.Baseline([&] { bare.Frame(); });
    }
}

}  // namespace

BENCHMARK(BM_AnimatorsWithClipEvents)->UseManualTime();
BENCHMARK_MAIN();
