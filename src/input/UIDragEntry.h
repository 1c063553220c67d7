#pragma once
#include "engine/core/Math.h"
#include "input/DragEntryComponent.h"

namespace Nimbo {

// A drag entry on a UI canvas: each frame it is placed at the pointer, in the local space
// of its parent's UI rectangle, through the given camera (through none when its canvas
// is drawn as a screen overlay). Its object must be parented to a RectTransform.
// What happens at the end of the drag is left to derived entries.
class UIDragEntry : public DragEntryComponent {
public:
    void MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) override;

    // The last local position computed.
    engine::Vector2 GetPos() const { return m_Pos; }

private:
    engine::Vector2 m_Pos{0, 0};
    bool m_ReportedNoArea = false;
};

}  // namespace Nimbo
