/*
 * Cuts a rectangle out of an image, both from its mesh and from the area that takes pointer hits.
 * PopulateMesh lets Image build its quads, simple or sliced, and then splits them around the
 * rectangle from GetLocalHole. IsRaycastLocationValid tests the hole's rect against the screen
 * point instead. Both depend on GetActiveHole, so an absent or inactive hole leaves drawing and
 * hits unchanged.
 */
#include "engine/widgets/MaskedImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

// The part of a quad's uvs at a point of its position rect.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

const RectTransform* MaskedImage::GetActiveHole() const {
    const RectTransform* hole = m_Hole.Get();
    return hole && hole->IsActiveAndEnabled() ? hole : nullptr;
}

bool MaskedImage::GetLocalHole(Rect& hole) const {
    const RectTransform* rect = GetActiveHole();
    if (!rect) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The limits start inverted so that the first corner replaces all of them.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& corner : corners) {
        const Vector3 local = GetTransform().InverseTransformPoint(corner);
        minX = std::min(minX, local.x), maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y), maxY = std::max(maxY, local.y);
    }
    hole = {minX, minY, maxX - minX, maxY - minY};
    // A hole with no width or height cuts nothing; the output is written even when the result is
    // false.
    return hole.width > 0 && hole.height > 0;
}

bool MaskedImage::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    const RectTransform* hole = GetActiveHole();
    if (!hole) return true;
    return !RectTransform::RectangleContainsScreenPoint(*hole, screenPoint, eventCamera);
}

void MaskedImage::PopulateMesh(std::vector<UIVertex>& vertices) const {
    // Vertices already in the buffer belong to the caller and are neither split nor removed.
    const std::size_t first = vertices.size();
    Image::PopulateMesh(vertices);
    Rect hole;
    if (!GetLocalHole(hole)) return;
    // Each quad that meets the hole is replaced by the bands around it: below, above, and
    // left and right of it between those. The pieces are appended, then the originals
    // removed, so that a steady mesh reuses the buffer's room.
    const std::size_t end = vertices.size();
    // The end is fixed before the loop, so the pieces appended meanwhile are not split again.
    for (std::size_t quad = first; quad + 4 <= end; quad += 4) {
        // Copied, since AddQuad can grow the vector and invalidate references into it. Vertices 0
        // and 2 of a quad are opposite corners, enough to describe it.
        const UIVertex bottomLeft = vertices[quad], topRight = vertices[quad + 2];
        const float x0 = bottomLeft.position.x, y0 = bottomLeft.position.y;
        const float x1 = topRight.position.x, y1 = topRight.position.y;
        // The hole is clipped to the quad. For a quad from 0 to 100 and a hole from 40 to 60 on
        // both axes, the bands are 100x40 below and above and 40x20 left and right.
        const float hx0 = std::max(x0, hole.xMin()), hx1 = std::min(x1, hole.xMax());
        const float hy0 = std::max(y0, hole.yMin()), hy1 = std::min(y1, hole.yMax());
        const auto piece = [&](float px0, float py0, float px1, float py1) {
            // Drops the bands that vanish where the hole reaches the quad's edge. It also keeps
            // the divisions below from meeting a zero width or height, as a piece with some extent
            // lies in a quad with some.
            if (px1 <= px0 || py1 <= py0) return;
            const auto u = [&](float x) { return Lerp(bottomLeft.uv.x, topRight.uv.x, (x - x0) / (x1 - x0)); };
            const auto v = [&](float y) { return Lerp(bottomLeft.uv.y, topRight.uv.y, (y - y0) / (y1 - y0)); };
            AddQuad(vertices, {px0, py0, px1 - px0, py1 - py0}, {u(px0), v(py0), u(px1) - u(px0), v(py1) - v(py0)},
                    bottomLeft.color);
        };
        if (hx1 <= hx0 || hy1 <= hy0) {
            // A quad clear of the hole is appended whole, because the originals are all erased at
            // the end.
            piece(x0, y0, x1, y1);
            continue;
        }
        piece(x0, y0, x1, hy0);
        piece(x0, hy1, x1, y1);
        piece(x0, hy0, hx0, hy1);
        piece(hx1, hy0, x1, hy1);
    }
    // The iterators are made from indexes only now, as the appends may have moved the buffer.
    vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace engine
