/*
 * Clamps the radius as it is set and hands the geometry one scaled circle.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/ColliderGeometry.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    m_Radius = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
    MarkGeometryDirty();
}

void CircleCollider2D::BuildGeometry(Vector2 scale, ColliderGeometry& out) const {
    // The centre keeps the sign of the scale, so mirroring moves it across; the radius uses
    // magnitudes only.
    out.AddCircle(GetOffset() * scale, m_Radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace engine
