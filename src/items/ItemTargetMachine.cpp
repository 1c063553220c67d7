/*
 * Finds a named state machine on a target object, keeps it for the next use, and writes an item id
 * into one of its int variables.
 */
#include "items/ItemTargetMachine.h"

#include "actions/ActionSupport.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

bool ItemTargetMachine::HandOver(const engine::FsmStateAction& action, engine::GameObject& target, const engine::FsmString& fsmName,
                                 const engine::FsmString& variableName, int itemId) {
    const std::string& name = fsmName.GetValue();
    if (fsmName.IsNone() || name.empty()) return true;
    // The search is repeated when the object or the name differs, and also when no machine is
    // held, so one that was missing or has gone since is looked for again on the next use.
    if (m_Target.Get() != &target || m_FsmName != name || !m_Fsm) {
        m_Target = engine::Ref<engine::GameObject>(&target);
        m_FsmName = name;
        m_Fsm = engine::Ref<engine::FsmComponent>(engine::FsmComponent::Find(target, name));
    }
    engine::FsmComponent* machine = m_Fsm.Get();
    if (!machine) {
        WarnAction(action, "Could not find FSM: " + name);
        return false;
    }
    const std::string& variable = variableName.GetValue();
    if (engine::FsmVariable* slot = machine->GetFsm().GetVariables().FindInt(variable)) {
        slot->Set(itemId);
    } else {
        WarnAction(action, "Could not find variable: " + variable);
    }
    return true;
}

}  // namespace Lumo
