#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"

namespace Nimbo {

void RegisterUITypes();

// Mirrors its object's UI graphic about the centre of its rect: horizontally, vertically
// or both, by moving the graphic's vertices before it is drawn.
class NBUIFlippable : public engine::Component, public engine::IMeshModifier {
public:
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool flip);
    bool vertical() const { return m_Veritical; }
    void SetVertical(bool flip);

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;

private:
    friend void RegisterUITypes();
    void MarkGraphicDirty();

    bool m_Horizontal = false;
    bool m_Veritical = false;
};

}  // namespace Nimbo
