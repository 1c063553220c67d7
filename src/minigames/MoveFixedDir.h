#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/EventHandlers.h"

namespace Qiro {

// An object dragged along fixed axes: under the finger on the axes it may move along
// (isX, isY), keeping its own value on the others and its own z. Derived sliders clamp
// and inform in UpdatePos.
class MoveFixedDir : public engine::Component, public engine::IDragHandler {
public:
    bool isX = false;
    bool isY = false;

    engine::Vector3 mPos{0, 0, 0};

    void OnDrag(engine::PointerEventData& eventData) override;
    // Moves the object to mPos (world).
    virtual void UpdatePos();
};

}  // namespace Qiro
