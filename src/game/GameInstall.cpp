/*
 * Ties the game core to the engine by name and by hook. Type registration happens once per
 * process, while the launch hooks are set on every install and the reset of the game's own hooks
 * is tied to the runtime's shutdown. The launch steps are only stored here and run later, during
 * the launch.
 */
#include "game/GameInstall.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/Launch.h"
#include "framework/Utils.h"
#include "game/DontSaveInit.h"
#include "game/GameEndCtrl.h"
#include "game/ISaveComponent.h"
#include "game/LMStageActions.h"
#include "game/LMStageTransitionDefault.h"
#include "game/LMStageTransitionMachine.h"
#include "game/LevelManager.h"
#include "game/LevelScene.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameLevelAttrMembers.h"
#include "game/QInitState.h"
#include "game/QLevelFlowActions.h"
#include "game/Welcome.h"
#include "ui/NBButtonToggle.h"

namespace Qiro {

void RegisterGameTypes() {
    // The flag outlives a single engine, so installing on a second one does not register the same
    // names again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Component<LevelScene>("LevelScene")
        .Field("m_TotalStage", &LevelScene::m_TotalStage)
        .Field("m_CurStage", &LevelScene::m_CurStage);
    registry.Component<Lumo::LMStageTransitionDefault>("LMStageTransitionDefault");
    // These messages are the machine's way back into the component: transformLogic only starts a
    // state, and the camera moves when TransformMiddle arrives.
    registry.Component<Lumo::LMStageTransitionMachine>("LMStageTransitionMachine")
        .Message("TransformMiddle", &Lumo::LMStageTransitionMachine::TransformMiddle)
        .Message("TransformEnd", &Lumo::LMStageTransitionMachine::TransformEnd);
    registry.Component<Welcome>("Welcome")
        .Field("m_SoundToggle", &Welcome::m_SoundToggle)
        .Message("OnClickStart", &Welcome::OnClickStart)
        .Message("OnClickResetProgress", &Welcome::OnClickResetProgress)
        .Message("onClickSound", &Welcome::onClickSound);
    registry.Component<GameEndCtrl>("GameEndCtrl").Message("LoadWelcome", &GameEndCtrl::LoadWelcome);
    registry.Component<ISaveComponent>("ISaveComponent").Message("SetFsm", &ISaveComponent::SetFsm);
    registry.Component<SaveComponent>("SaveComponent").Extends<ISaveComponent>();
    registry.Plain<QInitState>("QInitState");
    registry.Plain<DontSaveInit>("DontSaveInit");
    RegisterLevelFlowActions();
    Lumo::RegisterStageActions();
    RegisterLevelAttrActions();
}

void InstallGame(engine::Engine& engine) {
    RegisterGameTypes();
    // The hooks of the layers above belong to one run: the next runtime installs its own.
    engine::Runtime& runtime = engine.GetRuntime();
    // The address of the hooks serves as the owner key, so a second install on the same runtime
    // does not connect the reset twice.
    if (!runtime.Shutdown().HasOwner(&QCatPuzzleGame::Hooks())) {
        runtime.Shutdown().Connect([] { QCatPuzzleGame::Hooks() = {}; }, &QCatPuzzleGame::Hooks());
    }
    LaunchHooks& launch = Launch::Hooks();
    // The level manager is fetched inside the lambda, when the step runs, not while installing.
    launch.initLevelManager = [] { LevelManager::SP().Init(); };
    launch.addGameRoot = [](engine::GameObject& directorGo) { Utils::AddMissComponment<QCatPuzzleGame>(directorGo); };
}

}  // namespace Qiro
