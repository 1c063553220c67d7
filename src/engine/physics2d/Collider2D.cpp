/*
 * Answers point, overlap and bounds queries from a cached shape. Each query goes through
 * GetWorldGeometry, which rebuilds the shape if it is stale and then places it by the Transform as
 * it is now.
 */
#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics2d/ColliderGeometry.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

Collider2D::Collider2D() : m_Geometry(std::make_unique<ColliderGeometry>()) {}

Collider2D::~Collider2D() {
    Physics2D::ForgetCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    m_Offset = offset;
    MarkGeometryDirty();
}

const ColliderGeometry& Collider2D::GetWorldGeometry() const {
    const Transform& transform = GetTransform();
    const Vector3 lossy = transform.GetLossyScale();
    const Vector2 scale{lossy.x, lossy.y};
    // Only the scale is compared: position and rotation are applied through the placement on every
    // call, so a moving or turning object needs no rebuild.
    if (m_GeometryDirty || scale != m_GeometryScale) {
        m_Geometry->Clear();
        BuildGeometry(scale, *m_Geometry);
        m_GeometryScale = scale;
        m_GeometryDirty = false;
    }
    const Vector3 position = transform.GetPosition();
    const Vector3 xAxis = transform.GetRotation() * Vector3(1, 0, 0);
    // An x axis pointing straight along z has no direction in the plane, so the angle is set to 0.
    const float angle = (xAxis.x == 0 && xAxis.y == 0) ? 0.0f : std::atan2(xAxis.y, xAxis.x);
    m_Geometry->SetPlacement({position.x, position.y}, angle);
    return *m_Geometry;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return GetWorldGeometry().ContainsPoint(worldPoint); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (&other == this) return !GetWorldGeometry().IsEmpty();
    // Each collider owns its geometry, so the second call leaves the first reference valid.
    return GetWorldGeometry().Overlaps(other.GetWorldGeometry());
}

Rect Collider2D::GetBounds() const {
    const ColliderGeometry& geometry = GetWorldGeometry();
    if (geometry.IsEmpty()) {
        // An empty geometry holds no shape to carry the offset, so this is the object's own
        // position.
        const Vector2 p = geometry.GetPosition();
        return {p.x, p.y, 0, 0};
    }
    const b2AABB& box = geometry.GetAABB();
    const b2Vec2 size = box.upperBound - box.lowerBound;
    return {box.lowerBound.x, box.lowerBound.y, size.x, size.y};
}

void Collider2D::OnEnable() { Physics2D::AddCollider(*this); }

void Collider2D::OnDisable() { Physics2D::RemoveCollider(*this); }

}  // namespace engine
