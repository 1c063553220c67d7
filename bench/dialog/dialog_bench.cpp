// Frames of the demo's dialog panel typing a line out in Japanese (no spaces, so every
// character counts and the reveal runs for seconds): the reveal's tween, the line's
// visible characters and its drawing, with the rest of the Hall behind it. When a line
// has been typed, the next showing starts outside the measured frame. Allocations are
// counted apart for the first frame of a line (its text is laid out and drawn anew), the
// frames that type it, and the frame that ends it (its next display state is made then).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "EscapeSystem.h"
#include "dialog/DialogPanelCtrl.h"
#include "dialog/DialogStateProcess.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/widgets/Localization.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "support/AllocationCounter.h"
#include "ui/NBUIMananger.h"

namespace {

constexpr int kDialog = 101;  // Pip wakes: two long lines

void BM_TypingADialogLine(benchmark::State& state) {
    engine::HeadlessBackend backend;
    engine::EngineOptions options;
    options.contentRoot = ESCAPE_SOURCE_DIR "/content";
    options.persistentDataPath = std::filesystem::temp_directory_path() / "escape-dialog-bench";
    options.language = engine::SystemLanguage::Japanese;
    std::unique_ptr<engine::Engine> engine = engine::Engine::Create(options, backend);
    escape_system::InstallEscapeSystem(*engine);
    engine->GetRuntime().Boot("Hall");
    auto* panel = Nimbo::NBUIMananger::SP().GetUICtrl<Qiro::DialogPanelCtrl>(Lumo::LMUIConfig::DialogPanel);
    auto typing = [&] { return dynamic_cast<Qiro::DialogStateProcess*>(panel->GetDialogState()) != nullptr; };
    auto show = [] { Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_ShowDialog, {kDialog}); };
    show();
    engine->GetRuntime().RunFrames(10);

    // Frames and allocations: the first frame of a line, the frames typing it, its last.
    double frames[3] = {0, 0, 0}, allocs[3] = {0, 0, 0};
    bool lineStarted = false;
    for (auto _ : state) {
        if (!typing()) {
            state.PauseTiming();
            show();
            lineStarted = true;
            state.ResumeTiming();
        }
        bench_support::AllocationScope scope;
        engine->GetRuntime().Frame();
        const int kind = !typing() ? 2 : lineStarted ? 0 : 1;
        lineStarted = false;
        frames[kind] += 1;
        allocs[kind] += static_cast<double>(scope.Count());
    }
    state.counters["allocs_per_line_start"] = allocs[0] / std::max(frames[0], 1.0);
    state.counters["allocs_per_typing_frame"] = allocs[1] / std::max(frames[1], 1.0);
    state.counters["allocs_per_line_end"] = allocs[2] / std::max(frames[2], 1.0);
    state.counters["lines"] = frames[2];
    engine.reset();
    std::filesystem::remove_all(options.persistentDataPath);
}

}  // namespace

BENCHMARK(BM_TypingADialogLine);
BENCHMARK_MAIN();
