#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class OutlineProblem {
    None,
    NotFinite,      // a corner is not a finite number
    TooFewCorners,  // fewer than three distinct corners once repeated and collinear ones go
    NoArea,         // the corners enclose no area
    CrossesItself,  // two edges cross; the pieces found may not cover the outline
};

std::string_view DescribeOutlineProblem(OutlineProblem problem);

// Splits a closed outline (the last corner joins the first; either winding; convex or
// concave) into convex pieces of at most `maxCorners` corners each, in counter-clockwise
// order: ear clipping, then merging neighbouring pieces while they stay convex.
// `pieces` is replaced. A convex outline with few enough corners is one piece.
OutlineProblem DecomposeOutline(const std::vector<Vector2>& outline, int maxCorners,
                                std::vector<std::vector<Vector2>>& pieces);

}  // namespace engine
