/*
 * Switches the referenced machine through ChangeStateChecked, and finishes with or without one.
 */
#include "actions/LMFsmChangeState.h"

#include "actions/ActionSupport.h"

namespace Lumo {

void LMFsmChangeState::OnEnter() {
    if (engine::FsmComponent* component = FsmComponent.Get()) ChangeStateChecked(*this, *component, StateName.GetValue());
    Finish();
}

}  // namespace Lumo
