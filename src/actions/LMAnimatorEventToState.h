#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// While its state is active, turns one event of its own machine into a state of another
// machine: when the event named `listenerEvent` arrives, `FsmComponent` (when set) is put
// into `StateName` by LMHelpUtils::ChangeFSMState. With `eatEvents` the event is then
// consumed, so no transition of the own machine takes it; events of other names pass.
// It never finishes: it listens for as long as its state is active.
class LMAnimatorEventToState final : public engine::FsmStateAction {
public:
    engine::FsmString listenerEvent;
    engine::Ref<engine::FsmComponent> FsmComponent;
    engine::FsmString StateName;
    engine::FsmBool eatEvents = false;

    bool OnEvent(std::string_view event) override;
};

}  // namespace Lumo
