/*
 * Decides, for one press, between scrolling what lies behind and starting an item drag.
 * OnBeginDrag picks the receiver and records the starting x; OnDrag forwards events until the
 * sideways distance allows startDrag, then cuts the press off.
 */
#include "input/MSDragComponent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace Nimbo {

template <class Handler>
void MSDragComponent::PassEvent(engine::PointerEventData& eventData, void (Handler::*function)(engine::PointerEventData&)) {
    // A receiver destroyed during the drag reads as null, and the event is dropped.
    if (engine::GameObject* target = m_PassedTo.Get()) engine::ExecuteEvents::Execute(target, eventData, function);
}

void MSDragComponent::FindObjectBehind(engine::PointerEventData& eventData) {
    m_PassedTo = {};
    engine::EventSystem* system = engine::EventSystem::GetCurrent();
    if (!system) return;
    system->RaycastAll(eventData, m_RaycastResults);
    const engine::GameObject* current = eventData.pointerCurrentRaycast.GetGameObject();
    for (const engine::RaycastResult& hit : m_RaycastResults) {
        engine::GameObject* object = hit.GetGameObject();
        // NOTE: never back to this object, which would pass the event to itself again.
        if (object && object != current && object != &GetGameObject()) {
            m_PassedTo = engine::Ref<engine::GameObject>(object);
            break;
        }
    }
    m_RaycastResults.clear();
}

void MSDragComponent::Awake() { m_RaycastResults.reserve(16); }

// After an item drag OnEndDrag does not come, so isDraging is still true until this next press.
void MSDragComponent::OnInitializePotentialDrag(engine::PointerEventData&) { isDraging = false; }

void MSDragComponent::OnBeginDrag(engine::PointerEventData& eventData) {
    isDraging = true;
    FindObjectBehind(eventData);
    PassEvent(eventData, &engine::IBeginDragHandler::OnBeginDrag);
    m_OffsetNum = eventData.position.x;
}

void MSDragComponent::OnDrag(engine::PointerEventData& eventData) {
    // Distance is measured from the begin position, not the last event: with 55 and a start at x
    // 300, it is reached at 245 or 355. While IsCanDrag is false, scrolling simply continues
    // beyond it.
    if (std::abs(m_OffsetNum - eventData.position.x) >= m_Threshold && IsCanDrag) {
        startDrag();
        // The list behind ends its drag here: it will hear nothing more of this press.
        PassEvent(eventData, &engine::IEndDragHandler::OnEndDrag);
        m_PassedTo = {};
        // With pointerDrag empty, the event system has no object to send further drag events to.
        eventData.pointerDrag.Reset();
        return;
    }
    PassEvent(eventData, &engine::IDragHandler::OnDrag);
}

void MSDragComponent::OnEndDrag(engine::PointerEventData& eventData) {
    isDraging = false;
    PassEvent(eventData, &engine::IEndDragHandler::OnEndDrag);
    m_PassedTo = {};
}

}  // namespace Nimbo
