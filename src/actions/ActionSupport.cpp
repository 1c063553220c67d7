/*
 * Helpers for state machine actions: they build readable descriptions of actions and machines, log
 * warnings that begin with the action's description, and guard state changes and vector reads
 * against missing values.
 */
#include "actions/ActionSupport.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMHelpUtils.h"

namespace Lumo {

std::string DescribeMachine(const engine::FsmComponent& component) {
    return engine::Str("the state machine '", component.GetFsmName(), "' on '", component.GetGameObject().GetName(), "'");
}

std::string DescribeAction(const engine::FsmStateAction& action) {
    // Looks up the registered name by the action's runtime type; an unregistered type is described
    // as "state action".
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeid(action));
    // The owner can be null, in which case the description ends with '?' in place of the object's
    // name.
    const engine::GameObject* owner = action.GetFsm().GetOwner();
    return engine::Str(type ? type->name : std::string("state action"), " in state '", action.GetState().GetName(),
                       "' of state machine '", action.GetFsm().GetName(), "' on '", owner ? owner->GetName() : std::string("?"), "'");
}

void WarnAction(const engine::FsmStateAction& action, std::string_view problem) {
    engine::Log::Warning(engine::Str(DescribeAction(action), ": ", problem));
}

void ChangeStateChecked(const engine::FsmStateAction& action, engine::FsmComponent& component, std::string_view stateName) {
    engine::Fsm& machine = component.GetFsm();
    // Checked here, while the action is still known, so the warning can name both the action that
    // asked and the machine that lacks the state.
    if (!machine.FindState(stateName)) {
        WarnAction(action, engine::Str("the state machine '", component.GetFsmName(), "' on '", component.GetGameObject().GetName(),
                                       "' has no state '", stateName, "'"));
        return;
    }
    LMHelpUtils::ChangeFSMState(&machine, stateName);
}

engine::Vector3 ValueOrZero(const engine::FsmVector3& parameter) {
    return parameter.IsNone() ? engine::Vector3(0.0f) : parameter.GetValue();
}

}  // namespace Lumo
