#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "input/DragEntryComponent.h"

namespace Qiro {

// The sprite of a loose room object dragged through the room (QDropItem): it shows the
// item's icon under the finger while the object itself is hidden. At the release, or when
// the drag is aborted, it shows the object again unless a target took it, and removes
// itself.
class QDragEntry : public Nimbo::DragEntryComponent {
public:
    int ItemID = 0;

    // The hidden room object, shown again should the drag be aborted.
    void SetSource(engine::GameObject& source) { m_Source = engine::Ref<engine::GameObject>(&source); }

    // The camera's world point of the pointer, a hair to the right, at z = 0.
    void MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) override;
    void OnDrop(bool isDrop, Nimbo::DragDataInfo& dragDataInfo) override;
    void ForceDestroy() override;

private:
    engine::Ref<engine::GameObject> m_Source;
};

}  // namespace Qiro
