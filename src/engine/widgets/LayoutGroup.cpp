/*
 * Supplies the steps shared by groups that place children: gathering the children that take part,
 * turning the alignment into a start offset, storing the totals that outer layouts read, and
 * writing one child's rect. The child list and the totals are kept in the group between calls,
 * with totals held separately for each axis.
 */
#include "engine/widgets/LayoutGroup.h"

#include <cmath>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/LayoutUtility.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// The returned reference is to a member that the next call clears and refills, so it must not be
// held across passes.
const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    m_Children.clear();
    const int count = GetTransform().GetChildCount();
    for (int i = 0; i < count; ++i) {
        auto* child = FastCast<RectTransform*>(GetTransform().GetChild(i));
        if (!child || !child->GetGameObject().IsActiveInHierarchy() || LayoutUtility::IgnoresLayout(child->GetGameObject())) continue;
        m_Children.push_back(child);
    }
    return m_Children;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(m_ChildAlignment);
    // Anchors are numbered in rows of three: 5 gives column 2, so 1 (right), and row 1, so 0.5
    // (centre).
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    const RectTransform* rect = GetRectTransform();
    const float available = rect ? rect->GetRect().size()[axis] : 0;
    // With 300 available, padding 10 and 20, and 170 required, the surplus is 100, so centred
    // content starts at 10 + 50 = 60. Content that is too long makes the surplus negative and,
    // when centred, sticks out equally at both ends.
    const float surplus = available - (required + PaddingAlong(axis));
    const float start = axis == 0 ? m_Padding.x : m_Padding.z;
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    m_TotalMin[axis] = min;
    m_TotalPreferred[axis] = preferred > min ? preferred : min;
    m_TotalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Only changes are applied: every rect setter re-places the child's subtree. From now
    // on moving the child by hand is a change the group undoes at its next pass.
    child.TrackLayout();
    const Vector2 topLeft{0, 1};
    // With both anchors on one point the parent's size drops out, so the size delta read below is
    // the child's full size.
    if (child.GetAnchorMin() != topLeft) child.SetAnchorMin(topLeft);
    if (child.GetAnchorMax() != topLeft) child.SetAnchorMax(topLeft);
    Vector2 sizeDelta = child.GetSizeDelta();
    if (size >= 0 && sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    const float extent = child.GetSizeDelta()[axis];
    const Vector2 pivot = child.GetPivot();
    Vector2 anchored = child.GetAnchoredPosition();
    // Local y points up while positions count down, hence the negation: position 10, height 40 and
    // pivot 0.5 give -10 - 20 = -30.
    anchored[axis] = axis == 0 ? position + extent * pivot.x : -position - extent * (1 - pivot.y);
    // Reading the position back goes through the transform, so it is compared loosely.
    const Vector2 current = child.GetAnchoredPosition();
    if (std::abs(anchored.x - current.x) > 1e-4f || std::abs(anchored.y - current.y) > 1e-4f) child.SetAnchoredPosition(anchored);
}

}  // namespace engine
