/*
 * Moves the dragged sprite with the pointer and, when the drag ends, settles whether the hidden
 * room object shows again. A release finds that object in the drag's data; an abort receives no
 * data and relies on the reference kept by SetSource.
 */
#include "items/QDragEntry.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Qiro {
namespace {
// World units to the right of the pointer.
constexpr float kOffsetX = 0.01f;
}  // namespace

void QDragEntry::MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) {
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({mousePosition.x, mousePosition.y, 0});
    // Only x and y come from the camera: a world x of 2.00 puts the sprite at 2.01, and z is fixed
    // at 0.
    GetTransform().SetPosition({world.x + kOffsetX, world.y, 0});
}

void QDragEntry::OnDrop(bool isDrop, Nimbo::DragDataInfo& dragDataInfo) {
    if (!isDrop) {
        if (auto* source = dynamic_cast<engine::GameObject*>(dragDataInfo.Data.GetObject())) source->SetActive(true);
    }
    engine::Object::Destroy(&GetGameObject());
}

void QDragEntry::ForceDestroy() {
    if (engine::GameObject* source = m_Source.Get()) source->SetActive(true);
    engine::Object::Destroy(&GetGameObject());
}

}  // namespace Qiro
