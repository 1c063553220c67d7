// Frames of the game core's two transitions, once their scenes have been loaded once:
// a scene change (the fade out, the switch, the fade in, between two level scenes), and
// stage slides in a level of three stages, jumping (the default transition) and behind a
// state machine's wipe whose middle moves the camera. The frames of a scene change are
// counted in two groups: those that load the next scene (the switch and the new scene's
// first frame, whose objects are created and started) and the fade's other frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "EscapeSystem.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QSceneManager.h"
#include "support/AllocationCounter.h"
#include "support/BenchContent.h"

namespace {

constexpr const char* kCamera =
    R"({"name": "Main Camera", "tag": "MainCamera", "transform": {"localPosition": [0, 0, -10]}, "components": [{"type": "Camera"}]})";

std::string Level(int stages, const std::string& extra = {}) {
    return std::string(R"({"objects": [)") + kCamera + R"(, {"name": "Level", "components": [{"type": "LevelScene", "m_TotalStage": )" +
           std::to_string(stages) + "}" + extra + R"(]}, {"name": "Table"}, {"name": "Chair", "children": [{"name": "Leg"}]}]})";
}

struct World {
    bench_support::BenchContent content{"game-bench", R"({"identifier": "com.qiro.bench", "scenes": ["Hall", "Study", "Wiped"],
        "fsmGlobals": [{"name": "LMGlobalCurStage", "type": "int", "value": 1}]})"};
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    explicit World(const char* firstScene) {
        content.Write("LMConfig.json", R"({"type": "LMConfig", "mBGMusic": ""})");
        content.Write("UI/NBUICanvas.json", R"({"name": "NBUICanvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"}, {"type": "GraphicRaycaster"}, {"type": "NBUICanvas"}]})");
        content.Write("Configs/LevelCfg.json",
                      R"([{"ID": 1, "SceneUrl": "Hall", "LangTxt": {"en": "Hall"}}, {"ID": 2, "SceneUrl": "Study", "LangTxt": {"en": "Study"}}])");
        content.Write("Scenes/Hall.json", Level(1));
        content.Write("Scenes/Study.json", Level(3));
        content.Write("Scenes/Wiped.json", Level(3, R"(, {"type": "LMStageTransitionMachine"}, {"type": "FsmComponent", "fsm": {
            "states": [{"name": "Idle"}, {"name": "StartStageTransform", "actions": [{"type": "Wait", "time": 0.2}],
                        "transitions": [{"event": "FINISHED", "to": "Idle"}]}]}})"));
        engine::EngineOptions options;
        options.contentRoot = content.Root();
        options.persistentDataPath = content.Root() / "data";
        engine = engine::Engine::Create(options, backend);
        escape_system::InstallEscapeSystem(*engine);
        engine->GetRuntime().Boot(firstScene);
        engine->GetRuntime().RunFrames(3);
    }
    ~World() { engine.reset(); }
    void Frame() { engine->GetRuntime().Frame(); }
};

bool Fading() { return Qiro::QCatPuzzleGame::Instance()->GetSceneManager().IsFadeScene(); }

void BM_SceneChange(benchmark::State& state) {
    World world("Hall");
    int next = 2;
    auto change = [&] {
        Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_ChangeScene, {next});
        next = 3 - next;
    };
    // One round trip first, so that both scenes' resources are cached.
    for (int i = 0; i < 2; ++i) {
        change();
        while (Fading()) world.Frame();
    }
    std::size_t fadeAllocations = 0, fadeFrames = 0, loadAllocations = 0, loadFrames = 0;
    int loadedFramesToCount = 0;
    for (auto _ : state) {
        if (!Fading()) change();
        const int scene = engine::SceneManager::GetActiveScene().GetHandle();
        bench_support::AllocationScope scope;
        world.Frame();
        const std::size_t made = scope.Count();
        if (engine::SceneManager::GetActiveScene().GetHandle() != scene) loadedFramesToCount = 2;
        if (loadedFramesToCount > 0) {
            --loadedFramesToCount;
            loadAllocations += made;
            ++loadFrames;
        } else {
            fadeAllocations += made;
            ++fadeFrames;
        }
    }
    if (fadeFrames > 0) state.counters["allocs_per_fade_frame"] = static_cast<double>(fadeAllocations) / static_cast<double>(fadeFrames);
    if (loadFrames > 0) state.counters["allocs_per_load_frame"] = static_cast<double>(loadAllocations) / static_cast<double>(loadFrames);
}

// Every fifth frame the stage changes, back and forth over the three stages.
template <class Middle>
void RunStageSlides(benchmark::State& state, const char* scene, Middle middle) {
    World world(scene);
    int frame = 0, step = 1, stage = 1;
    auto slide = [&] {
        if (frame % 5 == 0) {
            if (stage + step < 1 || stage + step > 3) step = -step;
            stage += step;
            Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::ChangeStage, {step});
        }
        if (frame % 5 == 2) middle();
        world.Frame();
        ++frame;
    };
    for (int i = 0; i < 20; ++i) slide();
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure(slide);
}

void BM_StageSlideJump(benchmark::State& state) {
    RunStageSlides(state, "Study", [] {});
}

void BM_StageSlideBehindAWipe(benchmark::State& state) {
    // The wipe's middle, as its animation event would call it.
    engine::GameObject* level = nullptr;
    RunStageSlides(state, "Wiped", [&] {
        if (!level) level = engine::GameObject::Find("Level");
        level->SendMessage("TransformMiddle");
    });
}

}  // namespace

BENCHMARK(BM_SceneChange);
BENCHMARK(BM_StageSlideJump);
BENCHMARK(BM_StageSlideBehindAWipe);
BENCHMARK_MAIN();
