#pragma once
#include "engine/core/Component.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "input/INBRaycastFilter.h"

namespace Qiro {

// The pointer listener that the mini-games and the loose room items put on their
// objects: begin drag, drag, end drag, click and up each go to the callback of the same
// name, which any number of subscribers may share (Connect with an owner key, then
// DisconnectOwner, or Disconnect by the id Connect returned), and content may wire to
// calls. It is a raycast filter:
// with RaycasetValid false the pointer passes through its object to what lies behind.
// It deliberately knows nothing of the game mask: masks reach NBEventTriggerListener.
class QTriggerListener : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerClickHandler,
                         public engine::IPointerUpHandler,
                         public Nimbo::INBRaycastFilter {
public:
    using Callback = engine::ContentEvent<engine::PointerEventData&>;

    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;
    Callback onClick;
    Callback onUp;
    // The answer of IsRaycastValid.
    bool RaycasetValid = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    bool IsRaycastValid() override { return RaycasetValid; }
};

}  // namespace Qiro
