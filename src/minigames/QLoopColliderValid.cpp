/*
 * Lets the pointer hit the object only outside a circle around offset, by converting the first
 * touch or the mouse position to a world point at each query.
 */
#include "minigames/QLoopColliderValid.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "framework/NBDirector.h"

namespace Qiro {

bool QLoopColliderValid::IsOnRing(engine::Vector2 world) const {
    return glm::distance(world, engine::Vector2(offset.x, offset.y)) >= invalidRadius;
}

bool QLoopColliderValid::IsRaycastValid() {
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    const engine::Camera* camera = director ? director->MainCamera() : nullptr;
    // Without a main camera there is no world point to test, so the whole collider stays hittable.
    if (!camera) return true;
    // The finger on a phone; the mouse where there is no touch.
    const engine::Vector2 screen = engine::Input::GetTouchCount() > 0 ? engine::Input::GetTouch(0).position
                                                                      : engine::Vector2(engine::Input::GetMousePosition());
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return IsOnRing({world.x, world.y});
}

}  // namespace Qiro
