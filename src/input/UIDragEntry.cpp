/*
 * Turns the pointer's screen position into the parent rectangle's local space and moves the object
 * there, with z fixed at 0.
 */
#include "input/UIDragEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace Nimbo {

void UIDragEntry::MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) {
    engine::GameObject* parent = GetGameObject().GetParentObject();
    auto* area = parent ? dynamic_cast<engine::RectTransform*>(&parent->GetTransform()) : nullptr;
    if (!area) {
        // A drag calls this each frame, so the flag keeps the warning to one per entry instead of
        // one per frame.
        if (m_ReportedNoArea) return;
        m_ReportedNoArea = true;
        engine::Log::Warning(engine::Str("UIDragEntry: '", GetGameObject().GetName(),
                                         "' is not parented to a UI rectangle; it cannot follow the pointer"));
        return;
    }
    // A screen overlay is placed in screen pixels, whatever camera the game uses.
    const engine::Canvas* canvas = engine::Canvas::FindFor(*parent);
    const engine::Camera* through = canvas && canvas->IsOverlay() ? nullptr : camera;
    engine::Vector2 local;
    // When the point cannot be converted, m_Pos and the object keep their last values, so GetPos
    // still matches the last placement made here.
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*area, {mousePosition.x, mousePosition.y}, through, local)) {
        return;
    }
    m_Pos = local;
    GetTransform().SetLocalPosition({m_Pos.x, m_Pos.y, 0});
}

}  // namespace Nimbo
