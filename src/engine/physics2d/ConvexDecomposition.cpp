/*
 * Splits an outline into convex pieces of limited corner count. DecomposeOutline cleans the
 * corners, checks the outline and makes it counter-clockwise; a small convex outline is then kept
 * whole, while others are cut into triangles that are merged back greedily. Pieces are lists of
 * indices into the cleaned points until the end, so that shared edges can be found by comparing
 * integers.
 */
#include "engine/physics2d/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Indices = std::vector<int>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// Twice the signed area of the triangle a, b, c: positive when counter-clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return Cross(b - a, c - b); }

// Positive for a counter-clockwise outline, negative for a clockwise one. The unit square from
// (0,0) through (1,0) gives 0 + 1 + 1 + 0 = 2.
float TwiceSignedArea(const std::vector<Vector2>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) sum += Cross(points[i], points[(i + 1) % points.size()]);
    return sum;
}

// Drops repeated corners and corners on a straight line between their neighbours.
void RemoveRedundantCorners(std::vector<Vector2>& points, float tolerance) {
    bool changed = true;
    // Removing a corner gives its neighbours a new neighbour, which can make them redundant in
    // turn, so passes repeat until one changes nothing.
    while (changed && points.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vector2 prev = points[(i + points.size() - 1) % points.size()];
            const Vector2 here = points[i];
            const Vector2 next = points[(i + 1) % points.size()];
            const float in = glm::length(here - prev);
            const float out = glm::length(next - here);
            const bool repeated = in <= tolerance;
            // Scaling by both edge lengths makes this a limit on the sine of the turning angle,
            // independent of the outline's size. A corner where the outline doubles straight back
            // also passes and is removed.
            const bool straight = std::abs(Turn(prev, here, next)) <= 1e-6f * in * out;
            if (repeated || straight) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Looks again at the corner that slid into this place. At i = 0 the unsigned index
                // wraps around and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    if (points.size() == 2 && glm::length(points[1] - points[0]) <= tolerance) points.pop_back();
}

// Each segment's ends must lie strictly on opposite sides of the other's line. A zero turn fails
// the test, so segments that merely touch or overlap along a line do not count as crossing.
bool ProperlyCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Turn(a, b, c);
    const float d2 = Turn(a, b, d);
    const float d3 = Turn(c, d, a);
    const float d4 = Turn(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesItself(const std::vector<Vector2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starts at i + 2 because edge i + 1 shares a corner with edge i.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (ProperlyCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

bool IsConvex(const std::vector<Vector2>& points, const Indices& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = points[static_cast<std::size_t>(piece[(i + n - 1) % n])];
        const Vector2 b = points[static_cast<std::size_t>(piece[i])];
        const Vector2 c = points[static_cast<std::size_t>(piece[(i + 1) % n])];
        // The small negative limit, relative to the edge lengths, lets nearly straight corners
        // pass despite rounding.
        if (Turn(a, b, c) < -1e-6f * glm::length(b - a) * glm::length(c - b)) return false;
    }
    return true;
}

// Inside the triangle a, b, c (counter-clockwise) or on its edges.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise outline; false when no ear is left to cut (the
// outline crosses itself), with the triangles cut so far in `triangles`.
bool Triangulate(const std::vector<Vector2>& points, std::vector<Indices>& triangles) {
    Indices remaining(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) remaining[i] = static_cast<int>(i);
    // Indices wrap around the corners still remaining, not the original outline, so neighbours
    // stay correct after each cut.
    auto at = [&](std::size_t k) { return points[static_cast<std::size_t>(remaining[k % remaining.size()])]; };
    while (remaining.size() > 3) {
        bool cut = false;
        const std::size_t m = remaining.size();
        for (std::size_t k = 0; k < m && !cut; ++k) {
            const Vector2 a = at(k + m - 1);
            const Vector2 b = at(k);
            const Vector2 c = at(k + 1);
            const float turn = Turn(a, b, c);
            // A flat corner can appear once its neighbours have been cut away. Removing it without
            // a triangle still counts as progress.
            if (std::abs(turn) <= 1e-7f * glm::length(b - a) * glm::length(c - b)) {
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));  // flat corner: no area to keep
                cut = true;
                break;
            }
            // A clockwise turn is a reflex corner, whose triangle lies outside the outline.
            if (turn < 0) continue;
            bool empty = true;
            for (std::size_t other = 0; other < m && empty; ++other) {
                if (other == k || other == (k + 1) % m || other == (k + m - 1) % m) continue;
                const Vector2 p = at(other);
                // Corners at the same position as one of the triangle's own would count as inside
                // it, since edges are included, and could block a valid ear where the outline
                // touches itself.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (!empty) continue;
            // The indices keep the outline's order, so each triangle is counter-clockwise, as
            // TryMerge and IsConvex need.
            triangles.push_back({remaining[(k + m - 1) % m], remaining[k], remaining[(k + 1) % m]});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            cut = true;
        }
        if (!cut) return false;
    }
    // The last three corners become a piece only if they enclose positive area.
    if (remaining.size() == 3 && Turn(at(0), at(1), at(2)) > 0) triangles.push_back(remaining);
    return true;
}

// Rotates a piece so that it starts at `first`.
Indices StartingAt(const Indices& piece, std::size_t first) {
    Indices out;
    out.reserve(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) out.push_back(piece[(first + i) % piece.size()]);
    return out;
}

// Joins two pieces across an edge they share, when the result is convex and small enough.
bool TryMerge(const std::vector<Vector2>& points, const Indices& x, const Indices& y, int maxCorners, Indices& merged) {
    // Both ends of the shared edge are in both pieces, so two triangles join into 3 + 3 - 2 = 4
    // corners.
    if (static_cast<int>(x.size() + y.size()) - 2 > maxCorners) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int u = x[i];
        const int v = x[(i + 1) % x.size()];
        for (std::size_t j = 0; j < y.size(); ++j) {
            // Two counter-clockwise neighbours run along their shared edge in opposite directions,
            // so the edge u to v in x is looked up as v to u in y.
            if (y[j] != v || y[(j + 1) % y.size()] != u) continue;
            // x from v round to u, then y's corners strictly between u and v.
            merged = StartingAt(x, (i + 1) % x.size());
            const Indices fromU = StartingAt(y, (j + 1) % y.size());
            // With x = {0, 1, 2} and y = {0, 2, 3} the shared edge has u = 2 and v = 0. x
            // contributes {0, 1, 2}, fromU is {2, 3, 0}, and dropping its two ends adds 3, giving
            // {0, 1, 2, 3}.
            merged.insert(merged.end(), fromU.begin() + 1, fromU.end() - 1);
            // `merged` is filled even when the result is not convex, so the caller may use it only
            // after true.
            return IsConvex(points, merged);
        }
    }
    return false;
}

void MergePieces(const std::vector<Vector2>& points, int maxCorners, std::vector<Indices>& pieces) {
    bool merged = true;
    // The search restarts after every merge, because a grown piece may fit a neighbour that was
    // refused before. Each merge removes one piece, so the loop ends. The result depends on the
    // order of the pieces and need not be the smallest possible set.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Indices joined;
                if (!TryMerge(points, pieces[i], pieces[j], maxCorners, joined)) continue;
                pieces[i] = std::move(joined);
                // j is greater than i, so erasing it leaves the joined piece where it is.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

}  // namespace

std::string_view DescribeOutlineProblem(OutlineProblem problem) {
    switch (problem) {
        case OutlineProblem::None: return "";
        case OutlineProblem::NotFinite: return "a corner of the outline is not a finite number";
        case OutlineProblem::TooFewCorners: return "the outline has fewer than three distinct corners";
        case OutlineProblem::NoArea: return "the outline encloses no area";
        case OutlineProblem::CrossesItself: return "the outline crosses itself; the shape may not follow it";
    }
    return "";
}

OutlineProblem DecomposeOutline(const std::vector<Vector2>& outline, int maxCorners,
                                std::vector<std::vector<Vector2>>& pieces) {
    pieces.clear();
    maxCorners = std::max(maxCorners, 3);
    float extent = 0;
    for (const Vector2& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return OutlineProblem::NotFinite;
        extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
    }
    std::vector<Vector2> points = outline;
    // The tolerance grows with the largest coordinate, as float rounding does: 1e-4 for an extent
    // of 100, and never less than 1e-6.
    RemoveRedundantCorners(points, 1e-6f * std::max(extent, 1.0f));
    if (points.size() < 3) return OutlineProblem::TooFewCorners;
    OutlineProblem problem = CrossesItself(points) ? OutlineProblem::CrossesItself : OutlineProblem::None;
    const float area = TwiceSignedArea(points);
    // A crossing outline is exempt, because lobes of opposite winding can cancel to a sum near 0
    // although each encloses area.
    if (problem == OutlineProblem::None && std::abs(area) <= 1e-10f * std::max(extent * extent, 1.0f)) {
        return OutlineProblem::NoArea;
    }
    // A crossing outline has lobes of both windings; the larger winding is taken as outside-in.
    if (area < 0) std::reverse(points.begin(), points.end());

    std::vector<Indices> indexPieces;
    Indices whole(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) whole[i] = static_cast<int>(i);
    // The crossing check is needed besides IsConvex, which only looks at the turn at each corner:
    // a five-pointed star drawn in one stroke turns the same way throughout and would pass.
    if (problem == OutlineProblem::None && static_cast<int>(points.size()) <= maxCorners && IsConvex(points, whole)) {
        indexPieces.push_back(std::move(whole));
    } else {
        // Triangles cut before the failure are kept and merged, so CrossesItself can come with
        // usable pieces. The other problems return before any piece is added.
        if (!Triangulate(points, indexPieces)) problem = OutlineProblem::CrossesItself;
        MergePieces(points, maxCorners, indexPieces);
    }
    for (const Indices& piece : indexPieces) {
        auto& out = pieces.emplace_back();
        out.reserve(piece.size());
        for (int index : piece) out.push_back(points[static_cast<std::size_t>(index)]);
    }
    return problem;
}

}  // namespace engine
