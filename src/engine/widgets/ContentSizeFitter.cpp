/*
 * Resizes the object's own rect, one axis per call, to the minimum or preferred size that
 * LayoutUtility reports for the object.
 */
#include "engine/widgets/ContentSizeFitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/LayoutUtility.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* rect = GetRectTransform();
    const FitMode fit = m_Fit[axis];
    if (!rect || fit == FitMode::Unconstrained) return;
    // Unconstrained has already returned, so whatever is not MinSize here is PreferredSize.
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(GetGameObject(), axis)
                                               : LayoutUtility::GetPreferredSize(GetGameObject(), axis);
    // Only a change is applied: resizing re-places the whole subtree.
    if (std::abs(rect->GetRect().size()[axis] - size) > 1e-4f) {
        rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine
