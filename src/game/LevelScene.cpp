/*
 * Runs a level scene from its creation to its teardown. Awake asks the game root to enter the
 * scene's level, shows the HUD and the bag and listens for the end of the game; Start then sets up
 * the stage transition and announces the first stage. Later stage changes arrive over the event
 * bus, go through the transition and are announced with the stage it returns.
 */
#include "game/LevelScene.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/LMEvent.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "framework/Utils.h"
#include "sdk/LMADSManager.h"
#include "game/LMStageTransitionDefault.h"
#include "game/QCatPuzzleGame.h"

namespace Qiro {
namespace {

engine::Routine DestroyRootsNextFrame() {
    co_yield engine::NextFrame();
    // Gathered after the wait, so roots made in the meantime are included, and held in a list of
    // their own so that destroying does not disturb the walk.
    std::vector<engine::GameObject*> roots;
    engine::SceneManager::GetActiveScene().GetRootGameObjects(roots);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (!(*it)->CompareTag("MainCamera")) engine::Object::Destroy(*it);
    }
}

}  // namespace

void LevelScene::Awake() {
    // Before the HUD is asked for: it shows the current level's name.
    if (QCatPuzzleGame* root = QCatPuzzleGame::Instance()) root->EnterLevelOfScene(GetGameObject().GetScene().GetName());
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::GameUI});
    bus.ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::BagPanel});
    bus.AddEvent(Lumo::LMEvent::GameOver, [this](const std::string&, const Nimbo::NBEventArgs&) { onGameOver(); }, this);
}

void LevelScene::Start() {
    if (m_TotalStage > 1) {
        Nimbo::NBEventManager::SP().AddEvent(
            Lumo::LMEvent::ChangeStage, [this](const std::string&, const Nimbo::NBEventArgs& args) { onChangeStage(args); }, this);
    }
    auto* transition = GetGameObject().GetComponent<Lumo::LMStageTransitionBase>();
    // A transition already on the object wins; without one the default is added, which moves the
    // camera at once.
    if (!transition) transition = &GetGameObject().AddComponent<Lumo::LMStageTransitionDefault>();
    m_Transition = engine::Ref<Lumo::LMStageTransitionBase>(transition);
    transition->Init(m_CurStage, m_TotalStage);
    // What follows the stage (the close-up view) would otherwise stay where the last level
    // left it until this level's first change of stage.
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_UpdateStage, {m_CurStage});
    Lumo::LMADSManager::ShowBanner(Lumo::LMADSManager::BannerAdsID);
    Lumo::LMADSManager::ShowInterstitial();
}

void LevelScene::OnDestroy() {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.ExecuteEvent(Nimbo::NBUIEvent::UIDestory, {Lumo::LMUIConfig::GameUI});
    bus.ExecuteEvent(Nimbo::NBUIEvent::UIDestory, {Lumo::LMUIConfig::BagPanel});
    // The handlers captured a bare this, so they must be off the bus before the component is gone.
    bus.RemoveAllEvent(this);
}

Lumo::LMStageTransitionBase* LevelScene::Transition() const { return m_Transition.Get(); }

void LevelScene::onChangeStage(const Nimbo::NBEventArgs& args) {
    Lumo::LMStageTransitionBase* transition = m_Transition.Get();
    if (!transition) return;
    int target = 0;
    // Two or more values mean an absolute stage in the second, whatever the first holds: (0, 3)
    // asks for stage 3. A single value is a step: (-1) on stage 2 asks for stage 1. An unreadable
    // value changes nothing.
    if (args.Count() >= 2) {
        if (!args.Get(1, target, Lumo::LMEvent::ChangeStage)) return;
    } else {
        int step = 0;
        if (!args.Read(Lumo::LMEvent::ChangeStage, step)) return;
        target = m_CurStage + step;
    }
    m_CurStage = transition->Transform(target);
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_UpdateStage, {m_CurStage});
}

void LevelScene::onGameOver() { StartRoutine(DestroyRootsNextFrame()); }

}  // namespace Qiro
