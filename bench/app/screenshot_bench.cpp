// A walkthrough's `screenshot` step as the player takes it headless: the resting Hall's
// draw list drawn on the run's one offscreen surface and written as a PNG, against
// encoding and writing the same picture alone, in the same loop. BM_FirstScreenshotOfARun
// is the step on a new surface, as the first shot of a run takes it (the surface made, its
// pictures decoded).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/DrawList.h"
#include "hall/DemoHall.h"
#include "support/AgainstBaseline.h"

namespace {

namespace fs = std::filesystem;
using bench_hall::DemoHall;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Shoot(engine::SdlBackend& surface, const engine::DrawList& list, const fs::path& file) {
    surface.SetDrawList(&list);
    surface.EndFrame();
    surface.SetDrawList(nullptr);
    return surface.SaveScreenshot(file);
}

// The picture a shot wrote, as the RGBA pixels it was made from.
struct Picture {
    SDL_Surface* pixels = nullptr;
    explicit Picture(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (pixels) SDL_FreeSurface(pixels);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

template <class MakeSurface>
void MeasureShots(benchmark::State& state, MakeSurface makeSurface) {
    DemoHall hall("escape-screenshot-bench");
    const fs::path shot = fs::temp_directory_path() / "escape-screenshot-bench.png";
    const fs::path alone = fs::temp_directory_path() / "escape-screenshot-bench-alone.png";
    std::unique_ptr<engine::SdlBackend> surface = engine::SdlBackend::Create({kWidth, kHeight, true});
    if (!surface || !Shoot(*surface, hall.DrawList(), shot)) {
        state.SkipWithError("no offscreen surface, or the shot was not written");
        return;
    }
    const Picture picture(shot);
    if (!picture.pixels) {
        state.SkipWithError("the shot cannot be read back");
        return;
    }
    engine::PngFile png;
    std::string error;
    bench_support::AgainstBaseline timing(state, "shot", 1);
    for (auto _ : state) {
        timing.Step([&] { benchmark::DoNotOptimize(Shoot(makeSurface(surface), hall.DrawList(), shot)); });
        timing.Baseline([&] {
            benchmark::DoNotOptimize(png.Write(alone, static_cast<const std::uint8_t*>(picture.pixels->pixels), picture.pixels->w,
                                               picture.pixels->h, picture.pixels->pitch, error));
        });
    }
    state.counters["png_bytes"] = static_cast<double>(fs::file_size(shot));
    fs::remove(shot);
    fs::remove(alone);
}

void BM_ScreenshotStep(benchmark::State& state) {
    MeasureShots(state, [](std::unique_ptr<engine::SdlBackend>& surface) -> engine::SdlBackend& { return *surface; });
}

void BM_FirstScreenshotOfARun(benchmark::State& state) {
    MeasureShots(state, [](std::unique_ptr<engine::SdlBackend>& surface) -> engine::SdlBackend& {
        surface = engine::SdlBackend::Create({kWidth, kHeight, true});
        return *surface;
    });
}

}  // namespace

BENCHMARK(BM_ScreenshotStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenshotOfARun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
