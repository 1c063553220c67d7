#pragma once
// QSlideRotateAngle: a wheel or crank turned by dragging a finger round its centre.
//
// Content: a collider on the object to take the drag, and optionally
//   "rotateCom"   a QIRotateAngle (say a Level7_MoveByAngle) told every step, in degrees,
//                 positive when the finger goes clockwise as the camera sees it
// The wheel turns with the finger about its z axis; a move of 90 degrees or more at once
// (the finger across the centre) turns nothing. The message "ResetFunc" turns it back
// to no rotation. It saves nothing: what must survive leaving the room is the room
// machine's.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class Camera;
}

namespace Qiro {

class QIRotateAngle;

class QSlideRotateAngle : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    static constexpr float kLargestStep = 90;

    engine::Ref<QIRotateAngle> rotateCom;

    engine::Vector2 mPrePos{0, 0};
    engine::Ref<engine::Camera> mCamera;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void ResetFunc();
};

}  // namespace Qiro
