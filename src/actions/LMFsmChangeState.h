#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Puts another machine into `StateName` by LMHelpUtils::ChangeFSMState: nothing when it
// is there already, at once when it has been initialised, else it will start there.
// Without a component it does nothing. Finishes at once.
class LMFsmChangeState final : public engine::FsmStateAction {
public:
    engine::Ref<engine::FsmComponent> FsmComponent;
    engine::FsmString StateName;

    void OnEnter() override;
};

}  // namespace Lumo
