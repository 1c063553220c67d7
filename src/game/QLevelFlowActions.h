#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"
#include "game/SceneNameDir.h"

namespace Qiro {

// Room-script actions of the level flow; each does its work when its state is entered and
// finishes.

// Asks for the change to level SceneID ("E_ChangeScene").
class QLoadScene : public engine::FsmStateAction {
public:
    engine::FsmInt SceneID;
    void OnEnter() override;
};

// Asks for the change to level SceneID, then dialog DialogID.
class QLoadScene_Dialog : public engine::FsmStateAction {
public:
    engine::FsmInt SceneID;
    engine::FsmInt DialogID;
    void OnEnter() override;
};

// Shows the scene-name label of level sceneIndex at the machine's object ("E_LoadSceneTip"
// with the level's name in the system language); tapping the label changes to that level.
class QSceneTip : public engine::FsmStateAction {
public:
    int sceneIndex = 0;
    SceneNameDir dir = SceneNameDir::RightTop;
    void OnEnter() override;
};

void RegisterLevelFlowActions();

}  // namespace Qiro
