#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "input/NBEventTriggerListener.h"

namespace Lumo {

// While its state is active, every click on the machine's own object sends `Event` to
// `EventTarget` (the own machine unless told otherwise). On entering it gets or adds the
// object's NBEventTriggerListener, makes it hittable and subscribes to its clicks, then
// finishes at once; on leaving it makes the listener not hittable (the pointer passes
// through to what lies behind) and unsubscribes.
class LMClickEvent final : public engine::FsmStateAction {
public:
    engine::FsmEventTarget EventTarget;
    engine::FsmEvent Event;

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<Nimbo::NBEventTriggerListener> m_Listener;
};

}  // namespace Lumo
