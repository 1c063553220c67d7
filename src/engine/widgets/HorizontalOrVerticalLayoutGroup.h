#pragma once
#include "engine/core/LayoutVersion.h"
#include "engine/core/Math.h"
#include "engine/widgets/LayoutGroup.h"

namespace engine {

// Lays its children out in a row or a column with a spacing between them. Along the
// main axis, children the group controls get their preferred size, less toward their
// minimum when the group is too short, plus a share of any extra room by their
// flexible size; across it, they fill the group's inner size within their minimum and
// preferred size. Children it does not control keep their own size and are only placed.
// "Force expand" gives every child at least a flexible size of 1, so spare room is shared
// among them (a controlled child grows, another gets a larger cell to be aligned in).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { LayoutVersion::Set(m_Spacing, spacing); }
    // x: width, y: height.
    bool GetChildControlWidth() const { return m_ChildControl[0]; }
    void SetChildControlWidth(bool control) { LayoutVersion::Set(m_ChildControl[0], control); }
    bool GetChildControlHeight() const { return m_ChildControl[1]; }
    void SetChildControlHeight(bool control) { LayoutVersion::Set(m_ChildControl[1], control); }
    bool GetChildForceExpandWidth() const { return m_ChildForceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { LayoutVersion::Set(m_ChildForceExpand[0], expand); }
    bool GetChildForceExpandHeight() const { return m_ChildForceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { LayoutVersion::Set(m_ChildForceExpand[1], expand); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    bool IsMainAxis(int axis) const { return (axis == 1) == m_Vertical; }

    float m_Spacing = 0;
    bool m_ChildControl[2] = {false, false};
    bool m_ChildForceExpand[2] = {true, true};
    bool m_Vertical;
};

}  // namespace engine
