/*
 * Turns a drag into a world position: the finger's screen point goes through the main camera, the
 * axes that are not free get the object's own values back, and the virtual UpdatePos applies the
 * result.
 */
#include "minigames/MoveFixedDir.h"

#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/render/Camera.h"

namespace Qiro {

void MoveFixedDir::OnDrag(engine::PointerEventData& eventData) {
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) return;
    const engine::Vector3 own = GetTransform().GetPosition();
    mPos = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    if (!isX) mPos.x = own.x;
    if (!isY) mPos.y = own.y;
    mPos.z = own.z;
    UpdatePos();
}

void MoveFixedDir::UpdatePos() { GetTransform().SetPosition(mPos); }

}  // namespace Qiro
