/*
 * Leaves the timing of a stage change to a state machine on the same object. transformLogic starts
 * its kStartState and returns false, so the HUD waits; TransformMiddle then moves the camera and
 * updates the buttons together.
 */
#include "game/LMStageTransitionMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmComponent.h"

namespace Lumo {

void LMStageTransitionMachine::init() {
    m_StateMachine = engine::Ref<engine::FsmComponent>(engine::FsmComponent::Find(GetGameObject()));
    if (!m_StateMachine) {
        engine::Log::Warning(engine::Str("LMStageTransitionMachine on '", GetGameObject().GetName(),
                                         "': no state machine on the object; its stages cannot change"));
    }
}

bool LMStageTransitionMachine::transformLogic() {
    if (engine::FsmComponent* machine = m_StateMachine.Get()) machine->SetState(kStartState);
    return false;
}

void LMStageTransitionMachine::TransformMiddle() {
    updateCamera();
    updateGUIStageBtn();
}

}  // namespace Lumo
