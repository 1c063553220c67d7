/*
 * Checks that colliders described in scene JSON arrive in the running engine with their fields,
 * and that trigger callbacks come from ordinary frames. The fixture writes a small project to a
 * temporary folder, and each test boots a Harness on it. Loading reports two deliberate mistakes
 * in the scene, so the expected log lines have to be registered between making the Harness and
 * booting it.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/serial/Instantiate.h"
#include "support/Harness.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::PolygonCollider2D;
using engine::Vector2;

namespace {

// Counts the trigger callbacks of the object it is added to. The counts are never reset, so the
// checks compare running totals.
class EnterCounter : public engine::Component, public engine::ITriggerHandler2D {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

class ColliderContentTest : public ::testing::Test {
protected:
    ColliderContentTest() {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.colliders", "scenes": ["Level"]})");
        // Zone is centred at 1 + 0.5 and reaches 1 plus its edge radius of 0.1, so it spans x 0.4
        // to 2.6; the point 2.55 is hit only if all of these were read. Coin lies inside it but
        // starts disabled. Broken crosses itself and Typo has text for a number; both sit far away
        // at x = -20, out of reach of the points queried.
        content.Write("Scenes/Level.json", R"({"objects": [
            {"name": "Zone", "transform": {"localPosition": [1, 0]},
             "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 1], "offset": [0.5, 0], "edgeRadius": 0.1}]},
            {"name": "Coin", "transform": {"localPosition": [1.5, 0]},
             "components": [{"type": "CircleCollider2D", "enabled": false, "radius": 0.25}]},
            {"name": "Ramp", "transform": {"localPosition": [10, 0]},
             "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}]},
            {"name": "Room", "transform": {"localPosition": [-20, 0]}, "children": [
              {"name": "Broken", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [2, 2], [2, 0], [0, 2]]}]},
              {"name": "Typo", "components": [{"type": "CircleCollider2D", "radius": "big"}]}]}
        ]})");
    }
    // A fixture member, so it is there before the constructor writes to it and outlives the
    // Harness, a local of the test body.
    testing_support::TempFolder content{"escape-colliders"};
};

}  // namespace

TEST_F(ColliderContentTest, CollidersLoadWithTheirFieldsAndBadValuesAreNamed) {
    // Boot is held back so that the expected messages can be registered first.
    testing_support::Harness harness({.content = content.Path(), .scene = "", .boot = false});
    harness.Logs().Expect("Scenes/Level.json: Room/Broken: PolygonCollider2D.points: the outline crosses itself");
    harness.Logs().Expect("Scenes/Level.json: Room/Typo: CircleCollider2D.radius: expected a number");
    ASSERT_TRUE(harness.Boot());
    // An exact count, so any further complaint about the valid objects fails here.
    EXPECT_EQ(harness.Logs().Diagnostics().size(), 2u);

    auto* zone = harness.Find("Zone")->GetComponent<BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_EQ(zone->GetSize(), (Vector2{2, 1}));
    EXPECT_EQ(zone->GetOffset(), (Vector2{0.5f, 0}));
    EXPECT_FLOAT_EQ(zone->GetEdgeRadius(), 0.1f);
    auto* coin = harness.Find("Coin")->GetComponent<CircleCollider2D>();
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->IsEnabled());
    EXPECT_FLOAT_EQ(coin->GetRadius(), 0.25f);
    auto* ramp = harness.Find("Ramp")->GetComponent<PolygonCollider2D>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->GetPoints().size(), 6u);
    // A bad value costs only its own field: the component is still added to the object.
    EXPECT_EQ(harness.Find("Room/Typo")->GetComponent<CircleCollider2D>()->GetRadius(), 0.5f) << "left at its default";

    // The loaded shapes answer the engine's queries in world space.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.55f, 0}), zone) << "size, offset and edge radius together";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.5f, 0}), zone) << "the disabled coin is not reported";
    // Less the ramp's position of 10 this is (0.5, 1.5), the upper left cell of the L. The next
    // point falls in its notch, where a miss gives null.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({10.5f, 1.5f}), ramp);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({11.5f, 1.5f}), nullptr);

    // A copy carries the same fields.
    auto* copy = engine::Instantiate(*ramp);
    // The copies are made after the point queries, so none of those can be answered by a copy.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPoints(), ramp->GetPoints());
    auto* zoneCopy = engine::Instantiate(*zone);
    EXPECT_TRUE(zoneCopy->IsTrigger());
    EXPECT_EQ(zoneCopy->GetOffset(), zone->GetOffset());
    EXPECT_FLOAT_EQ(zoneCopy->GetEdgeRadius(), 0.1f);
}

TEST_F(ColliderContentTest, TheEngineRunsTriggerUpdatesEachFrame) {
    testing_support::Harness harness({.content = content.Path(), .scene = "", .boot = false});
    // Both Room messages begin with this text.
    harness.Logs().Expect("Scenes/Level.json: Room/");
    ASSERT_TRUE(harness.Boot());
    auto& counter = harness.Find("Zone")->AddComponent<EnterCounter>();
    harness.Step();
    // Coin already lies within Zone, but a disabled collider makes no contact.
    EXPECT_EQ(counter.enters, 0);
    GameObject* coin = harness.Find("Coin");
    // Only Zone is a trigger, and one in the pair is enough. The contact is found by the next
    // step.
    coin->GetComponent<CircleCollider2D>()->SetEnabled(true);
    harness.Step();
    EXPECT_EQ(counter.enters, 1);
    // Coin now ends at x = -4.75, well short of the zone's left edge at 0.4.
    coin->GetTransform().SetLocalPosition({-5, 0, 0});
    harness.Step();
    EXPECT_EQ(counter.exits, 1);
}
