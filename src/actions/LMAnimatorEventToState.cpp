#include "actions/LMAnimatorEventToState.h"

#include "actions/ActionSupport.h"

namespace Lumo {

bool LMAnimatorEventToState::OnEvent(std::string_view event) {
    if (listenerEvent.IsNone() || listenerEvent.GetValue().empty() || listenerEvent.GetValue() != event) return false;
    // Read before the switch: the component may be this action's own machine.
    const bool eat = eatEvents.GetValue();
    if (engine::FsmComponent* component = FsmComponent.Get()) ChangeStateChecked(*this, *component, StateName.GetValue());
    return eat;
}

}  // namespace Lumo
