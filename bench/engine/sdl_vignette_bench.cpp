// Rebuilding the SDL backend's vignette layer for a 540 x 960 screen, which happens in a
// frame whose vignette colour, centre, intensity or smoothness changed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/backends/sdl/SdlVignettePass.h"

namespace {

void BM_VignetteLayer540x960(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(540 * 960 * 4);
    float x = 0.5f;
    for (auto _ : state) {
        engine::SdlVignettePass::FillLayer(pixels.data(), 540 * 4, 540, 960, {0, 0, 0, 1}, {x, 0.5f}, 1, 0.05f);
        x = x > 0.6f ? 0.4f : x + 0.001f;
        benchmark::DoNotOptimize(pixels.data());
    }
}

}  // namespace

BENCHMARK(BM_VignetteLayer540x960)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
