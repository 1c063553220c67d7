/*
 * Turns pointer clicks on an object into machine events. Entering the state finds or adds a relay
 * on the target and connects a handler to it; leaving disconnects the handler but keeps the relay
 * for later entries.
 */
#include "engine/fsm/FsmClickActions.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void PointerClickRelay::OnPointerClick(PointerEventData&) { m_Clicked.Invoke(); }

void SendEventOnClick::OnEnter() {
    GameObject* target = ResolveTarget(gameObject);
    if (!target) return;
    PointerClickRelay* relay = target->GetComponent<PointerClickRelay>();
    if (!relay) relay = &target->AddComponent<PointerClickRelay>();
    m_Relay = Ref<PointerClickRelay>(relay);
    // The machine's component owns this action: while it exists, so does the action.
    relay->Clicked().Connect(
        [this, owner = Ref<FsmComponent>(&GetFsmComponent())] {
            // The owner is tested first because the captured action may only be touched while its
            // component exists.
            if (owner && IsEntered()) SendEvent(eventTarget, sendEvent);
        },
        this);
}

void SendEventOnClick::OnExit() {
    // Passing this as the connection's owner in OnEnter is what lets exactly this action's handler
    // be removed. The reference is empty when OnEnter found no target.
    if (PointerClickRelay* relay = m_Relay.Get()) relay->Clicked().DisconnectOwner(this);
    m_Relay.Reset();
}

void RegisterFsmClickActions() {
    TypeRegistry::Get().Component<PointerClickRelay>("PointerClickRelay").Field("onClick", &PointerClickRelay::m_Clicked);
    TypeRegistry::Get()
        .Plain<SendEventOnClick>("SendEventOnClick")
        .Field("gameObject", &SendEventOnClick::gameObject)
        .Field("eventTarget", &SendEventOnClick::eventTarget)
        .Field("sendEvent", &SendEventOnClick::sendEvent);
}

}  // namespace engine
