// Rebuilding the SDL backend's vignette layer for a 540 x 960 screen, which happens in a
// frame whose vignette colour, centre, intensity or smoothness changed, against writing the
// same pixels with one colour (the memory traffic the layer cannot avoid), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/backends/sdl/SdlVignettePass.h"
#include "support/AgainstBaseline.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void BM_VignetteLayer540x960(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    std::vector<std::uint32_t> plain(kWidth * kHeight);
    float x = 0.5f;
    bench_support::AgainstBaseline timing(state, "pixel", kWidth * kHeight);
    for (auto _ : state) {
        timing.Step([&] {
            engine::SdlVignettePass::FillLayer(pixels.data(), kWidth * 4, kWidth, kHeight, {0, 0, 0, 1}, {x, 0.5f}, 1, 0.05f);
            benchmark::DoNotOptimize(pixels.data());
        });
        timing.Baseline([&] {
            std::fill(plain.begin(), plain.end(), 0xFF000000u | static_cast<std::uint32_t>(x * 255));
            benchmark::DoNotOptimize(plain.data());
        });
        x = x > 0.6f ? 0.4f : x + 0.001f;
    }
}

}  // namespace

BENCHMARK(BM_VignetteLayer540x960)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
