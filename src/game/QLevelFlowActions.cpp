/*
 * Turns room-script states into events for scene changes and scene labels, and registers the
 * actions by name. Each OnEnter builds an argument list, sends one event through the event manager
 * and then finishes the action; QSceneTip logs a warning in place of the event when its level is
 * not in the table.
 */
#include "game/QLevelFlowActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/fsm/FsmState.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMHelpUtils.h"
#include "framework/LevelVo.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {

void QLoadScene::OnEnter() {
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ChangeScene, {SceneID.GetValue()});
    Finish();
}

void QLoadScene_Dialog::OnEnter() {
    // The order of the arguments matters: the level comes first, as in QLoadScene, and the dialog
    // second.
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ChangeScene, {SceneID.GetValue(), DialogID.GetValue()});
    Finish();
}

void QSceneTip::OnEnter() {
    if (const LevelVo* level = LevelVoCfgMgr::SP().GetConfig(sceneIndex)) {
        engine::GameObject* anchor = &GetOwner();
        // The leading true is the flag that QGotoSceneNameManager reads to arm its closing on
        // touch; the rest describes the label.
        Nimbo::NBEventManager::SP().ExecuteEvent(
            QConst::E_LoadSceneTip, {true, level->GetLang(Lumo::LMHelpUtils::SystemLanguage()), anchor, sceneIndex, dir});
    } else {
        engine::Log::Warning(engine::Str("QSceneTip in state '", GetState().GetName(), "' of state machine '", GetFsm().GetName(),
                                         "' on '", GetOwner().GetName(), "': no level ", sceneIndex, " in Configs/LevelCfg"));
    }
    // Runs in both cases, so an unknown level does not keep the action unfinished.
    Finish();
}

void RegisterLevelFlowActions() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Plain<QLoadScene>("QLoadScene").Field("SceneID", &QLoadScene::SceneID);
    registry.Plain<QLoadScene_Dialog>("QLoadScene_Dialog")
        .Field("SceneID", &QLoadScene_Dialog::SceneID)
        .Field("DialogID", &QLoadScene_Dialog::DialogID);
    // The direction is registered by name, not by number, so a new SceneNameDir value needs its
    // own pair here.
    registry.Plain<QSceneTip>("QSceneTip")
        .Field("sceneIndex", &QSceneTip::sceneIndex)
        .EnumField("dir", &QSceneTip::dir,
                   {{"RightTop", SceneNameDir::RightTop},
                    {"LeftTop", SceneNameDir::LeftTop},
                    {"RightBottom", SceneNameDir::RightBottom},
                    {"LeftBottom", SceneNameDir::LeftBottom},
                    {"Top", SceneNameDir::Top},
                    {"Bottom", SceneNameDir::Bottom},
                    {"Left", SceneNameDir::Left},
                    {"Right", SceneNameDir::Right}});
}

}  // namespace Qiro
