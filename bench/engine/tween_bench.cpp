// 1,000 running tweens advanced by the runner, against a bare loop computing the same
// eased values into the same floats. BM_TweensAgainstBareLoop times both in one run and
// reports their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kDuration = 2.0f;
constexpr float kStep = 1.0f / 60.0f;

engine::Ease EaseOf(int i) {
    const auto& names = engine::EaseNames();
    return names[static_cast<std::size_t>(i) % names.size()].second;
}

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::TweenRunner> runner;
    std::vector<float> values;
    std::vector<engine::Transform*> transforms;

    explicit World(bool transformsToo) : values(kTweens, 0.0f) {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{}, backend);
        runner = std::make_unique<engine::TweenRunner>(*runtime);
        for (int i = 0; i < kTweens; ++i) {
            float* value = &values[static_cast<std::size_t>(i)];
            if (transformsToo) {
                engine::Transform& t = engine::GameObject::Create("Mover").GetTransform();
                transforms.push_back(&t);
                engine::Tweens::LocalMove(t, {1, 2, 3}, kDuration).SetEase(EaseOf(i)).SetLoops(-1, engine::LoopType::Yoyo);
            } else {
                engine::Tweens::Float([value] { return *value; }, [value](const float& v) { *value = v; }, 1.0f, kDuration)
                    .SetEase(EaseOf(i))
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
        runner->Advance(kStep, kStep);  // started, start values taken, lists settled
    }
    ~World() {
        runner.reset();
        runtime.reset();
    }
};

// What the tweens compute, written by hand: the yoyo position, the ease, the lerp.
struct BareLoop {
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    std::vector<engine::Ease> eases;
    float time = 0;
    BareLoop() {
        for (int i = 0; i < kTweens; ++i) eases.push_back(EaseOf(i));
    }
    void Step() {
        time += kStep;
        const int loop = static_cast<int>(std::floor(time / kDuration));
        float position = time - static_cast<float>(loop) * kDuration;
        if (loop % 2 == 1) position = kDuration - position;
        const float fraction = position / kDuration;
        for (int i = 0; i < kTweens; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            values[k] = 0.0f + (1.0f - 0.0f) * engine::EaseValue(eases[k], fraction);
        }
    }
};

void PerTween(benchmark::State& state) {
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(kTweens) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TweenFloats(benchmark::State& state) {
    World world(false);
    std::size_t allocations = 0;
    for (auto _ : state) {
        bench_support::AllocationScope scope;
        world.runner->Advance(kStep, kStep);
        allocations += scope.Count();
        benchmark::DoNotOptimize(world.values.data());
    }
    PerTween(state);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_TweenLocalMoves(benchmark::State& state) {
    World world(true);
    std::size_t allocations = 0;
    for (auto _ : state) {
        bench_support::AllocationScope scope;
        world.runner->Advance(kStep, kStep);
        allocations += scope.Count();
        benchmark::DoNotOptimize(world.transforms.data());
    }
    PerTween(state);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_BareEaseLoop(benchmark::State& state) {
    BareLoop bare;
    for (auto _ : state) {
        bare.Step();
        benchmark::DoNotOptimize(bare.values.data());
        benchmark::ClobberMemory();
    }
    PerTween(state);
}

// Both in the same run, alternating, so that the ratio does not depend on the machine's mood.
void BM_TweensAgainstBareLoop(benchmark::State& state) {
    World world(false);
    BareLoop bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration tweens{}, loop{};
    for (auto _ : state) {
        const auto a = Clock::now();
        world.runner->Advance(kStep, kStep);
        benchmark::DoNotOptimize(world.values.data());
        const auto b = Clock::now();
        bare.Step();
        benchmark::DoNotOptimize(bare.values.data());
        benchmark::ClobberMemory();
        const auto c = Clock::now();
        tweens += b - a;
        loop += c - b;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["tween_ns"] = std::chrono::duration<double, std::nano>(tweens).count() / iterations / kTweens;
    state.counters["bare_ns"] = std::chrono::duration<double, std::nano>(loop).count() / iterations / kTweens;
    state.counters["ratio"] = std::chrono::duration<double>(tweens).count() / std::chrono::duration<double>(loop).count();
}

}  // namespace

BENCHMARK(BM_TweenFloats);
BENCHMARK(BM_TweenLocalMoves);
BENCHMARK(BM_BareEaseLoop);
BENCHMARK(BM_TweensAgainstBareLoop);
BENCHMARK_MAIN();
