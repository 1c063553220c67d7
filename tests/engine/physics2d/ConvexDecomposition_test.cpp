/*
 * Tests how DecomposeOutline splits an outline into convex pieces of limited size. Nothing is
 * compared with a stored split: small geometry helpers measure the pieces, so another algorithm
 * passes too if its pieces are convex, few enough and cover the same ground. A second test feeds
 * in outlines with a known fault and checks which problem is named and what is left in the output.
 */
#include "engine/physics2d/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

using engine::DecomposeOutline;
using engine::OutlineProblem;
using engine::Vector2;
using Outline = std::vector<Vector2>;

namespace {

// Positive when b points to the left of a, negative when to the right. The winding, convexity and
// inside tests all rest on this sign.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace formula, with the last corner joined back to the first. Counter-clockwise outlines come
// out positive: the unit square sums to 2 and gives 1, and its reverse gives -1.
float SignedArea(const Outline& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) sum += Cross(points[i], points[(i + 1) % points.size()]);
    return sum * 0.5f;
}

// Even-odd rule, for the outline as drawn.
bool InsideOutline(const Outline& outline, Vector2 p) {
    bool inside = false;
    // j trails i by one, so the first edge looked at is the closing one.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        // Counts edges crossed by a ray going right from p. Comparing both ends with the same
        // strict test counts a corner shared by two edges properly and skips level edges, so the
        // division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// True when p is on the left of every edge or on one, so the piece must wind counter-clockwise.
// Counting the edges as inside leaves no hole along the seam between two pieces.
bool InsideConvex(const Outline& piece, Vector2 p) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (Cross(piece[(i + 1) % piece.size()] - piece[i], p - piece[i]) < 0) return false;
    }
    return true;
}

// Corners alternate between the two radii, half a tip apart: 36 degrees for five tips. With equal
// radii the result is a regular polygon of twice as many sides, as in the twelve-sided case.
Outline Star(int tips, float outer, float inner) {
    Outline points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

// A simple outline of many corners at random distances around a centre (fixed seed).
Outline Jagged(int corners, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> radius(0.3f, 2.0f);
    Outline points;
    for (int i = 0; i < corners; ++i) {
        // The angle grows in even steps and the radius stays above zero, so the edges cannot cross
        // however uneven the corners are.
        const float angle = static_cast<float>(i) * 2 * 3.14159265f / static_cast<float>(corners);
        const float r = radius(random);
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

Outline Reversed(Outline points) {
    std::reverse(points.begin(), points.end());
    return points;
}

struct OutlineCase {
    const char* what;
    Outline outline;
    std::size_t maxPieces;  // what a reasonable split needs at most (well under the triangle count)
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.what; }

class DecompositionTest : public ::testing::TestWithParam<OutlineCase> {};

}  // namespace

TEST_P(DecompositionTest, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
    const OutlineCase& c = GetParam();
    std::vector<Outline> pieces;
    // Stops the test on failure, as the checks below mean nothing without a valid split. The 8 is
    // the corner limit tested for each piece.
    ASSERT_EQ(DecomposeOutline(c.outline, 8, pieces), OutlineProblem::None) << c.what;
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces) << c.what;
    float area = 0;
    for (const Outline& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), 8u);
        EXPECT_GT(SignedArea(piece), 0) << c.what << ": pieces wind counter-clockwise";
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vector2 a = piece[i];
            const Vector2 b = piece[(i + 1) % piece.size()];
            const Vector2 d = piece[(i + 2) % piece.size()];
            // Each corner must turn left or go straight on; the small tolerance absorbs float
            // rounding.
            EXPECT_GE(Cross(b - a, d - b), -1e-5f) << c.what << ": piece is not convex";
        }
        area += SignedArea(piece);
    }
    // The outline may be clockwise and its area negative, hence the absolute value. Equal sums
    // alone could hide an overlap that makes up for a gap, which the grid below would show.
    EXPECT_NEAR(area, std::abs(SignedArea(c.outline)), 1e-4f) << c.what << ": pieces overlap or leave gaps";
    // Sample a grid (offset so that no sample lies on an edge) and compare with the outline.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vector2& p : c.outline) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            const Vector2 p{minX + (maxX - minX) * (static_cast<float>(i) + 0.513f) / 40.0f,
                            minY + (maxY - minY) * (static_cast<float>(j) + 0.487f) / 40.0f};
            bool inPiece = false;
            for (const Outline& piece : pieces) inPiece = inPiece || InsideConvex(piece, p);
            ASSERT_EQ(inPiece, InsideOutline(c.outline, p)) << c.what << " at " << p.x << ", " << p.y;
        }
    }
}

// The twelve-sided outline is convex but needs two pieces because of the limit of 8 corners. The
// repeated and collinear one comes down to a plain square, so one piece must do. Forty corners
// would make 38 triangles, so a limit of 30 requires merging.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecompositionTest,
    ::testing::Values(
        OutlineCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        OutlineCase{"clockwise L", Reversed({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 2},
        OutlineCase{"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
        OutlineCase{"five-pointed star", Star(5, 2, 0.8f), 6},
        OutlineCase{"twelve-sided convex outline", Star(6, 1, 1), 2},
        OutlineCase{"repeated and collinear corners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1},
        OutlineCase{"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                    5},
        OutlineCase{"forty jagged corners", Jagged(40, 7), 30},
        OutlineCase{"sixty jagged corners", Jagged(60, 11), 45}));

TEST(DecompositionProblemTest, BadOutlinesAreNamed) {
    struct Case {
        const char* what;
        Outline outline;
        OutlineProblem problem;
    };
    // The bow tie's halves cancel out to a signed area of 0, while the uneven figure leaves -3, so
    // crossings are tried both with and without net area.
    const Case cases[] = {
        {"two corners", {{0, 0}, {1, 1}}, OutlineProblem::TooFewCorners},
        {"one corner repeated", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, OutlineProblem::TooFewCorners},
        {"all on a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, OutlineProblem::TooFewCorners},
        {"not a number", {{0, 0}, {1, 0}, {std::nanf(""), 1}}, OutlineProblem::NotFinite},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, OutlineProblem::CrossesItself},
        {"figure of eight, uneven", {{0, 0}, {3, 3}, {3, 0}, {0, 1}}, OutlineProblem::CrossesItself},
    };
    for (const Case& c : cases) {
        // Starts with a leftover piece of one corner, so a call that does not clear its output
        // fails the checks below.
        std::vector<Outline> pieces{{{9, 9}}};
        EXPECT_EQ(DecomposeOutline(c.outline, 8, pieces), c.problem) << c.what;
        for (const Outline& piece : pieces) {
            EXPECT_GE(piece.size(), 3u) << c.what << ": what is kept is still usable";
            EXPECT_GT(SignedArea(piece), 0) << c.what;
        }
        // Only a crossing outline may leave pieces behind, and those must still have three corners
        // and the right winding. The other problems must leave none.
        if (c.problem != OutlineProblem::CrossesItself) {
            EXPECT_TRUE(pieces.empty()) << c.what;
        }
        EXPECT_FALSE(engine::DescribeOutlineProblem(c.problem).empty());
    }
}
