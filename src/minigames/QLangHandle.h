#pragma once
#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

namespace Qiro {

// A handle that knows whether the pointer holds it (a collider on the object takes the
// press). Derived handles time the hold and report it.
class QLangHandle : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool IsLongHandle = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Qiro
