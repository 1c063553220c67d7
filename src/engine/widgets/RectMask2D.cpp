/*
 * Tests pointers against the mask's rect, with the screen point form going through the ray form;
 * on an object without a RectTransform every point counts as inside.
 */
#include "engine/widgets/RectMask2D.h"

#include "engine/core/FastCast.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

bool RectMask2D::Contains(Vector2 screenPoint, const Camera* eventCamera) const {
    return Contains(ScreenRay::Through(screenPoint, eventCamera));
}

bool RectMask2D::Contains(const ScreenRay& ray) const {
    const auto* rect = FastCast<const RectTransform*>(&GetTransform());
    return !rect || RectTransform::RectangleContainsRay(*rect, ray);
}

}  // namespace engine
