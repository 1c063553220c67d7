/*
 * Boots the Hall on a headless engine and steps it frame by frame until it settles, all within the
 * constructor. Callers then run further frames, strip the room or look up a bag cell. The dialog,
 * event and scene lookups go through global access points, so they come after the boot.
 */
#include "hall/DemoHall.h"

#include <vector>

#include "EscapeSystem.h"
#include "dialog/DialogPanelCtrl.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/ScreenPoint.h"
#include "engine/drive/TargetLookup.h"
#include "engine/render/RenderSystem.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "hints/QGuideActions.h"
#include "ui/NBUIMananger.h"

namespace bench_hall {

// The data folder is emptied before the engine is created, so saves left by an earlier run under
// the same name cannot change the starting state.
DemoHall::DemoHall(const std::string& name) : m_Data(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove_all(m_Data);
    engine::EngineOptions options;
    options.contentRoot = ESCAPE_SOURCE_DIR "/content";
    options.persistentDataPath = m_Data;
    m_Engine = engine::Engine::Create(options, backend);
    escape_system::InstallEscapeSystem(*m_Engine);
    m_Engine->GetRuntime().Boot("Hall");
    ReadPipsFirstWords();
    EndTheGuide();
    Seconds(2);  // Pip awake, every machine in its resting state
}

// The engine goes first, while the backend and the data folder it was given still exist.
DemoHall::~DemoHall() {
    m_Engine.reset();
    std::filesystem::remove_all(m_Data);
}

void DemoHall::Frame() { m_Engine->GetRuntime().Frame(); }

// Rounds up to whole frames: 0.02 s runs two, and zero or less runs none.
void DemoHall::Seconds(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) Frame();
}

// Stops once the view is missing or hidden, and after eight taps at the latest.
void DemoHall::ReadPipsFirstWords() {
    auto* panel = Nimbo::NBUIMananger::SP().GetUICtrl<Qiro::DialogPanelCtrl>(Lumo::LMUIConfig::DialogPanel);
    Seconds(3);
    for (int tap = 0; tap < 8 && panel->GetView() && panel->GetView()->GetGameObject().IsActiveInHierarchy(); ++tap) {
        panel->UpdateDialog();
        Frame();
    }
}

void DemoHall::EndTheGuide() {
    Qiro::QCatPuzzleGame::Instance()->GetQGameSaveDataManager().SetIsGuide(true);
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QGuideOver::kGuideOver);
    Frame();
}

void DemoHall::TakeOutTheRoom() {
    std::vector<engine::GameObject*> room;
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRoots()) {
        if (root->GetName() != "Main Camera" && root->GetName() != "Level") room.push_back(root.get());
    }
    // Destroyed from a separate list, so the roots are not being iterated meanwhile.
    for (engine::GameObject* object : room) engine::Object::Destroy(object);
    Seconds(0.5f);
}

std::optional<engine::Vector2> DemoHall::CellOf(int item) {
    const auto cell = engine::drive::FindTarget("bag:" + std::to_string(item));
    if (!cell) return std::nullopt;
    const auto point = engine::drive::ScreenPointOf(**cell);
    if (!point) return std::nullopt;
    return *point;
}

const engine::DrawList& DemoHall::DrawList() const { return engine::RenderSystem::Current()->GetDrawList(); }

}  // namespace bench_hall
