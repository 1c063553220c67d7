/*
 * Checks what box, circle and polygon colliders cover in world space. Two tables drive the bulk of
 * it: each row places one or two objects, AddShape gives them a collider of known size, and
 * OverlapPoint or Overlaps must give the row's answer. The single tests then change one collider
 * or its transform several times and query it after the changes, feed it bad values, and follow
 * Ref handles to colliders through destruction. Each test has its own BareRuntime, set up before
 * any object is created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "support/BareRuntime.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::PolygonCollider2D;
using engine::Vector2;
using engine::Vector3;

namespace {

enum class Shape { Box, RoundBox, Circle, LShape };

// An L of three unit cells: x 0..2 by y 0..1, plus x 0..1 by y 1..2. The cell at
// (1.5, 1.5) is its notch.
const std::vector<Vector2> kLOutline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The sizes set here are what the numbers in both tables are worked out from: a box reaches 1 in x
// and 0.5 in y from its centre, the circle 1 in every direction. Changing a size means working the
// rows out again. The component stays with the object; the caller only gets a reference to its
// base class.
Collider2D& AddShape(GameObject& object, Shape shape) {
    switch (shape) {
        case Shape::Box: {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.SetSize({2, 1});
            return box;
        }
        case Shape::RoundBox: {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.SetSize({2, 1});
            // The radius is added outside the size, so this box reaches 1.5 in x and 1 in y.
            box.SetEdgeRadius(0.5f);
            return box;
        }
        case Shape::Circle: {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.SetRadius(1);
            return circle;
        }
        case Shape::LShape: {
            auto& polygon = object.AddComponent<PolygonCollider2D>();
            // EXPECT and not ASSERT, since a fatal gtest assertion returns without a value and so
            // only compiles in a function returning void.
            EXPECT_EQ(polygon.SetPoints(kLOutline), engine::OutlineProblem::None);
            return polygon;
        }
    }
    // Every enumerator returns above, so this is reached only by a value outside the enum. It
    // gives the function a result on every path.
    return object.AddComponent<BoxCollider2D>();
}

// The rows fill this by position, so the order of the fields matters. The offset is in the
// collider's local space, the point in world space.
struct PointCase {
    const char* what;
    Shape shape;
    Vector2 offset;
    Vector3 position;
    float rotationZ;
    Vector3 scale;
    Vector3 parentScale;  // of a parent object at the origin
    Vector2 point;
    bool inside;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of PointCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }

class ColliderPointTest : public ::testing::TestWithParam<PointCase> {
protected:
    // gtest builds a new fixture for each row, so no objects carry over from one row to the next.
    testing_support::BareRuntime runtime;
};

}  // namespace

TEST_P(ColliderPointTest, PointInWorldPlacement) {
    const PointCase& c = GetParam();
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetLocalScale(c.parentScale);
    // The object's position is local to the parent, so the parent's scale stretches it too. At x =
    // 2 under a scale of 2 the box is centred at 4 and reaches 2 to each side, which puts 5.9 just
    // inside its edge at 6.
    GameObject& object = GameObject::Create("Shape", &parent.GetTransform());
    object.GetTransform().SetLocalPosition(c.position);
    object.GetTransform().SetLocalEulerAngles({0, 0, c.rotationZ});
    object.GetTransform().SetLocalScale(c.scale);
    Collider2D& collider = AddShape(object, c.shape);
    // The offset is scaled and turned along with the object. An offset of (3, 0) turned by 90
    // degrees puts the centre at (0, 3), and the box, now upright, reaches up to y = 4.
    collider.SetOffset(c.offset);
    EXPECT_EQ(collider.OverlapPoint(c.point), c.inside) << c.what;
}

constexpr Vector3 kOne{1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderPointTest,
    ::testing::Values(
        // Box 2 x 1 about its offset.
        PointCase{"box centre", Shape::Box, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {0, 0}, true},
        PointCase{"box inside its long side", Shape::Box, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {0.95f, 0.45f}, true},
        PointCase{"box past its short side", Shape::Box, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {0.2f, 0.55f}, false},
        PointCase{"box moved by position", Shape::Box, {0, 0}, {10, -3, 5}, 0, kOne, kOne, {10.9f, -3.4f}, true},
        PointCase{"box offset leaves the origin", Shape::Box, {3, 0}, {0, 0, 0}, 0, kOne, kOne, {0, 0}, false},
        PointCase{"box offset reaches the point", Shape::Box, {3, 0}, {0, 0, 0}, 0, kOne, kOne, {3.9f, 0}, true},
        PointCase{"box turned 90: tall now", Shape::Box, {0, 0}, {0, 0, 0}, 90, kOne, kOne, {0, 0.9f}, true},
        PointCase{"box turned 90: narrow now", Shape::Box, {0, 0}, {0, 0, 0}, 90, kOne, kOne, {0.9f, 0}, false},
        PointCase{"offset turns with the object", Shape::Box, {3, 0}, {0, 0, 0}, 90, kOne, kOne, {0, 3.9f}, true},
        PointCase{"offset is scaled", Shape::Box, {3, 0}, {0, 0, 0}, 0, {2, 1, 1}, kOne, {6, 0}, true},
        PointCase{"box scaled in y", Shape::Box, {0, 0}, {0, 0, 0}, 0, {1, 3, 1}, kOne, {0, 1.4f}, true},
        PointCase{"parent scale counts", Shape::Box, {0, 0}, {0, 0, 0}, 0, kOne, {1, 3, 1}, {0, 1.4f}, true},
        PointCase{"position under a scaled parent", Shape::Box, {0, 0}, {2, 0, 0}, 0, kOne, {2, 2, 1}, {5.9f, 0}, true},
        PointCase{"mirrored scale keeps the box", Shape::Box, {0, 0}, {0, 0, 0}, 0, {-1, 1, 1}, kOne, {0.9f, 0.4f}, true},
        PointCase{"mirrored scale mirrors the offset", Shape::Box, {3, 0}, {0, 0, 0}, 0, {-1, 1, 1}, kOne, {-3, 0}, true},
        PointCase{"zero scale holds nothing", Shape::Box, {0, 0}, {0, 0, 0}, 0, {0, 0, 1}, kOne, {0, 0}, false},
        // Rounded box: the 2 x 1 box grown by 0.5 on every side, corners round.
        PointCase{"round box edge band", Shape::RoundBox, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {1.4f, 0}, true},
        PointCase{"round box past its band", Shape::RoundBox, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {1.6f, 0}, false},
        PointCase{"round box corner is round", Shape::RoundBox, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {1.45f, 0.95f}, false},
        PointCase{"round box inside the corner arc", Shape::RoundBox, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {1.3f, 0.8f}, true},
        // Circle of radius 1.
        PointCase{"circle inside", Shape::Circle, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {0.7f, 0.7f}, true},
        PointCase{"circle outside the diagonal", Shape::Circle, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {0.75f, 0.75f}, false},
        PointCase{"circle takes the larger scale", Shape::Circle, {0, 0}, {0, 0, 0}, 0, {1, 2, 1}, kOne, {1.9f, 0}, true},
        PointCase{"circle offset rotated", Shape::Circle, {2, 0}, {1, 1, 0}, 180, kOne, kOne, {-1, 1}, true},
        PointCase{"circle offset rotated, old side", Shape::Circle, {2, 0}, {1, 1, 0}, 180, kOne, kOne, {3, 1}, false},
        // Concave L: the notch is outside, the three cells inside.
        PointCase{"L lower right cell", Shape::LShape, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {1.5f, 0.5f}, true},
        PointCase{"L upper left cell", Shape::LShape, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {0.5f, 1.5f}, true},
        PointCase{"L notch", Shape::LShape, {0, 0}, {0, 0, 0}, 0, kOne, kOne, {1.5f, 1.5f}, false},
        PointCase{"L notch turned 90", Shape::LShape, {0, 0}, {0, 0, 0}, 90, kOne, kOne, {-1.5f, 1.5f}, false},
        PointCase{"L cell turned 90", Shape::LShape, {0, 0}, {0, 0, 0}, 90, kOne, kOne, {-0.5f, 1.5f}, true},
        PointCase{"L scaled and offset", Shape::LShape, {-1, -1}, {0, 0, 0}, 0, {2, 2, 1}, kOne, {1, -1}, true},
        PointCase{"L scaled notch", Shape::LShape, {-1, -1}, {0, 0, 0}, 0, {2, 2, 1}, kOne, {1, 1}, false}),
    [](const ::testing::TestParamInfo<PointCase>& param) {
        // gtest accepts only letters, digits and underscores in these names and needs them to be
        // unique, so two rows must not differ in punctuation alone. "L notch turned 90" becomes
        // L_notch_turned_90.
        std::string name = param.param.what;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

namespace {

// Pairs vary only in shape, position and turn about z; scale and offset are covered by the point
// table.
struct OverlapCase {
    const char* what;
    Shape a;
    Vector3 positionA;
    float rotationA;
    Shape b;
    Vector3 positionB;
    float rotationB;
    bool overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }

class ColliderOverlapTest : public ::testing::TestWithParam<OverlapCase> {
protected:
    testing_support::BareRuntime runtime;
};

}  // namespace

TEST_P(ColliderOverlapTest, ShapesOverlapBothWays) {
    const OverlapCase& c = GetParam();
    GameObject& first = GameObject::Create("A");
    first.GetTransform().SetLocalPosition(c.positionA);
    first.GetTransform().SetLocalEulerAngles({0, 0, c.rotationA});
    GameObject& second = GameObject::Create("B");
    second.GetTransform().SetLocalPosition(c.positionB);
    second.GetTransform().SetLocalEulerAngles({0, 0, c.rotationB});
    Collider2D& a = AddShape(first, c.a);
    Collider2D& b = AddShape(second, c.b);
    // Asked from both sides, so that an answer depending on which shape comes first is caught.
    EXPECT_EQ(a.Overlaps(b), c.overlap) << c.what;
    EXPECT_EQ(b.Overlaps(a), c.overlap) << c.what;
}

// Two boxes reach 1 each in x, so centres 2.05 apart leave a gap and 1.95 overlap. The boxes
// turned by 45 degrees have bounds reaching about 1.06 each way, which meet, but their centres lie
// 1.27 apart across the narrow side, where the shapes need 1. From the box corner (1, 0.5) the
// first circle is 0.92 away and touches, the second 1.13. The box in the notch has its lower left
// corner at (1.2, 1.1), inside the hull of the L but clear of both arms.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ColliderOverlapTest,
    ::testing::Values(
        OverlapCase{"boxes side by side with a gap", Shape::Box, {0, 0, 0}, 0, Shape::Box, {2.05f, 0, 0}, 0, false},
        OverlapCase{"boxes overlapping a little", Shape::Box, {0, 0, 0}, 0, Shape::Box, {1.95f, 0, 0}, 0, true},
        OverlapCase{"box above, not turned", Shape::Box, {0, 0, 0}, 0, Shape::Box, {0, 1.2f, 0}, 0, false},
        OverlapCase{"box above, turned down into it", Shape::Box, {0, 0, 0}, 0, Shape::Box, {0, 1.2f, 0}, 90, true},
        OverlapCase{"bounds meet, shapes do not", Shape::Box, {0, 0, 0}, 45, Shape::Box, {0.9f, -0.9f, 0}, 45, false},
        OverlapCase{"circle near a box corner", Shape::Circle, {1.6f, 1.2f, 0}, 0, Shape::Box, {0, 0, 0}, 0, true},
        OverlapCase{"circle off a box corner", Shape::Circle, {1.8f, 1.3f, 0}, 0, Shape::Box, {0, 0, 0}, 0, false},
        OverlapCase{"circle in the L's notch", Shape::Circle, {1.5f, 1.5f, 0}, 0, Shape::LShape, {0, 0, 0}, 0, true},
        OverlapCase{"box in the L's notch, inside its hull", Shape::Box, {2.2f, 1.6f, 0}, 0, Shape::LShape, {0, 0, 0}, 0, false},
        OverlapCase{"round box reaches with its band", Shape::RoundBox, {0, 0, 0}, 0, Shape::Box, {2.4f, 0, 0}, 0, true},
        OverlapCase{"round box short of the box", Shape::RoundBox, {0, 0, 0}, 0, Shape::Box, {2.6f, 0, 0}, 0, false}));

// Asks about the same world point after each change without stepping a frame, so a query has to
// pick up new sizes, scales, offsets and positions by itself.
TEST(ColliderShapeTest, GeometryFollowsChangesOfSizeScaleAndOffset) {
    testing_support::BareRuntime runtime;
    GameObject& object = GameObject::Create("Box");
    auto& box = object.AddComponent<BoxCollider2D>();
    // Fatal, because the checks below prove a change only if the point starts outside.
    ASSERT_FALSE(box.OverlapPoint({1.5f, 0}));
    box.SetSize({4, 1});
    EXPECT_TRUE(box.OverlapPoint({1.5f, 0}));
    // The half width of 2 shrinks to 1, so 1.5 is out again. The offset below moves the box to x
    // 0..2, which brings it back in.
    object.GetTransform().SetLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(box.OverlapPoint({1.5f, 0}));
    box.SetOffset({2, 0});  // 1 world unit right once scaled
    EXPECT_TRUE(box.OverlapPoint({1.5f, 0}));
    object.GetTransform().SetLocalPosition({-10, 0, 0});
    EXPECT_FALSE(box.OverlapPoint({1.5f, 0}));
}

TEST(ColliderShapeTest, BoundsOfTurnedAndEmptyShapes) {
    testing_support::BareRuntime runtime;
    GameObject& object = GameObject::Create("Box");
    object.GetTransform().SetLocalPosition({5, 1, 0});
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    object.GetTransform().SetLocalEulerAngles({0, 0, 45});
    const engine::Rect turned = box.GetBounds();
    // Half the diagonal of a 2 x 2 square, about 1.414, is how far it reaches along each axis once
    // turned by 45 degrees.
    const float half = std::sqrt(2.0f);
    EXPECT_NEAR(turned.xMin(), 5 - half, 1e-4f);
    EXPECT_NEAR(turned.yMax(), 1 + half, 1e-4f);
    EXPECT_NEAR(turned.width, 2 * half, 1e-4f);

    // An empty shape still has bounds: a rectangle of no size at the object's position, not at the
    // origin. It holds no point, not even that one, and does not overlap itself.
    box.SetSize({0, 0});
    EXPECT_EQ(box.GetBounds(), (engine::Rect{5, 1, 0, 0}));
    EXPECT_FALSE(box.OverlapPoint({5, 1}));
    EXPECT_FALSE(box.Overlaps(box));
}

TEST(ColliderShapeTest, BadValuesGiveEmptyShapesNotCrashes) {
    testing_support::BareRuntime runtime;
    GameObject& object = GameObject::Create("Shapes");
    auto& box = object.AddComponent<BoxCollider2D>();
    // Only the negative part is replaced by 0; the height of 2 is kept.
    box.SetSize({-3, 2});
    EXPECT_EQ(box.GetSize(), (Vector2{0, 2}));
    EXPECT_FALSE(box.OverlapPoint({0, 0}));
    box.SetEdgeRadius(0.25f);  // a flat box with a radius is a capsule
    // The core is the line from (0, -1) to (0, 1), so this point is 0.2 away from it, within the
    // radius of 0.25, while 0.3 is beyond it.
    EXPECT_TRUE(box.OverlapPoint({0.2f, 0.9f}));
    EXPECT_FALSE(box.OverlapPoint({0.3f, 0}));

    auto& circle = object.AddComponent<CircleCollider2D>();
    // NaN is stored as 0, and a circle of radius 0 does not even hold its own centre.
    circle.SetRadius(std::nanf(""));
    EXPECT_EQ(circle.GetRadius(), 0.0f);
    EXPECT_FALSE(circle.OverlapPoint({0, 0}));

    auto& polygon = object.AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(polygon.OverlapPoint({0, 0}));  // no outline yet
    // Three points are given, but they lie on one line, so no area is left to fill.
    EXPECT_EQ(polygon.SetPoints({{0, 0}, {1, 1}, {2, 2}}), engine::OutlineProblem::TooFewCorners);
    EXPECT_FALSE(polygon.OverlapPoint({1, 1}));
    // A sliver thinner than the shape library's welding distance is dropped, not asserted on.
    EXPECT_EQ(polygon.SetPoints({{0, 0}, {1, 0}, {1, 0.001f}}), engine::OutlineProblem::None);
    // The outline was accepted above and still covers nothing: None speaks for the points, not for
    // there being a shape in the world.
    EXPECT_FALSE(polygon.OverlapPoint({0.99f, 0.0005f}));
    // The scale flattens the L to a height of 2e-7 in world space. SetPoints still returns None,
    // and the collider is empty under this scale.
    object.GetTransform().SetLocalScale({1, 1e-7f, 1});
    EXPECT_EQ(polygon.SetPoints(kLOutline), engine::OutlineProblem::None);
    EXPECT_FALSE(polygon.OverlapPoint({0.5f, 0}));
    EXPECT_FALSE(polygon.Overlaps(box));
}

// Covers both ways a collider can go: with its whole object, and alone while its object stays. The
// plain reference to the door must not be used after the step, when only the Ref can tell that the
// collider is gone.
TEST(ColliderShapeTest, RefToColliderIsEmptyOnceItsObjectIsFreed) {
    testing_support::BareRuntime runtime;
    GameObject& object = GameObject::Create("Door");
    engine::Ref<Collider2D> collider(&object.AddComponent<CircleCollider2D>());
    engine::Ref<BoxCollider2D> box(&GameObject::Create("Lid").AddComponent<BoxCollider2D>());
    engine::Object::Destroy(&object);
    // Destroys the component alone, which is why the last check still finds Lid.
    engine::Object::Destroy(box.Get());
    EXPECT_TRUE(collider);  // marked, freed at the end of the frame
    runtime.Step();
    EXPECT_FALSE(collider);
    EXPECT_EQ(collider.Get(), nullptr);
    EXPECT_FALSE(box);
    EXPECT_NE(GameObject::Find("Lid"), nullptr);
}
