/*
 * Clamps the box's dimensions as they are set and hands them, scaled, to the geometry as one box
 * when it is rebuilt.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/ColliderGeometry.h"

namespace engine {
namespace {

float NonNegative(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    m_Size = {NonNegative(size.x), NonNegative(size.y)};
    MarkGeometryDirty();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    m_EdgeRadius = NonNegative(radius);
    MarkGeometryDirty();
}

void BoxCollider2D::BuildGeometry(Vector2 scale, ColliderGeometry& out) const {
    // The absolute value keeps a mirrored box positive: size (1, 1) under scale (-2, 1) gives half
    // size (1, 0.5).
    const Vector2 half = m_Size * 0.5f * glm::abs(scale);
    const float radius = m_EdgeRadius * std::max(std::abs(scale.x), std::abs(scale.y));
    out.AddBox(GetOffset() * scale, half, radius);
}

}  // namespace engine
