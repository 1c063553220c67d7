/*
 * Forwards each pointer event of the object to the matching callback through one shared gate,
 * Raise, so that the game mask silences all five alike.
 */
#include "input/NBEventTriggerListener.h"

namespace Nimbo {

// Subscribers of the same object share one listener, so switching its mask or raycast answer
// affects them all.
NBEventTriggerListener& NBEventTriggerListener::Get(engine::GameObject& go) {
    if (auto* listener = go.GetComponent<NBEventTriggerListener>()) return *listener;
    return go.AddComponent<NBEventTriggerListener>();
}

// The mask is read at each event: switched off between down and up, it swallows the up.
void NBEventTriggerListener::Raise(VoidDelegate1& callback, engine::PointerEventData& eventData) {
    if (!gameMask || callback.Empty()) return;
    callback.Invoke(GetGameObject(), eventData);
}

void NBEventTriggerListener::OnPointerClick(engine::PointerEventData& eventData) { Raise(OnClick, eventData); }
void NBEventTriggerListener::OnPointerDown(engine::PointerEventData& eventData) { Raise(OnDown, eventData); }
void NBEventTriggerListener::OnPointerEnter(engine::PointerEventData& eventData) { Raise(OnEnter, eventData); }
void NBEventTriggerListener::OnPointerExit(engine::PointerEventData& eventData) { Raise(OnExit, eventData); }
void NBEventTriggerListener::OnPointerUp(engine::PointerEventData& eventData) { Raise(OnUp, eventData); }

}  // namespace Nimbo
