/*
 * Places a drag entry with MovePosition under three kinds of parent and checks where it lands: a
 * canvas drawn by a camera, a screen overlay and an object without a UI rectangle. Screen pixels
 * become a position relative to the parent, and where that cannot be done the entry stays put.
 */
#include <gtest/gtest.h>

#include "InputTestTypes.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "framework/NBDirector.h"
#include "input/UIDragEntry.h"

using engine::GameObject;

namespace {

class UIDragEntryTest : public ::testing::Test {
protected:
    UIDragEntryTest() : harness(input_test::FixtureOptions("Bag")) { harness.Step(); }

    // A UI entry under the given object.
    Nimbo::UIDragEntry& MakeEntry(GameObject& parent) {
        GameObject& object = GameObject::Create("Entry", &parent.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<Nimbo::UIDragEntry>();
    }
    engine::Camera* MainCamera() { return Nimbo::NBDirector::SP()->MainCamera(); }

    testing_support::Harness harness;
};

TEST_F(UIDragEntryTest, OnACameraCanvasTheEntryIsPlacedThroughTheGivenCamera) {
    Nimbo::UIDragEntry& entry = MakeEntry(*harness.Find("Canvas/DragLayer"));
    entry.MovePosition(MainCamera(), {100, 200, 0});
    // The origin is the middle of the screen, (270, 480): 100 - 270 = -170 and 200 - 480 = -280.
    EXPECT_NEAR(entry.GetPos().x, -170, 0.01);
    EXPECT_NEAR(entry.GetPos().y, -280, 0.01);
    EXPECT_NEAR(entry.GetTransform().GetLocalPosition().y, -280, 0.01);
    EXPECT_EQ(entry.GetTransform().GetLocalPosition().z, 0);
}

TEST_F(UIDragEntryTest, OnAScreenOverlayTheEntryIsPlacedInScreenPixels) {
    GameObject& overlay = GameObject::Create("Overlay");
    overlay.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = overlay.AddComponent<engine::Canvas>();
    // Laid out by hand, as no frame runs between creating the canvas and placing the entry on it.
    canvas.UpdateLayout();
    Nimbo::UIDragEntry& entry = MakeEntry(overlay);
    entry.MovePosition(MainCamera(), {100, 200, 0});
    EXPECT_NEAR(entry.GetPos().x, -170, 0.01);
    EXPECT_NEAR(entry.GetPos().y, -280, 0.01);
}

TEST_F(UIDragEntryTest, AnEntryOutsideAUiRectangleStaysWhereItIsWithOneDiagnostic) {
    GameObject& plain = GameObject::Create("Plain");
    GameObject& object = GameObject::Create("Entry", &plain.GetTransform());
    auto& entry = object.AddComponent<Nimbo::UIDragEntry>();
    harness.Logs().Expect("'Entry' is not parented to a UI rectangle");
    entry.MovePosition(MainCamera(), {100, 200, 0});
    // The second call asks for another point, so one diagnostic in all shows that repeated moves
    // do not repeat it.
    entry.MovePosition(MainCamera(), {120, 200, 0});
    EXPECT_EQ(harness.Logs().Count("is not parented to a UI rectangle"), 1);
    EXPECT_EQ(object.GetTransform().GetLocalPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
