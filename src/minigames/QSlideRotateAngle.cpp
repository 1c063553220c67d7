#include "minigames/QSlideRotateAngle.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/render/Camera.h"
#include "framework/Utils.h"
#include "minigames/QIRotateAngle.h"

namespace Qiro {

void QSlideRotateAngle::OnBeginDrag(engine::PointerEventData& eventData) {
    mCamera = engine::Ref<engine::Camera>(engine::Camera::GetMain());
    mPrePos = eventData.position;
}

void QSlideRotateAngle::OnDrag(engine::PointerEventData& eventData) {
    const engine::Camera* camera = mCamera.Get();
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 centre = transform.GetPosition();
    engine::Vector3 previous = camera->ScreenToWorldPoint({mPrePos.x, mPrePos.y, 0});
    engine::Vector3 current = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    // NOTE: measured in the wheel's own plane; from the camera's plane the depth between
    // them would shrink every angle, and the wheel would lag far behind the finger.
    previous.z = current.z = centre.z;
    const float step = Utils::GetRotateAngleBySlide(centre, previous, current);
    mPrePos = eventData.position;
    // A finger across (or on) the centre flips the angle without turning anything.
    if (std::abs(step) >= kLargestStep) return;
    transform.SetEulerAngles(transform.GetEulerAngles() - engine::Vector3(0, 0, step));
    if (QIRotateAngle* informed = rotateCom.Get()) informed->ResponseFunc(step);
}

void QSlideRotateAngle::ResetFunc() {
    mPrePos = {0, 0};
    GetTransform().SetEulerAngles({0, 0, 0});
}

}  // namespace Qiro
