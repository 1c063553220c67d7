// Frames of the UI at rest: a panel on the persistent canvas with a long-press button
// held down (its loop runs in the schedule every frame), and the native dialog's box open
// with a finger held on it (the box takes the touch every frame and is drawn over the
// frame), each over the same frames with the panel hidden, from the same run. Also the
// backends' per-item question whether a material draws grey, against asking it directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "EscapeSystem.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "support/AgainstBaseline.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"
#include "ui/NBButtonScale.h"
#include "ui/NBDialogManager.h"
#include "ui/NBUICtrlTemplate.h"
#include "ui/NBUIMananger.h"
#include "ui/NBUIMaterial.h"

namespace {

// The view class the fixture's panels name.
class PanelView : public Nimbo::NBUIBaseView {};

struct World {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    Nimbo::NBUICtrlTemplate<PanelView>* panel = nullptr;

    World() {
        static bool registered = false;
        if (!registered) {
            engine::TypeRegistry::Get().Component<PanelView>("TestPanelView");
            registered = true;
        }
        engine::EngineOptions options;
        options.contentRoot = ESCAPE_SOURCE_DIR "/tests/fixtures/ui-basic";
        options.persistentDataPath = std::filesystem::temp_directory_path() / "escape-ui-bench";
        engine = engine::Engine::Create(options, backend);
        escape_system::InstallEscapeSystem(*engine);
        engine->GetRuntime().Boot("Widgets");  // no animators: their clip events are not what is measured
        auto ctrl = std::make_unique<Nimbo::NBUICtrlTemplate<PanelView>>(Nimbo::NBUIVo::Create(120, "ButtonsPanel", 0, false));
        panel = ctrl.get();
        Nimbo::NBUIMananger::SP().RegisterUICtrl(120, std::move(ctrl));
        Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIShow, {120});
        engine->GetRuntime().RunFrames(3);
    }
    ~World() { engine.reset(); }
    // Runs frames until the lists and caches are in their steady state.
    void Settle() { engine->GetRuntime().RunFrames(10); }
};

template <class Prepare>
void RunFrames(benchmark::State& state, Prepare prepare) {
    World world;
    prepare(world);
    world.Settle();
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { world.engine->GetRuntime().Frame(); });
}

void BM_PanelWithAHeldLongPressButton(benchmark::State& state) {
    int fired = 0;
    RunFrames(state, [&](World& world) {
        auto* play = world.panel->View()->GetTransform().Find("Play");
        auto* button = play->GetGameObject().GetComponent<Nimbo::NBButtonScale>();
        button->SetIsLongPress(true);
        button->onLongPress.Connect([&] { ++fired; });
        world.backend.TouchDown(0, {150, 840});  // the button's centre, from the bottom left
    });
    state.counters["long_presses"] = fired;
}

// The same frames with the panel hidden: what the rest of the frame costs.
void BM_HiddenPanel(benchmark::State& state) {
    RunFrames(state, [](World&) { Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIHide, {120}); });
}

void BM_OpenDialogBoxWithAHeldFinger(benchmark::State& state) {
    RunFrames(state, [](World& world) {
        Nimbo::NBDialogManager::SP().ShowDialogOK("Leave?", "Your progress is saved.", "Yes", "No", nullptr);
        world.backend.TouchDown(0, {270, 480});
    });
}

// Against asking each material the question directly for the one grey shader (what the
// backends would do without the table of shaders and their grey keywords).
void BM_DrawsGrey(benchmark::State& state) {
    engine::ShaderFeatures::DeclareGreyKeyword(Nimbo::NBUIMaterial::kShader, Nimbo::NBUIMaterial::kGrayKeyword);
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < 1000; ++i) {
        materials.push_back(i % 3 == 0 ? engine::Material::Create("UI/Default") : Nimbo::NBUIMaterial::Create());
        if (i % 2 == 0) Nimbo::NBUIMaterial::SetGray(*materials.back(), true);
    }
    const std::string_view shader = Nimbo::NBUIMaterial::kShader;
    bench_support::AllocationsPerIteration allocations(state, "allocs_per_pass");
    bench_support::AgainstBaseline timing(state, "material", 1000);
    for (auto _ : state) {
        timing.Step([&] {
            allocations.Measure([&] {
                int grey = 0;
                for (const auto& material : materials) grey += engine::ShaderFeatures::DrawsGrey(*material) ? 1 : 0;
                benchmark::DoNotOptimize(grey);
            });
        });
        timing.Baseline([&] {
            int grey = 0;
            for (const auto& material : materials) {
                grey += material->GetShaderName() == shader && material->IsKeywordEnabled(Nimbo::NBUIMaterial::kGrayKeyword) ? 1 : 0;
            }
            benchmark::DoNotOptimize(grey);
        });
    }
}

}  // namespace

BENCHMARK(BM_PanelWithAHeldLongPressButton);
BENCHMARK(BM_HiddenPanel);
BENCHMARK(BM_OpenDialogBoxWithAHeldFinger);
BENCHMARK(BM_DrawsGrey)->UseManualTime();

// The held button and the open dialog over the same frames with the panel hidden.
ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_PanelWithAHeldLongPressButton", "BM_HiddenPanel"},
                                  {"BM_OpenDialogBoxWithAHeldFinger", "BM_HiddenPanel"})
