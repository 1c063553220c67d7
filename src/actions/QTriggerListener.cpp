/*
 * Forwards pointer events to the listener's callbacks through one helper, handing on the caller's
 * own event data object, so a change made by a subscriber reaches the caller.
 */
#include "actions/QTriggerListener.h"

namespace Qiro {
namespace {

// With nobody subscribed the event ends here, without Invoke.
void Raise(QTriggerListener::Callback& callback, engine::PointerEventData& eventData) {
    if (!callback.Empty()) callback.Invoke(eventData);
}

}  // namespace

void QTriggerListener::OnBeginDrag(engine::PointerEventData& eventData) { Raise(onBeginDrag, eventData); }
void QTriggerListener::OnDrag(engine::PointerEventData& eventData) { Raise(onDrag, eventData); }
void QTriggerListener::OnEndDrag(engine::PointerEventData& eventData) { Raise(onEndDrag, eventData); }
void QTriggerListener::OnPointerClick(engine::PointerEventData& eventData) { Raise(onClick, eventData); }
void QTriggerListener::OnPointerUp(engine::PointerEventData& eventData) { Raise(onUp, eventData); }

}  // namespace Qiro
