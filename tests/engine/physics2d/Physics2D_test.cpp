/*
 * Checks point queries on 2D colliders: which ones contain a point, in what order they come back,
 * and which are passed over because of layer, enabled state, active state or pending destruction.
 * The fixture starts a bare runtime and places boxes along x; the tests then query the origin and
 * compare collider addresses in the hit list. The single-hit query is held against the front of
 * that list.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "support/BareRuntime.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using Hits = std::vector<Collider2D*>;

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // A unit box at x on the given layer.
    BoxCollider2D& Box(const char* name, float x, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetLocalPosition({x, 0, 0});
        object.SetLayer(layer);
        return object.AddComponent<BoxCollider2D>();
    }

    testing_support::BareRuntime runtime;
    Hits hits{nullptr, nullptr};  // stale contents must go
};

}  // namespace

TEST_F(Physics2DTest, OverlapPointAllReportsEveryContainingColliderInEnableOrder) {
    BoxCollider2D& wide = Box("Wide", 0);
    wide.SetSize({10, 1});
    // The unit box covers x from -0.7 to 0.3, so the origin is inside it but off centre.
    BoxCollider2D& left = Box("Left", -0.2f);
    Box("Away", 5.8f);
    CircleCollider2D& round = GameObject::Create("Round").AddComponent<CircleCollider2D>();

    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 3);
    EXPECT_EQ(hits, (Hits{&wide, &left, &round}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &wide);

    // Turning a collider off and on moves it to the end of the order, so the hits are reordered
    // though no shape has moved.
    wide.SetEnabled(false);
    wide.SetEnabled(true);  // now enabled last
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 3);
    EXPECT_EQ(hits, (Hits{&left, &round, &wide}));

    // The vector still holds three hits here, so an empty result shows that the query clears it. x
    // = 20 is beyond Wide, which ends at 5, and Away, which ends at 6.3.
    EXPECT_EQ(Physics2D::OverlapPointAll({20, 0}, hits), 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST_F(Physics2DTest, LayerMaskSelectsObjectLayers) {
    BoxCollider2D& onDefault = Box("Default", 0, 0);
    BoxCollider2D& onFive = Box("Five", 0, 5);
    BoxCollider2D& onThirtyOne = Box("ThirtyOne", 0, 31);

    struct Case {
        int mask;
        Hits expected;
    };
    // -1 has all 32 bits set. Layer 31 is the sign bit of the int mask, so it is shifted as
    // unsigned and then cast; the mask is negative but must still pick only that layer.
    const Case cases[] = {
        {-1, {&onDefault, &onFive, &onThirtyOne}},
        {1 << 5, {&onFive}},
        {(1 << 0) | (1 << 5), {&onDefault, &onFive}},
        {static_cast<int>(1u << 31), {&onThirtyOne}},
        {0, {}},
    };
    for (const Case& c : cases) {
        Physics2D::OverlapPointAll({0, 0}, hits, c.mask);
        EXPECT_EQ(hits, c.expected) << "mask " << c.mask;
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, c.mask), c.expected.empty() ? nullptr : c.expected.front());
    }
    onFive.GetGameObject().SetLayer(40);  // no mask holds a layer outside 0..31
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 2);
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersAreSkipped) {
    BoxCollider2D& disabled = Box("Disabled", 0);
    BoxCollider2D& inactive = Box("Inactive", 0);
    BoxCollider2D& destroyed = Box("Destroyed", 0);
    GameObject& parent = GameObject::Create("Parent");
    BoxCollider2D& underInactiveParent = Box("Child", 0);
    underInactiveParent.GetTransform().SetParent(&parent.GetTransform());
    BoxCollider2D& kept = Box("Kept", 0);
    GameObject& asleep = GameObject::Create("Asleep");
    asleep.SetActive(false);
    asleep.AddComponent<BoxCollider2D>();  // never enabled

    disabled.SetEnabled(false);
    inactive.GetGameObject().SetActive(false);
    parent.SetActive(false);
    engine::Object::Destroy(&destroyed.GetGameObject());
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 1) << "a collider marked for destruction is skipped at once";
    EXPECT_EQ(hits, (Hits{&kept}));
    runtime.Step();
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 1);

    // The four hits below are Kept, Child, Disabled and Asleep; Inactive is still off and
    // Destroyed is gone.
    parent.SetActive(true);
    disabled.SetEnabled(true);
    asleep.SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 4);
    // The collider's own test does not look at the enabled flag; the caller does.
    inactive.SetEnabled(false);
    EXPECT_TRUE(inactive.OverlapPoint({0, 0}));
}
