/*
 * Reflects vertex positions about the rect's centre. The setters mark the graphic's vertices dirty
 * so that a changed flag reaches the mesh; an object without a Graphic skips that step.
 */
#include "ui/NBUIFlippable.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"

namespace Nimbo {

void NBUIFlippable::SetHorizontal(bool flip) {
    m_Horizontal = flip;
    MarkGraphicDirty();
}

void NBUIFlippable::SetVertical(bool flip) {
    m_Veritical = flip;
    MarkGraphicDirty();
}

void NBUIFlippable::MarkGraphicDirty() {
    if (auto* graphic = GetGameObject().GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void NBUIFlippable::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    if (!rect || (!m_Horizontal && !m_Veritical)) return;
    const engine::Vector2 centre = rect->GetRect().center();
    for (engine::UIVertex& vertex : vertices) {
        // With the centre at x = 10, a vertex at 4 moves to 2 * 10 - 4 = 16.
        if (m_Horizontal) vertex.position.x = 2 * centre.x - vertex.position.x;
        if (m_Veritical) vertex.position.y = 2 * centre.y - vertex.position.y;
    }
}

}  // namespace Nimbo
