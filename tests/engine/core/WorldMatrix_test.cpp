/*
 * Checks that world matrices, inverses, rotations and scales keep agreeing with local values while
 * a small tree is moved, turned, scaled and reparented. The fixture builds root, arm and hand as a
 * chain, with a separate object as a second parent. Recursive helpers work out the expected values
 * from local ones alone, and the test applies a list of changes in turn, comparing all four
 * objects before and after each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "support/BareRuntime.h"

namespace {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Transform;

// A transform's world placement (matrix, inverse, rotation, scale) is kept between changes;
// after each change below, every transform of a small tree must answer what its chain's
// local values give.
class WorldMatrixTest : public ::testing::Test {
protected:
    WorldMatrixTest()
        : root(GameObject::Create("Root")),
          arm(GameObject::Create("Arm", &root.GetTransform())),
          hand(GameObject::Create("Hand", &arm.GetTransform())),
          other(GameObject::Create("Other")) {
        root.GetTransform().SetLocalPosition({1, 2, 3});
        arm.GetTransform().SetLocalEulerAngles({0, 0, 30});
        hand.GetTransform().SetLocalScale({2, 2, 1});
        other.GetTransform().SetLocalPosition({-5, 0, 0});
    }
    // Multiplies from the top of the chain down, parent on the left: for the hand, (root * arm) *
    // hand. The grouping matters because results are compared exactly, and floating-point products
    // grouped differently can differ in their last bits.
    static Matrix4x4 ByHand(const Transform& transform) {
        const Transform* parent = transform.GetParent();
        return parent ? ByHand(*parent) * transform.GetLocalMatrix() : transform.GetLocalMatrix();
    }
    static engine::Quaternion RotationByHand(const Transform& transform) {
        const Transform* parent = transform.GetParent();
        return parent ? RotationByHand(*parent) * transform.GetLocalRotation() : transform.GetLocalRotation();
    }
    // Multiplies scales component by component and ignores rotation between levels: a root of (3,
    // 1, 1), an arm of one and a hand of (2, 2, 1) give (6, 2, 1).
    static engine::Vector3 ScaleByHand(const Transform& transform) {
        const Transform* parent = transform.GetParent();
        return parent ? ScaleByHand(*parent) * transform.GetLocalScale() : transform.GetLocalScale();
    }
    void ExpectAllUpToDate(const std::string& after) {
        for (GameObject* object : {&root, &arm, &hand, &other}) {
            // Fetched anew on each call, since one of the changes puts a RectTransform in place of
            // the arm's transform.
            const Transform& transform = object->GetTransform();
            EXPECT_EQ(transform.GetLocalToWorldMatrix(), ByHand(transform)) << object->GetName() << " after " << after;
            EXPECT_EQ(transform.GetWorldToLocalMatrix(), glm::inverse(ByHand(transform))) << object->GetName() << " after " << after;
            EXPECT_EQ(transform.GetRotation(), RotationByHand(transform)) << object->GetName() << " after " << after;
            EXPECT_EQ(transform.GetLossyScale(), ScaleByHand(transform)) << object->GetName() << " after " << after;
        }
    }

    // Must stay above the references: members are initialised in declaration order, and the
    // objects are created in a running engine, each parent before its child.
    testing_support::BareRuntime engine;
    GameObject& root;
    GameObject& arm;
    GameObject& hand;
    GameObject& other;
};

// The changes add up: each one works on the tree the previous ones left, so their order is part of
// the test. The last puts the root under the other object, and a change there then has to reach
// the whole chain below.
TEST_F(WorldMatrixTest, FollowsEveryChangeOfAPlacementOrOfTheTree) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the root moved", [&] { root.GetTransform().SetLocalPosition({4, 0, 0}); }},
        {"the middle turned", [&] { arm.GetTransform().SetLocalRotation(engine::QuaternionFromEuler({0, 0, 90})); }},
        {"the middle turned by Rotate", [&] { arm.GetTransform().Rotate({0, 0, 15}); }},
        {"the root scaled", [&] { root.GetTransform().SetLocalScale({3, 1, 1}); }},
        {"the leaf moved in the world", [&] { hand.GetTransform().SetPosition({7, 7, 0}); }},
        {"the leaf turned in the world", [&] { hand.GetTransform().SetRotation(engine::QuaternionFromEuler({0, 0, -45})); }},
        {"the middle moved by Translate", [&] { arm.GetTransform().Translate({0, 1, 0}); }},
        {"the middle reparented, keeping its world", [&] { arm.GetTransform().SetParent(&other.GetTransform()); }},
        {"the middle reparented, keeping its local", [&] { arm.GetTransform().SetParent(&root.GetTransform(), false); }},
        {"the new parent moved", [&] { other.GetTransform().SetLocalPosition({0, -3, 0}); }},
        {"a rect in place of the middle's transform", [&] { arm.AddComponent<engine::RectTransform>(); }},
        {"the root made a child", [&] { root.GetTransform().SetParent(&other.GetTransform(), false); }},
    };
    for (const auto& [name, change] : changes) {
        ExpectAllUpToDate("the matrices were read");  // so that a stale one would be kept
        change();
        ExpectAllUpToDate(name);
    }
}

}  // namespace
