#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The shapes of one collider as Box2D shapes, with their world placement. Points are
// given already scaled; the placement adds the position and the rotation. Point and
// overlap tests go through Box2D's shape functions; no physics world is involved.
//
// Shapes that enclose no area (a zero-size box, a flattened outline) are not added: the
// shape library refuses them, and they could contain nothing anyway.
// NOTE: Clear keeps the storage, so rebuilding a collider of the same kind allocates nothing.
class ColliderGeometry {
public:
    // Polygon corners closer than this are one corner (the shape library's welding distance).
    static constexpr float kWeldDistance = 0.5f * b2_linearSlop;
    // Convex pieces with less area than this are dropped.
    static constexpr float kMinimumArea = 1e-6f;

    void Clear();
    void AddCircle(Vector2 center, float radius);
    // A convex outline of 3 to 8 corners in either winding, grown by `radius`. Returns false,
    // adding nothing, when it encloses no usable area.
    bool AddConvex(const Vector2* points, int count, float radius = 0);
    // An axis-aligned box of the given half size about `center`, grown by `radius`; a box
    // flat in one or both axes becomes a segment or a circle when `radius` is positive.
    void AddBox(Vector2 center, Vector2 halfSize, float radius = 0);

    void SetPlacement(Vector2 position, float angleRadians);
    Vector2 GetPosition() const { return {m_Transform.p.x, m_Transform.p.y}; }

    bool IsEmpty() const { return m_Polygons.empty() && m_Circles.empty() && m_Edges.empty(); }
    int GetShapeCount() const { return static_cast<int>(m_Polygons.size() + m_Circles.size() + m_Edges.size()); }
    // World bounds of all shapes, as computed by the last SetPlacement; meaningless when empty.
    const b2AABB& GetAABB() const { return m_Bounds; }

    bool ContainsPoint(Vector2 world) const;
    bool Overlaps(const ColliderGeometry& other) const;

private:
    template <class Fn>
    void ForEachShape(Fn&& fn) const;
    bool ShapeContains(const b2Shape& shape, const b2Vec2& world) const;

    std::vector<b2PolygonShape> m_Polygons;
    std::vector<b2CircleShape> m_Circles;
    std::vector<b2EdgeShape> m_Edges;
    std::vector<b2AABB> m_ShapeBounds;  // world bounds of each shape, in ForEachShape order
    b2Transform m_Transform{b2Vec2(0, 0), b2Rot(0)};
    b2AABB m_Bounds{};
};

}  // namespace engine
