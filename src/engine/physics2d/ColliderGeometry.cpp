/*
 * Keeps a collider's shapes in local space and tests them in world space. Shapes are added first;
 * SetPlacement then stores the transform and computes the bounds of each shape and of the whole.
 * Both tests reject by those bounds before running Box2D's exact tests, so SetPlacement has to
 * follow the last added shape.
 */
#include "engine/physics2d/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void ColliderGeometry::Clear() {
    m_Polygons.clear();
    m_Circles.clear();
    m_Edges.clear();
}

void ColliderGeometry::AddCircle(Vector2 center, float radius) {
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!(radius > 0) || !std::isfinite(radius) || !Finite(center)) return;
    b2CircleShape& circle = m_Circles.emplace_back();
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
}

bool ColliderGeometry::AddConvex(const Vector2* points, int count, float radius) {
    if (count < 3 || count > b2_maxPolygonVertices || !(radius >= 0) || !std::isfinite(radius)) return false;
    // Welded here exactly as the shape library would, so that it never meets a degenerate
    // outline (it asserts on one).
    b2Vec2 unique[b2_maxPolygonVertices];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (!Finite(points[i])) return false;
        const b2Vec2 p = ToB2(points[i]);
        bool distinct = true;
        for (int j = 0; j < kept && distinct; ++j) {
            // A corner is compared with every corner kept so far, not just the previous one, so a
            // repeated closing corner is dropped as well.
            distinct = b2DistanceSquared(p, unique[j]) >= kWeldDistance * kWeldDistance;
        }
        if (distinct) unique[kept++] = p;
    }
    if (kept < 3) return false;
    float twiceArea = 0;
    // Shoelace sum over the closed outline. For (0,0), (1,0), (0,1) the terms are 0, 1 and 0, so
    // the area is 0.5; the other winding gives -1, hence the absolute value below.
    for (int i = 0; i < kept; ++i) twiceArea += b2Cross(unique[i], unique[(i + 1) % kept]);
    if (std::abs(twiceArea) * 0.5f < kMinimumArea) return false;
    b2PolygonShape& polygon = m_Polygons.emplace_back();
    polygon.Set(unique, kept);
    // Replaces the small skin radius that Box2D gives polygons by default. A radius of exactly 0
    // also lets ShapeContains use the direct point test.
    polygon.m_radius = radius;
    return true;
}

void ColliderGeometry::AddBox(Vector2 center, Vector2 halfSize, float radius) {
    if (!Finite(center) || !Finite(halfSize) || !std::isfinite(radius)) return;
    halfSize = glm::abs(halfSize);
    radius = std::max(radius, 0.0f);
    constexpr float flat = 1e-6f;
    const bool flatX = halfSize.x < flat;
    const bool flatY = halfSize.y < flat;
    if (!flatX && !flatY) {
        b2PolygonShape& polygon = m_Polygons.emplace_back();
        polygon.SetAsBox(halfSize.x, halfSize.y, ToB2(center), 0);
        polygon.m_radius = radius;
        return;
    }
    // From here the box is flat in at least one axis, and only a rounding radius can give it area.
    if (radius <= 0) return;
    if (flatX && flatY) {
        AddCircle(center, radius);
        return;
    }
    b2EdgeShape& edge = m_Edges.emplace_back();
    // The segment runs along the axis that still has length: half size (0, 2) gives ends 2 below
    // and 2 above the centre, and the radius adds the thickness.
    const Vector2 along = flatX ? Vector2(0, halfSize.y) : Vector2(halfSize.x, 0);
    edge.SetTwoSided(ToB2(center - along), ToB2(center + along));
    edge.m_radius = radius;
}

// The order is fixed: polygons, circles, edges. m_ShapeBounds is filled and read by counting along
// in this order, so a change here applies to both sides at once.
template <class Fn>
void ColliderGeometry::ForEachShape(Fn&& fn) const {
    for (const auto& shape : m_Polygons) fn(shape);
    for (const auto& shape : m_Circles) fn(shape);
    for (const auto& shape : m_Edges) fn(shape);
}

void ColliderGeometry::SetPlacement(Vector2 position, float angleRadians) {
    m_Transform.Set(ToB2(position), angleRadians);
    m_ShapeBounds.resize(static_cast<std::size_t>(GetShapeCount()));
    std::size_t index = 0;
    ForEachShape([&](const b2Shape& shape) {
        b2AABB& box = m_ShapeBounds[index];
        shape.ComputeAABB(&box, m_Transform, 0);
        // The first shape replaces the old bounds instead of joining them, or the previous
        // placement would linger in the result.
        if (index == 0) m_Bounds = box;
        else m_Bounds.Combine(box);
        ++index;
    });
    if (index == 0) m_Bounds.lowerBound = m_Bounds.upperBound = m_Transform.p;
}

bool ColliderGeometry::ShapeContains(const b2Shape& shape, const b2Vec2& world) const {
    // The shape library's point test ignores the rounding radius of polygons and edges;
    // for those a zero-size circle at the point is tested for overlap instead.
    if (shape.GetType() == b2Shape::e_circle || (shape.GetType() == b2Shape::e_polygon && shape.m_radius == 0)) {
        // Box2D applies the circle's own radius in its point test, and a polygon with radius 0 has
        // nothing to ignore.
        return shape.TestPoint(m_Transform, world);
    }
    b2CircleShape point;
    point.m_p = world;
    point.m_radius = 0;
    return b2TestOverlap(&shape, 0, &point, 0, m_Transform, b2Transform(b2Vec2(0, 0), b2Rot(0)));
}

bool ColliderGeometry::ContainsPoint(Vector2 world) const {
    if (IsEmpty() || !Finite(world)) return false;
    const b2Vec2 p = ToB2(world);
    if (p.x < m_Bounds.lowerBound.x || p.y < m_Bounds.lowerBound.y || p.x > m_Bounds.upperBound.x ||
        p.y > m_Bounds.upperBound.y) {
        return false;
    }
    bool inside = false;
    // The visit cannot stop early, so the short-circuit skips the exact test once one shape
    // contains the point.
    ForEachShape([&](const b2Shape& shape) { inside = inside || ShapeContains(shape, p); });
    return inside;
}

bool ColliderGeometry::Overlaps(const ColliderGeometry& other) const {
    if (IsEmpty() || other.IsEmpty() || !b2TestOverlap(m_Bounds, other.m_Bounds)) return false;
    // Pieces are paired only where their own bounds meet: outlines split into several
    // pieces would otherwise run the distance test for every pair of pieces.
    bool overlap = false;
    std::size_t mine = 0;
    ForEachShape([&](const b2Shape& shape) {
        // The counter advances before any return, which keeps the bounds in step with the shape
        // being visited, even for skipped shapes.
        const b2AABB& myBox = m_ShapeBounds[mine++];
        if (overlap || !b2TestOverlap(myBox, other.m_Bounds)) return;
        std::size_t theirs = 0;
        other.ForEachShape([&](const b2Shape& otherShape) {
            const b2AABB& theirBox = other.m_ShapeBounds[theirs++];
            if (overlap || !b2TestOverlap(myBox, theirBox)) return;
            overlap = b2TestOverlap(&shape, 0, &otherShape, 0, m_Transform, other.m_Transform);
        });
    });
    return overlap;
}

}  // namespace engine
