// Localized UI at rest and text layout: the Labels fixture's frames (a column of labels
// under a layout group and a size fitter in a sliced panel, a guide mask with a hole, text
// in the world) with nothing changing, and laying out its paragraph in each language.
// With ESCAPE_WITH_SDL, also the SDL backend drawing those frames' glyphs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Text.h"
#include "support/AllocationCounter.h"

#if ESCAPE_WITH_SDL
#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backends/sdl/SdlDrawListRenderer.h"
#endif

namespace {

struct Labels {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    explicit Labels(std::string_view language = "en") {
        engine::EngineOptions options;
        options.contentRoot = ESCAPE_SOURCE_DIR "/tests/fixtures/widgets-labels";
        options.persistentDataPath = std::filesystem::temp_directory_path() / "escape-text-bench";
        engine = engine::Engine::Create(options, backend);
        engine->GetRuntime().Boot("Labels");
        engine::Localization::Current()->SetLanguage(language);
        // Until the lists and caches are in their steady state.
        engine->GetRuntime().RunFrames(10);
    }
    ~Labels() { engine.reset(); }
    engine::Text& Paragraph() { return *engine::GameObject::Find("Canvas/Panel/Paragraph")->GetComponent<engine::Text>(); }
    const engine::DrawList& Frame() { return engine->GetModule<engine::RenderSystem>()->GetDrawList(); }
};

void BM_LabelsAtRest(benchmark::State& state) {
    Labels labels;
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { labels.engine->GetRuntime().Frame(); });
}

void BM_LayOutParagraph(benchmark::State& state) {
    const std::string_view language = engine::Localization::kLanguages[static_cast<std::size_t>(state.range(0))];
    Labels labels(language);
    engine::Text& paragraph = labels.Paragraph();
    engine::TextLayout layout;
    const engine::TextLayoutSettings settings{20, 400, {400, 0}, engine::TextAnchor::UpperLeft, 1};
    layout.Build(paragraph.GetRuns(), settings);
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_layout");
    for (auto _ : state) {
        allocations.Measure([&] { layout.Build(paragraph.GetRuns(), settings); });
        benchmark::DoNotOptimize(layout.GetLines().data());
    }
    state.SetLabel(std::string(language));
    state.counters["characters"] = layout.GetCharacterCount();
}

#if ESCAPE_WITH_SDL
void BM_SdlDrawsTheLabels(benchmark::State& state) {
    Labels labels(engine::Localization::kLanguages[static_cast<std::size_t>(state.range(0))]);
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::SdlDrawListRenderer draw(renderer);
        draw.Draw(labels.Frame());  // the glyphs' first drawing renders and caches them
        bench_support::AllocationsPerIteration allocations(state);
        for (auto _ : state) allocations.Measure([&] { draw.Draw(labels.Frame()); });
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
#endif

}  // namespace

BENCHMARK(BM_LabelsAtRest);
BENCHMARK(BM_LayOutParagraph)->DenseRange(0, 4);
#if ESCAPE_WITH_SDL
BENCHMARK(BM_SdlDrawsTheLabels)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_MAIN();
