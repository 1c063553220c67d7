// Whole frames of the demo's Hall, once Pip has spoken, the first-time guide is over and
// every machine rests in its state (the cabinet, pick-ups, latch, pins and the guide's
// step watches waiting on other machines check them each frame): idle, and with the teacup dragged from the bag across the room, its icon under
// the finger and the room's drop targets raycast every frame. Their baseline is the same
// Hall with its room taken out (camera, level, HUD, bag and close-up view left): what the
// room itself costs a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EscapeSystem.h"
#include "dialog/DialogPanelCtrl.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/ScreenPoint.h"
#include "engine/drive/TargetLookup.h"
#include "framework/LMEvent.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "hints/QGuideActions.h"
#include "input/DragManager.h"
#include "support/AllocationCounter.h"
#include "support/RatiosAfterRun.h"
#include "ui/NBUIMananger.h"

namespace {

constexpr int kTeacup = 1003;
constexpr float kFrame = 1.0f / 60.0f;

struct Hall {
    engine::HeadlessBackend backend;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "escape-hall-bench";
    std::unique_ptr<engine::Engine> engine;

    Hall() {
        std::filesystem::remove_all(data);
        engine::EngineOptions options;
        options.contentRoot = ESCAPE_SOURCE_DIR "/content";
        options.persistentDataPath = data;
        engine = engine::Engine::Create(options, backend);
        escape_system::InstallEscapeSystem(*engine);
        engine->GetRuntime().Boot("Hall");
        ReadPipsFirstWords();
        EndTheGuide();
        Seconds(2);  // Pip awake, every machine in its resting state
    }
    ~Hall() {
        engine.reset();
        std::filesystem::remove_all(data);
    }
    Hall(const Hall&) = delete;
    Hall& operator=(const Hall&) = delete;

    void Frame() { engine->GetRuntime().Frame(); }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    void ReadPipsFirstWords() {
        auto* panel = Nimbo::NBUIMananger::SP().GetUICtrl<Qiro::DialogPanelCtrl>(Lumo::LMUIConfig::DialogPanel);
        Seconds(3);
        for (int tap = 0; tap < 8 && panel->GetView() && panel->GetView()->GetGameObject().IsActiveInHierarchy(); ++tap) {
            panel->UpdateDialog();
            Frame();
        }
    }
    // The first-time guide over, as its skip control leaves it (without the summary panel):
    // its mask gone, so that the finger reaches the room.
    void EndTheGuide() {
        Qiro::QCatPuzzleGame::Instance()->GetQGameSaveDataManager().SetIsGuide(true);
        Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QGuideOver::kGuideOver);
        Frame();
    }
    // Everything of the room but its camera and its level.
    void TakeOutTheRoom() {
        std::vector<engine::GameObject*> room;
        for (const auto& root : engine::SceneManager::GetActiveScene().GetRoots()) {
            if (root->GetName() != "Main Camera" && root->GetName() != "Level") room.push_back(root.get());
        }
        for (engine::GameObject* object : room) engine::Object::Destroy(object);
        Seconds(0.5f);
    }
};

// Where the cell of `item` is on the screen; nothing when the bag shows no such cell.
std::optional<engine::Vector2> CellOf(int item) {
    const auto cell = engine::drive::FindTarget("bag:" + std::to_string(item));
    if (!cell) return std::nullopt;
    const auto point = engine::drive::ScreenPointOf(**cell);
    if (!point) return std::nullopt;
    return *point;
}

void MeasureFrames(benchmark::State& state, Hall& hall) {
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure([&] { hall.Frame(); });
}

void BM_HallIdle(benchmark::State& state) {
    Hall hall;
    MeasureFrames(state, hall);
}

void BM_HallWithoutItsRoom(benchmark::State& state) {
    Hall hall;
    hall.TakeOutTheRoom();
    MeasureFrames(state, hall);
}

// The finger goes round an ellipse over the room (the door, both cabinets, the tile and
// the table) once every four seconds, never letting go.
void BM_HallDraggingAnItem(benchmark::State& state) {
    Hall hall;
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::BagAddItem, {kTeacup});
    hall.Seconds(0.2f);
    const std::optional<engine::Vector2> found = CellOf(kTeacup);
    if (!found) {
        state.SkipWithError("the bag shows no teacup");
        return;
    }
    const engine::Vector2 cell = *found;
    hall.backend.TouchDown(0, cell);
    hall.Frame();
    for (int step = 1; step <= 8; ++step) {  // sideways past the cell's drag threshold
        hall.backend.TouchMove(0, cell - engine::Vector2(12.0f * static_cast<float>(step), 0));
        hall.Frame();
    }
    if (!Nimbo::DragManager::SP().IsDragging()) {
        state.SkipWithError("the teacup's drag did not start");
        return;
    }
    const engine::Vector2 centre{230, 620};
    int frame = 0;
    auto moveAndFrame = [&] {
        const float angle = static_cast<float>(frame++) * kFrame * 2.0f * 3.14159265f / 4.0f;
        hall.backend.TouchMove(0, centre + engine::Vector2(170.0f * std::cos(angle), 260.0f * std::sin(angle)));
        hall.Frame();
    };
    for (int i = 0; i < 240; ++i) moveAndFrame();  // once round, into the steady state
    bench_support::AllocationsPerIteration allocations(state);
    for (auto _ : state) allocations.Measure(moveAndFrame);
    if (!Nimbo::DragManager::SP().IsDragging()) state.SkipWithError("the drag ended");
}

}  // namespace

BENCHMARK(BM_HallWithoutItsRoom);
BENCHMARK(BM_HallIdle);
BENCHMARK(BM_HallDraggingAnItem);

ESCAPE_BENCHMARK_MAIN_WITH_RATIOS({"BM_HallIdle", "BM_HallWithoutItsRoom"}, {"BM_HallDraggingAnItem", "BM_HallIdle"})
