// 1,000 running tweens advanced by the runner, each figure against a bare loop computing
// the same eased values into the same kind of target, timed in the same run
// (support/AgainstBaseline.h): per tween per step, the ratio, and heap allocations per step.
//   BM_LinearFloatTweens          floats written in place (Tweens::Value), Linear: the common case
//   BM_LinearFloatTweensThroughFunctions   the same through a getter and setter (Tweens::Float)
//   BM_FloatTweensOfEveryEase     floats through a getter and setter, the eases in turn
//   BM_LocalMovesOfEveryEase      Transform local positions (Tweens::LocalMove), the eases in turn
// Every tween yoyos for ever, so that the steps go on; the bare loops yoyo the same way.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kDuration = 2.0f;
constexpr float kStep = 1.0f / 60.0f;
const engine::Vector3 kMoveTo{1, 2, 3};

enum class Eases { Linear, EveryOne };

engine::Ease EaseOf(int i, Eases eases) {
    if (eases == Eases::Linear) return engine::Ease::Linear;
    const auto& names = engine::EaseNames();
    return names[static_cast<std::size_t>(i) % names.size()].second;
}

enum class Target { FloatsInPlace, FloatsThroughFunctions, LocalPositions };

std::vector<engine::Transform*> MakeTransforms(const char* name) {
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < kTweens; ++i) transforms.push_back(&engine::GameObject::Create(name).GetTransform());
    return transforms;
}

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::TweenRunner> runner;
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    std::vector<engine::Transform*> transforms;

    World(Target target, Eases eases) {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        runner = std::make_unique<engine::TweenRunner>(*runtime);
        if (target == Target::LocalPositions) transforms = MakeTransforms("Mover");
        for (int i = 0; i < kTweens; ++i) {
            float& value = values[static_cast<std::size_t>(i)];
            engine::Tween* tween = nullptr;
            switch (target) {
                case Target::FloatsInPlace: tween = &engine::Tweens::Value(value, 1.0f, kDuration); break;
                case Target::FloatsThroughFunctions:
                    tween = &engine::Tweens::Float([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f,
                                                   kDuration);
                    break;
                case Target::LocalPositions:
                    tween = &engine::Tweens::LocalMove(*transforms[static_cast<std::size_t>(i)], kMoveTo, kDuration);
                    break;
            }
            tween->SetEase(EaseOf(i, eases)).SetLoops(-1, engine::LoopType::Yoyo);
        }
        runner->Advance(kStep, kStep);  // started, start values taken, lists settled
    }
    ~World() {
        runner.reset();
        runtime.reset();
    }
};

// What the tweens compute, written by hand: the yoyo position, the ease, the lerp, into
// floats or (given transforms) local positions.
struct BareLoop {
    std::vector<engine::Ease> eases;
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    std::vector<engine::Transform*> transforms;
    float time = 0;

    BareLoop(Eases kind, std::vector<engine::Transform*> movers) : transforms(std::move(movers)) {
        for (int i = 0; i < kTweens; ++i) eases.push_back(EaseOf(i, kind));
    }
    void Step() {
        time += kStep;
        const int loop = static_cast<int>(std::floor(time / kDuration));
        float position = time - static_cast<float>(loop) * kDuration;
        if (loop % 2 == 1) position = kDuration - position;
        const float fraction = position / kDuration;
        for (std::size_t k = 0; k < eases.size(); ++k) {
            const float eased = engine::EaseValue(eases[k], fraction);
            if (transforms.empty()) {
                values[k] = 0.0f + (1.0f - 0.0f) * eased;
            } else {
                transforms[k]->SetLocalPosition(engine::Vector3{} + (kMoveTo - engine::Vector3{}) * eased);
            }
        }
    }
};

void RunAgainstBareLoop(benchmark::State& state, Target target, Eases eases) {
    World world(target, eases);
    BareLoop bare(eases, target == Target::LocalPositions ? MakeTransforms("Bare mover") : std::vector<engine::Transform*>{});
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_step");
    {
        bench_support::AgainstBaseline timing(state, "tween", kTweens);
        for (auto _ : state) {
            timing.Step([&] { allocations.Measure([&] { world.runner->Advance(kStep, kStep); }); });
            timing.Baseline([&] { bare.Step(); });
        }
    }
    benchmark::DoNotOptimize(world.values.data());
    benchmark::DoNotOptimize(bare.values.data());
}

void BM_LinearFloatTweens(benchmark::State& state) { RunAgainstBareLoop(state, Target::FloatsInPlace, Eases::Linear); }

void BM_LinearFloatTweensThroughFunctions(benchmark::State& state) {
    RunAgainstBareLoop(state, Target::FloatsThroughFunctions, Eases::Linear);
}

void BM_FloatTweensOfEveryEase(benchmark::State& state) {
    RunAgainstBareLoop(state, Target::FloatsThroughFunctions, Eases::EveryOne);
}

void BM_LocalMovesOfEveryEase(benchmark::State& state) { RunAgainstBareLoop(state, Target::LocalPositions, Eases::EveryOne); }

}  // namespace

BENCHMARK(BM_LinearFloatTweens)->UseManualTime();
BENCHMARK(BM_LinearFloatTweensThroughFunctions)->UseManualTime();
BENCHMARK(BM_FloatTweensOfEveryEase)->UseManualTime();
BENCHMARK(BM_LocalMovesOfEveryEase)->UseManualTime();
BENCHMARK_MAIN();
