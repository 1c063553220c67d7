#pragma once
#include <vector>

#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/core/Ref.h"
#include "engine/events/RaycastResult.h"
#include "input/DragComponent.h"

namespace Nimbo {

// A drag source inside a scrolling list (a bag slot): a drag along the list scrolls it, a
// drag across it starts an item drag. The engine's drag events on this object are passed
// through to the object under the pointer behind it (the list) when the drag begins, and
// to that same object for the rest of the drag wherever the pointer goes (a list that
// missed the end of its drag would stay where the finger left it), until the pointer has moved
// m_Threshold screen pixels sideways from where the engine's drag began; then, if IsCanDrag,
// the item drag starts and this press sends no more drag events here.
// isDraging is true from the engine's begin-drag on this object to its end-drag; a click
// handler on the same object reads and clears it to swallow the click that ends a drag.
// Every press clears it again: an item drag takes the press away, so no click comes to
// clear it, and the next tap must not be swallowed.
class MSDragComponent : public DragComponent,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr float kDefaultThreshold = 55;

    float GetThreshold() const { return m_Threshold; }
    void SetThreshold(float pixels) { m_Threshold = pixels; }

    // Whether this source may start an item drag now.
    bool IsCanDrag = false;
    bool isDraging = false;

    void Awake() override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    // Delivers the event to the object the drag's begin was passed to: the first object
    // under the pointer then that was neither the pointer's current hit nor this object; to
    // nothing when there was no such object.
    template <class Handler>
    void PassEvent(engine::PointerEventData& eventData, void (Handler::*function)(engine::PointerEventData&));

private:
    void FindObjectBehind(engine::PointerEventData& eventData);

    // The object behind that the current drag's events go to.
    engine::Ref<engine::GameObject> m_PassedTo;
    float m_Threshold = kDefaultThreshold;
    float m_OffsetNum = 0;
    std::vector<engine::RaycastResult> m_RaycastResults;
};

}  // namespace Nimbo
