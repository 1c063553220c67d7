/*
 * Turns room-script states into HUD and stage events. Both actions send their event on entry and
 * finish right after, without waiting for a stage move to end.
 */
#include "game/LMStageActions.h"

#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMEvent.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBEventManager.h"

namespace Lumo {

void LMSetStage::OnEnter() {
    Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::ChangeStage, {0, Stage.GetValue()});
    Finish();
}

void LMCameraVisbleStageBox::OnEnter() {
    // Uses the camera mask, whereas a stage transition sends this same event with the switch mask,
    // so the two senders remain distinguishable.
    Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::LMUI_GameUI_VisbleStageBtnBox,
                                             {Visble.GetValue(), LMHelpUtils::StageVisbleBox_Camera_Mask});
    Finish();
}

void RegisterStageActions() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Plain<LMSetStage>("LMSetStage").Field("Stage", &LMSetStage::Stage);
    registry.Plain<LMCameraVisbleStageBox>("LMCameraVisbleStageBox").Field("Visble", &LMCameraVisbleStageBox::Visble);
}

}  // namespace Lumo
