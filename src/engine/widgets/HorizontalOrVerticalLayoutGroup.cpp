/*
 * Measures and places children in a line, one axis at a time. CalculateLayoutInput combines the
 * children's sizes into the group's totals, and SetLayout divides the group's actual size using
 * those totals, so the calculation must run first for the same axis. Both take child sizes from
 * GetChildSizes, which keeps measuring and placing consistent. Along the main axis sizes add up;
 * across it the largest child decides.
 */
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/LayoutUtility.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
    ChildSizes sizes{};
    if (m_ChildControl[axis]) {
        sizes.min = LayoutUtility::GetMinSize(child.GetGameObject(), axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child.GetGameObject(), axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child.GetGameObject(), axis);
    } else {
        // Equal minimum and preferred sizes keep the cell of an uncontrolled child from shrinking
        // below its current size.
        sizes.min = sizes.preferred = child.GetRect().size()[axis];
        sizes.flexible = 0;
    }
    if (m_ChildForceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float padding = PaddingAlong(axis);
    const bool main = IsMainAxis(axis);
    float min = padding, preferred = padding, flexible = 0;
    const auto& children = CollectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (main) {
            min += sizes.min + m_Spacing;
            preferred += sizes.preferred + m_Spacing;
            flexible += sizes.flexible;
        } else {
            min = std::max(min, sizes.min + padding);
            preferred = std::max(preferred, sizes.preferred + padding);
            flexible = std::max(flexible, sizes.flexible);
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 20 with spacing 5
    // and padding 10 give 10 + 75 - 5 = 80; an empty group keeps just its padding.
    if (main && !children.empty()) {
        min -= m_Spacing;
        preferred -= m_Spacing;
    }
    SetTotals(axis, min, preferred, flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const float size = rect->GetRect().size()[axis];
    const auto& children = CollectChildren();
    const float alignment = GetAlignmentOnAxis(axis);
    if (!IsMainAxis(axis)) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // With an inner size of 80, a minimum of 20 and a preferred size of 50, the cell is
            // 50, or 80 if the child is flexible. The inner max keeps the clamp's bounds in order
            // when the group is smaller than the child's minimum.
            const float cell = std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(sizes.min, size) : sizes.preferred);
            const float start = GetStartOffset(axis, cell);
            if (m_ChildControl[axis]) {
                SetChildAlongAxis(*child, axis, start, cell);
            } else {
                // The child's offset within its cell: a child of 40 in a cell of 60 at alignment
                // 0.5 moves by 10.
                SetChildAlongAxis(*child, axis, start + (cell - child->GetRect().size()[axis]) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? GetPadding().x : GetPadding().z;
    float flexibleShare = 0;
    const float surplus = size - GetPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible, the children are aligned as one block. The preferred total
        // includes the padding, which is taken off to leave the content's size.
        if (GetFlexibleSize(axis) == 0) position = GetStartOffset(axis, GetPreferredSize(axis) - PaddingAlong(axis));
        else flexibleShare = surplus / GetFlexibleSize(axis);
    }
    // Between the minimum and the preferred sizes when there is not room for all.
    float towardPreferred = 1;
    // Equal totals would divide by zero. With a minimum of 40, a preferred size of 80 and a size
    // of 60 the factor is 0.5, so a child between 10 and 30 gets 20. Below the minimum it stays 0
    // and the children overflow the group.
    if (GetMinSize(axis) != GetPreferredSize(axis)) {
        towardPreferred = std::clamp((size - GetMinSize(axis)) / (GetPreferredSize(axis) - GetMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float cell = sizes.min + (sizes.preferred - sizes.min) * towardPreferred + sizes.flexible * flexibleShare;
        if (m_ChildControl[axis]) {
            SetChildAlongAxis(*child, axis, position, cell);
        } else {
            SetChildAlongAxis(*child, axis, position + (cell - child->GetRect().size()[axis]) * alignment);
        }
        // Advances by the cell, not the child's own size, so an uncontrolled child keeps the room
        // shared out to it.
        position += cell + m_Spacing;
    }
}

}  // namespace engine
