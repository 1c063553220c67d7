#pragma once
#include <vector>

#include "engine/core/LayoutVersion.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/ILayoutElement.h"
#include "engine/widgets/LayoutController.h"

namespace engine {

class RectTransform;

// Base of the components that lay out their children: the active child rects not
// ignoring layout, in sibling order, inside the group's rect less its padding, aligned
// by the child alignment where they leave room. Children it places are anchored to the
// group's top left. To layouts above it, it reports what its children need (so a size
// fitter or an outer group can size it).
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    // Left, right, top, bottom.
    Vector4 GetPadding() const { return m_Padding; }
    void SetPadding(Vector4 padding) { LayoutVersion::Set(m_Padding, padding); }
    TextAnchor GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { LayoutVersion::Set(m_ChildAlignment, alignment); }

    float GetMinSize(int axis) override { return m_TotalMin[axis]; }
    float GetPreferredSize(int axis) override { return m_TotalPreferred[axis]; }
    float GetFlexibleSize(int axis) override { return m_TotalFlexible[axis]; }
    int GetPassOrder() const override { return 1; }

protected:
    // The children to lay out, gathered again for every pass.
    const std::vector<RectTransform*>& CollectChildren();
    float PaddingAlong(int axis) const { return axis == 0 ? m_Padding.x + m_Padding.y : m_Padding.z + m_Padding.w; }
    // Where content of `required` size (padding excluded) starts along an axis.
    float GetStartOffset(int axis, float required) const;
    // The child alignment along an axis: 0 left or top, 0.5 centre, 1 right or bottom.
    float GetAlignmentOnAxis(int axis) const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Places a child at `position` from the group's top left along an axis (down for the
    // vertical one), with `size` when the group sets it (negative: keeps its own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

private:
    std::vector<RectTransform*> m_Children;
    Vector4 m_Padding{0, 0, 0, 0};
    Vector2 m_TotalMin{0, 0};
    Vector2 m_TotalPreferred{0, 0};
    Vector2 m_TotalFlexible{0, 0};
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
