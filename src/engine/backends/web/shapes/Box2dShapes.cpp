// The Box2D shape functions the engine's collider geometry calls (ColliderGeometry), for
// the web build: Debian ships Box2D's headers and a native library, not its sources, so a
// WebAssembly module cannot link the library. These are our own, written to the headers'
// contracts: building polygons (hull, normals, centroid), boxes and edges, bounds, point
// tests and the overlap test of two shapes. The engine uses no physics world, so the
// world's parts of the shapes' interface (mass, ray casts, cloning into a world's
// allocator) stop the program with a message if anything ever calls them.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void NotInThisBuild(const char* what) {
    std::fprintf(stderr, "shapes: %s needs a physics world, which the web build does not have\n", what);
    std::abort();
}

b2AABB Bounds(const b2Vec2* points, int count, float radius) {
    b2Vec2 lower = points[0], upper = points[0];
    for (int i = 1; i < count; ++i) {
        lower = b2Min(lower, points[i]);
        upper = b2Max(upper, points[i]);
    }
    const b2Vec2 r(radius, radius);
    return {lower - r, upper + r};
}

// A shape as a convex set of world points (a polygon, a segment or a point) grown by a radius.
struct Convex {
    b2Vec2 points[b2_maxPolygonVertices];
    int count = 0;
    float radius = 0;
};

Convex ToConvex(const b2Shape& shape, const b2Transform& xf) {
    Convex convex;
    convex.radius = shape.m_radius;
    switch (shape.GetType()) {
        case b2Shape::e_circle:
            convex.points[convex.count++] = b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p);
            break;
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            convex.points[convex.count++] = b2Mul(xf, edge.m_vertex1);
            convex.points[convex.count++] = b2Mul(xf, edge.m_vertex2);
            break;
        }
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            for (int i = 0; i < polygon.m_count; ++i) convex.points[convex.count++] = b2Mul(xf, polygon.m_vertices[i]);
            break;
        }
        default:
            NotInThisBuild("a chain shape");
    }
    return convex;
}

// Inside or on a counter-clockwise convex polygon.
bool PolygonContains(const Convex& polygon, const b2Vec2& p) {
    if (polygon.count < 3) return false;
    for (int i = 0; i < polygon.count; ++i) {
        const b2Vec2& a = polygon.points[i];
        const b2Vec2& b = polygon.points[(i + 1) % polygon.count];
        if (b2Cross(b - a, p - a) < 0) return false;
    }
    return true;
}

float PointSegmentDistanceSquared(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    const b2Vec2 ab = b - a;
    const float length = b2Dot(ab, ab);
    const float t = length > 0 ? std::clamp(b2Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return b2DistanceSquared(p, a + t * ab);
}

bool SegmentsCross(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c, const b2Vec2& d) {
    const float d1 = b2Cross(b - a, c - a), d2 = b2Cross(b - a, d - a);
    const float d3 = b2Cross(d - c, a - c), d4 = b2Cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

float SegmentDistanceSquared(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c, const b2Vec2& d) {
    if (SegmentsCross(a, b, c, d)) return 0;
    return std::min({PointSegmentDistanceSquared(a, c, d), PointSegmentDistanceSquared(b, c, d),
                     PointSegmentDistanceSquared(c, a, b), PointSegmentDistanceSquared(d, a, b)});
}

// The distance between two convex sets: zero when one holds a point of the other, else
// the least distance between their edges (a point is an edge of no length).
float Distance(const Convex& a, const Convex& b) {
    if (PolygonContains(a, b.points[0]) || PolygonContains(b, a.points[0])) return 0;
    float best = FLT_MAX;
    const int edgesA = a.count < 3 ? 1 : a.count, edgesB = b.count < 3 ? 1 : b.count;
    for (int i = 0; i < edgesA; ++i) {
        const b2Vec2& a0 = a.points[i];
        const b2Vec2& a1 = a.points[(i + 1) % a.count];
        for (int j = 0; j < edgesB; ++j) {
            best = std::min(best, SegmentDistanceSquared(a0, a1, b.points[j], b.points[(j + 1) % b.count]));
        }
    }
    return std::sqrt(best);
}

}  // namespace

// Polygons.

b2Shape* b2PolygonShape::Clone(b2BlockAllocator*) const { NotInThisBuild("cloning a polygon"); }
int32 b2PolygonShape::GetChildCount() const { return 1; }
bool b2PolygonShape::RayCast(b2RayCastOutput*, const b2RayCastInput&, const b2Transform&, int32) const {
    NotInThisBuild("a polygon's ray cast");
}
void b2PolygonShape::ComputeMass(b2MassData*, float) const { NotInThisBuild("a polygon's mass"); }

void b2PolygonShape::SetAsBox(float hx, float hy) { SetAsBox(hx, hy, b2Vec2(0, 0), 0); }

void b2PolygonShape::SetAsBox(float hx, float hy, const b2Vec2& center, float angle) {
    m_count = 4;
    const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    const b2Vec2 normals[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    b2Transform xf;
    xf.Set(center, angle);
    for (int i = 0; i < 4; ++i) {
        m_vertices[i] = b2Mul(xf, corners[i]);
        m_normals[i] = b2Mul(xf.q, normals[i]);
    }
    m_centroid = center;
}

void b2PolygonShape::Set(const b2Vec2* points, int32 count) {
    // Points closer than half the linear slop are one point.
    b2Vec2 unique[b2_maxPolygonVertices];
    int kept = 0;
    for (int i = 0; i < std::min(count, int32{b2_maxPolygonVertices}); ++i) {
        bool distinct = true;
        for (int j = 0; j < kept && distinct; ++j) {
            distinct = b2DistanceSquared(points[i], unique[j]) >= (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
        }
        if (distinct) unique[kept++] = points[i];
    }
    // The convex hull, counter-clockwise, by wrapping from the rightmost (then lowest) point.
    int start = 0;
    for (int i = 1; i < kept; ++i) {
        if (unique[i].x > unique[start].x || (unique[i].x == unique[start].x && unique[i].y < unique[start].y)) start = i;
    }
    int hull[b2_maxPolygonVertices];
    int hullCount = 0;
    int current = start;
    for (;;) {
        hull[hullCount++] = current;
        int next = 0;
        for (int j = 1; j < kept; ++j) {
            if (next == current) {
                next = j;
                continue;
            }
            const b2Vec2 r = unique[next] - unique[current], v = unique[j] - unique[current];
            const float turn = b2Cross(r, v);
            // Clockwise of the candidate, or in line with it and farther: a better candidate.
            if (turn < 0 || (turn == 0 && v.LengthSquared() > r.LengthSquared())) next = j;
        }
        current = next;
        if (next == start || hullCount == kept) break;
    }
    m_count = hullCount;
    for (int i = 0; i < hullCount; ++i) m_vertices[i] = unique[hull[i]];
    for (int i = 0; i < hullCount; ++i) {
        b2Vec2 normal = b2Cross(m_vertices[(i + 1) % hullCount] - m_vertices[i], 1.0f);
        normal.Normalize();
        m_normals[i] = normal;
    }
    // The centroid of the triangles fanned from the first vertex, weighted by their areas.
    b2Vec2 sum(0, 0);
    float area = 0;
    for (int i = 1; i + 1 < hullCount; ++i) {
        const float triangle = 0.5f * b2Cross(m_vertices[i] - m_vertices[0], m_vertices[i + 1] - m_vertices[0]);
        area += triangle;
        sum += (triangle / 3.0f) * (m_vertices[0] + m_vertices[i] + m_vertices[i + 1]);
    }
    m_centroid = area > 0 ? (1.0f / area) * sum : m_vertices[0];
}

bool b2PolygonShape::TestPoint(const b2Transform& xf, const b2Vec2& p) const {
    const b2Vec2 local = b2MulT(xf, p);
    for (int i = 0; i < m_count; ++i) {
        if (b2Dot(m_normals[i], local - m_vertices[i]) > 0) return false;
    }
    return true;
}

void b2PolygonShape::ComputeAABB(b2AABB* aabb, const b2Transform& xf, int32) const {
    b2Vec2 world[b2_maxPolygonVertices];
    for (int i = 0; i < m_count; ++i) world[i] = b2Mul(xf, m_vertices[i]);
    *aabb = Bounds(world, m_count, m_radius);
}

bool b2PolygonShape::Validate() const {
    if (m_count < 3 || m_count > b2_maxPolygonVertices) return false;
    // Every other vertex strictly left of each edge: convex and counter-clockwise.
    for (int i = 0; i < m_count; ++i) {
        const b2Vec2 edge = m_vertices[(i + 1) % m_count] - m_vertices[i];
        for (int j = 0; j < m_count; ++j) {
            if (j == i || j == (i + 1) % m_count) continue;
            if (b2Cross(edge, m_vertices[j] - m_vertices[i]) <= 0) return false;
        }
    }
    return true;
}

// Circles.

b2Shape* b2CircleShape::Clone(b2BlockAllocator*) const { NotInThisBuild("cloning a circle"); }
int32 b2CircleShape::GetChildCount() const { return 1; }
bool b2CircleShape::RayCast(b2RayCastOutput*, const b2RayCastInput&, const b2Transform&, int32) const {
    NotInThisBuild("a circle's ray cast");
}
void b2CircleShape::ComputeMass(b2MassData*, float) const { NotInThisBuild("a circle's mass"); }

bool b2CircleShape::TestPoint(const b2Transform& xf, const b2Vec2& p) const {
    return b2DistanceSquared(p, b2Mul(xf, m_p)) <= m_radius * m_radius;
}

void b2CircleShape::ComputeAABB(b2AABB* aabb, const b2Transform& xf, int32) const {
    const b2Vec2 center = b2Mul(xf, m_p);
    *aabb = Bounds(&center, 1, m_radius);
}

// Edges.

void b2EdgeShape::SetOneSided(const b2Vec2& v0, const b2Vec2& v1, const b2Vec2& v2, const b2Vec2& v3) {
    m_vertex0 = v0;
    m_vertex1 = v1;
    m_vertex2 = v2;
    m_vertex3 = v3;
    m_oneSided = true;
}

void b2EdgeShape::SetTwoSided(const b2Vec2& v1, const b2Vec2& v2) {
    m_vertex1 = v1;
    m_vertex2 = v2;
    m_oneSided = false;
}

b2Shape* b2EdgeShape::Clone(b2BlockAllocator*) const { NotInThisBuild("cloning an edge"); }
int32 b2EdgeShape::GetChildCount() const { return 1; }
// A segment encloses nothing.
bool b2EdgeShape::TestPoint(const b2Transform&, const b2Vec2&) const { return false; }
bool b2EdgeShape::RayCast(b2RayCastOutput*, const b2RayCastInput&, const b2Transform&, int32) const {
    NotInThisBuild("an edge's ray cast");
}
void b2EdgeShape::ComputeMass(b2MassData*, float) const { NotInThisBuild("an edge's mass"); }

void b2EdgeShape::ComputeAABB(b2AABB* aabb, const b2Transform& xf, int32) const {
    const b2Vec2 ends[2] = {b2Mul(xf, m_vertex1), b2Mul(xf, m_vertex2)};
    *aabb = Bounds(ends, 2, m_radius);
}

// Overlap: the shapes' distance less both radii, within the library's tolerance.
bool b2TestOverlap(const b2Shape* shapeA, int32, const b2Shape* shapeB, int32, const b2Transform& xfA, const b2Transform& xfB) {
    const Convex a = ToConvex(*shapeA, xfA), b = ToConvex(*shapeB, xfB);
    const float distance = std::max(0.0f, Distance(a, b) - a.radius - b.radius);
    return distance < 10.0f * b2_epsilon;
}
