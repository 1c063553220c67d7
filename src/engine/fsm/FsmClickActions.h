#pragma once
#include "engine/core/Component.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventHandlers.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {

// Passes the pointer clicks on its object (a collider or a UI graphic that is hit) on to
// whoever listens, so that state actions can wait for them, and to the calls content
// wires ("onClick"). Click actions add it when their target lacks one.
class PointerClickRelay : public Component, public IPointerClickHandler {
public:
    ContentEvent<>& Clicked() { return m_Clicked; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend void RegisterFsmClickActions();
    ContentEvent<> m_Clicked;
};

// While its state is active, every click on the target sends `sendEvent` to the event
// target (its own machine unless told otherwise). It never finishes: it waits.
class SendEventOnClick final : public FsmStateAction {
public:
    FsmOwnerDefault gameObject;
    FsmEventTarget eventTarget;
    FsmEvent sendEvent;

    void OnEnter() override;
    void OnExit() override;

private:
    Ref<PointerClickRelay> m_Relay;
};

// Registers the relay ("PointerClickRelay") and the action ("SendEventOnClick").
void RegisterFsmClickActions();

}  // namespace engine
