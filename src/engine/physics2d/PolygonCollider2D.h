#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ConvexDecomposition.h"

namespace engine {

// A closed outline of points in the collider's own space (the last point joins the
// first), convex or concave, in either winding. A concave outline is split into convex
// pieces when the points are set. A new collider has no outline and contains nothing.
//
// It does not support holes, nor several separate outlines.
class PolygonCollider2D : public Collider2D {
public:
    // The shape library's largest convex piece.
    static constexpr int kMaxPieceCorners = 8;

    const std::vector<Vector2>& GetPoints() const { return m_Points; }
    // Returns what is wrong with the outline, if anything; whatever part of it could be
    // used is used.
    OutlineProblem SetPoints(std::vector<Vector2> points);
    // The convex pieces of the outline, in the collider's own space without the offset.
    const std::vector<std::vector<Vector2>>& GetPieces() const { return m_Pieces; }

protected:
    void BuildGeometry(Vector2 scale, ColliderGeometry& out) const override;

private:
    std::vector<Vector2> m_Points;
    std::vector<std::vector<Vector2>> m_Pieces;
};

}  // namespace engine
