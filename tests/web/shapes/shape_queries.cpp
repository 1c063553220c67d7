// Point and overlap queries of the collider geometry on a fixed set of shapes, printed one
// answer a line. Built twice: with Debian's Box2D library, and with the web build's own
// shape functions in its place; the two outputs must be the same (CMakeLists.txt).
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/physics2d/ColliderGeometry.h"

namespace {

// A fixed pseudo-random sequence, the same in both programs.
std::uint32_t g_State = 12345;
float Next(float low, float high) {
    g_State = g_State * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(g_State >> 8) / static_cast<float>(1u << 24);
}

engine::ColliderGeometry RandomShape() {
    engine::ColliderGeometry geometry;
    switch (static_cast<int>(Next(0, 4))) {
        case 0:
            geometry.AddCircle({Next(-1, 1), Next(-1, 1)}, Next(0.1f, 2));
            break;
        case 1:
            geometry.AddBox({Next(-1, 1), Next(-1, 1)}, {Next(0.1f, 2), Next(0.1f, 2)}, Next(0, 1) < 0.5f ? 0 : Next(0, 0.5f));
            break;
        case 2:
            // A flat box with a radius: a rounded segment.
            geometry.AddBox({Next(-1, 1), Next(-1, 1)}, {Next(0.1f, 2), 0}, Next(0.05f, 0.5f));
            break;
        default: {
            // Points around a circle, in random order: the hull of some of them.
            engine::Vector2 points[8];
            const int count = 3 + static_cast<int>(Next(0, 6));
            for (int i = 0; i < count; ++i) {
                const float angle = Next(0, 6.2831853f), distance = Next(0.3f, 2);
                points[i] = {distance * std::cos(angle), distance * std::sin(angle)};
            }
            geometry.AddConvex(points, count, Next(0, 1) < 0.5f ? 0 : Next(0, 0.3f));
            break;
        }
    }
    geometry.SetPlacement({Next(-3, 3), Next(-3, 3)}, Next(-3.14f, 3.14f));
    return geometry;
}

}  // namespace

int main() {
    std::vector<engine::ColliderGeometry> shapes;
    for (int i = 0; i < 120; ++i) shapes.push_back(RandomShape());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const b2AABB& box = shapes[i].GetAABB();
        std::printf("shape %zu: %d parts, bounds %.4f %.4f %.4f %.4f\n", i, shapes[i].GetShapeCount(), box.lowerBound.x,
                    box.lowerBound.y, box.upperBound.x, box.upperBound.y);
        for (int k = 0; k < 40; ++k) {
            // Around the shape, so that about half the points fall inside.
            const engine::Vector2 at = shapes[i].GetPosition();
            const engine::Vector2 point{at.x + Next(-2, 2), at.y + Next(-2, 2)};
            std::printf("  point %.3f %.3f: %d\n", point.x, point.y, shapes[i].ContainsPoint(point) ? 1 : 0);
        }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            std::printf("overlap %zu %zu: %d\n", i, j, shapes[i].Overlaps(shapes[j]) ? 1 : 0);
        }
    }
    return 0;
}
