/*
 * Stores an outline, splits it once when set, and feeds the resulting convex pieces to the
 * geometry on each build.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/ColliderGeometry.h"

namespace engine {

// BuildGeometry's fixed corner array relies on this limit matching Box2D's.
static_assert(PolygonCollider2D::kMaxPieceCorners == b2_maxPolygonVertices);

OutlineProblem PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    MarkGeometryDirty();
    if (m_Points.empty()) {
        m_Pieces.clear();
        return OutlineProblem::None;
    }
    return DecomposeOutline(m_Points, kMaxPieceCorners, m_Pieces);
}

void PolygonCollider2D::BuildGeometry(Vector2 scale, ColliderGeometry& out) const {
    const Vector2 offset = GetOffset();
    Vector2 corners[kMaxPieceCorners];
    for (const auto& piece : m_Pieces) {
        const int count = static_cast<int>(piece.size());
        // Offset applies before scale: corner 2, offset 1, scale 3 gives 9.
        for (int i = 0; i < count; ++i) corners[i] = (offset + piece[static_cast<std::size_t>(i)]) * scale;
        out.AddConvex(corners, count);
    }
}

}  // namespace engine
