#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/fsm/FsmParams.h"

namespace engine {
class FsmComponent;
class FsmStateAction;
}  // namespace engine

namespace Lumo {

// Names an action for diagnostics: "LMFsmChangeState in state 'Open' of state machine
// 'FSM' on 'Door'".
std::string DescribeAction(const engine::FsmStateAction& action);
// Names a machine for diagnostics: "the state machine 'FSM' on 'Door'".
std::string DescribeMachine(const engine::FsmComponent& component);
// A warning about what an action was given (a missing component, an unknown state).
void WarnAction(const engine::FsmStateAction& action, std::string_view problem);

// LMHelpUtils::ChangeFSMState on the component's machine, after checking that the
// machine has the state: a missing state is a warning and changes nothing (a start state
// that does not exist would keep the machine from ever starting).
void ChangeStateChecked(const engine::FsmStateAction& action, engine::FsmComponent& component, std::string_view stateName);

// A vector parameter's value; none is the zero vector.
engine::Vector3 ValueOrZero(const engine::FsmVector3& parameter);

}  // namespace Lumo
