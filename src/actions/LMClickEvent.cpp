/*
 * Connects a click handler on entering and removes it on leaving; finishing in between leaves it
 * connected.
 */
#include "actions/LMClickEvent.h"

#include "engine/fsm/FsmComponent.h"

namespace Lumo {

void LMClickEvent::OnEnter() {
    Nimbo::NBEventTriggerListener& listener = Nimbo::NBEventTriggerListener::Get(GetOwner());
    m_Listener = engine::Ref<Nimbo::NBEventTriggerListener>(&listener);
    listener.RaycasetValid = true;
    // The machine's component owns this action: while it exists, so does the action.
    listener.OnClick.Connect(
        [this, owner = engine::Ref<engine::FsmComponent>(&GetFsmComponent())](engine::GameObject&, engine::PointerEventData&) {
            // `owner` is tested first: once the component is gone, so is this action, and
            // IsEntered() would read a dead object.
            if (owner && IsEntered()) SendEvent(EventTarget, Event);
        },
        this);
    Finish();
}

void LMClickEvent::OnExit() {
    if (Nimbo::NBEventTriggerListener* listener = m_Listener.Get()) {
        listener->RaycasetValid = false;
        // Matches the `this` given to Connect, so other subscribers stay.
        listener->OnClick.DisconnectOwner(this);
    }
    m_Listener.Reset();
}

}  // namespace Lumo
