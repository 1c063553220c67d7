/*
 * Plays touches on the "Bag" scene and checks which of two drags a press on a bag slot becomes: a
 * scroll of the list behind it, or an item drag run by the DragManager. The shared fixture owns
 * the harness and the log that the scene's components write to. Its helpers step one frame after
 * each touch, and the tests read the list, the slot and the log after that.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "InputTestTypes.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "input/DragManager.h"
#include "input/MSDragComponent.h"

using engine::GameObject;
using engine::Vector2;
using Nimbo::DragManager;
using Nimbo::MSDragComponent;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kSlot0 = "Canvas/Bag/Content/Slot0";
constexpr const char* kSlot1 = "Canvas/Bag/Content/Slot1";

class BagSlotTest : public ::testing::Test {
protected:
    // One frame first, so that the canvas is laid out for the screen.
    BagSlotTest() : harness(input_test::FixtureOptions("Bag")) { harness.Step(); }

    engine::ScrollRect& List() { return *harness.Find("Canvas/Bag")->GetComponent<engine::ScrollRect>(); }
    Vector2 ContentPosition() { return List().GetContent()->GetAnchoredPosition(); }
    MSDragComponent& Slot(const char* path) { return *harness.Find(path)->GetComponent<MSDragComponent>(); }
    // Presses at `from` and moves 10 pixels by `start`, where the engine's drag begins.
    Vector2 BeginDrag(Vector2 from, Vector2 start) {
        // The press and the move get a frame each. Later distances are measured from the returned
        // point: a press at x 170 begins its drag at 180, and Slot0's item drag is due at 235.
        harness.TouchDown(from);
        harness.Step();
        harness.TouchMove(from + start);
        harness.Step();
        return from + start;
    }
    void MoveTo(Vector2 p) {
        harness.TouchMove(p);
        harness.Step();
    }
    void Release(Vector2 p) {
        harness.TouchUp(p);
        harness.Step();
    }
    Lines Drags() const { return log.Matching("Drag"); }

    // The order of these members matters: the log exists before the scope points the components at
    // it, and the harness comes last, so it is destroyed first and its scene can still write to
    // the log while it shuts down.
    testing_support::CallLog log;
    input_test::LogScope scope{log};
    testing_support::Harness harness;
};

struct ThresholdCase {
    float sideways;  // pixels past the point where the engine's drag began
    bool startsItemDrag;
};
void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << c.sideways << " px sideways"; }

class ThresholdTest : public BagSlotTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, ASidewaysMoveOfTheThresholdStartsTheItemDrag) {
    // The first 10 pixels go the same way as the rest, so the case -54 ends 64 pixels left of the
    // press, yet counts as 54.
    const float direction = GetParam().sideways < 0 ? -1.0f : 1.0f;
    const Vector2 began = BeginDrag(harness.ScreenPointOf(kSlot0), {10 * direction, 0});
    // Set as soon as the engine's drag begins, so it does not tell whether an item drag runs.
    EXPECT_TRUE(Slot(kSlot0).isDraging);
    EXPECT_TRUE(List().IsDragging()) << "the begin-drag went through to the list";

    MoveTo(began + Vector2(GetParam().sideways, 0));
    EXPECT_EQ(DragManager::SP().IsDragging(), GetParam().startsItemDrag);
    EXPECT_EQ(harness.Find("Canvas/DragLayer/Slot0Entry") != nullptr, GetParam().startsItemDrag);
    EXPECT_EQ(List().IsDragging(), !GetParam().startsItemDrag) << "the list ends its drag when the item drag starts";
    EXPECT_EQ(log.Matching("StartDrag").size(), GetParam().startsItemDrag ? 1u : 0u);

    if (GetParam().startsItemDrag) {
        // No more drag events reach the slot for this press: the item drag starts once.
        MoveTo(began + Vector2(GetParam().sideways * 2, 0));
        EXPECT_EQ(log.Matching("StartDrag").size(), 1u);
        EXPECT_TRUE(Slot(kSlot0).isDraging) << "no end-drag reaches the slot either";
    } else {
        Release(began + Vector2(GetParam().sideways, 0));
        EXPECT_FALSE(Slot(kSlot0).isDraging);
        EXPECT_FALSE(List().IsDragging());
    }
}

// Both sides of the limit in both directions: 54 leaves the drag with the list and 55 already
// starts the item drag, whatever the sign.
INSTANTIATE_TEST_SUITE_P(Threshold55, ThresholdTest,
                         ::testing::Values(ThresholdCase{54, false}, ThresholdCase{55, true}, ThresholdCase{-54, false},
                                           ThresholdCase{-55, true}));

TEST_F(BagSlotTest, AVerticalMoveScrollsTheListBehindTheSlot) {
    EXPECT_EQ(Slot(kSlot0).GetThreshold(), 55);
    const Vector2 began = BeginDrag(harness.ScreenPointOf(kSlot0), {0, -10});
    // 40 sideways stays under 55, and the 200 downwards do not count towards the threshold. The
    // content ends at -200, not -210, since the 10 pixels before the drag began are left out.
    MoveTo(began + Vector2(40, -100));
    MoveTo(began + Vector2(40, -200));
    EXPECT_FALSE(DragManager::SP().IsDragging());
    EXPECT_FLOAT_EQ(ContentPosition().y, -200) << "the content followed the pointer from where the drag began";
    EXPECT_FLOAT_EQ(ContentPosition().x, 0);

    Release(began + Vector2(40, -200));
    EXPECT_FALSE(Slot(kSlot0).isDraging);
    EXPECT_FALSE(List().IsDragging()) << "the end-drag went through to the list";
    EXPECT_EQ(log.Matching("StartDrag"), Lines{});
}

TEST_F(BagSlotTest, TheListHearsTheWholeDragItBeganEvenWhereThePointerLeavesIt) {
    const Vector2 began = BeginDrag(harness.ScreenPointOf(kSlot0), {0, -10});
    const Vector2 below{began.x + 20, 100};  // under the list (y 280 to 680), nothing there
    // The drag began at y 620, so the content moves by 100 - 620 = -520. Only 20 pixels go
    // sideways, too few for an item drag.
    MoveTo(below);
    EXPECT_FALSE(DragManager::SP().IsDragging());
    EXPECT_FLOAT_EQ(ContentPosition().y, below.y - began.y) << "the list followed the pointer off it";
    Release(below);
    EXPECT_FALSE(List().IsDragging()) << "and heard the drag end there";
}

TEST_F(BagSlotTest, ASlotThatMayNotDragNeverStartsOneHoweverFar) {
    Slot(kSlot1).IsCanDrag = false;
    const Vector2 began = BeginDrag(harness.ScreenPointOf(kSlot1), {-10, 0});
    // Both moves pass this slot's threshold of 30, so only IsCanDrag holds the item drag back, and
    // the list keeps the drag.
    MoveTo(began + Vector2(-40, 0));
    MoveTo(began + Vector2(-80, 0));
    EXPECT_FALSE(DragManager::SP().IsDragging());
    EXPECT_TRUE(List().IsDragging());
    Release(began + Vector2(-80, 0));
    EXPECT_EQ(log.Matching("StartDrag"), Lines{});

    // The same slot, allowed, starts at its own threshold of 30.
    harness.Step();
    Slot(kSlot1).IsCanDrag = true;
    const Vector2 again = BeginDrag(harness.ScreenPointOf(kSlot1), {-10, 0});
    MoveTo(again + Vector2(-29, 0));
    EXPECT_FALSE(DragManager::SP().IsDragging());
    MoveTo(again + Vector2(-30, 0));
    EXPECT_TRUE(DragManager::SP().IsDragging());
}

TEST_F(BagSlotTest, TheItemEntryFollowsThePointerOnTheCanvasAndDropsOnAUiTarget) {
    const Vector2 began = BeginDrag(harness.ScreenPointOf(kSlot0), {10, 0});
    // The 60 pixels pass the threshold of 55, so this one move already makes the entry. Its
    // position is relative to the layer's pivot: 240 - 270 = -30 and 630 - 480 = 150.
    MoveTo(began + Vector2(60, 0));  // (240, 630)
    GameObject* entryObject = harness.Find("Canvas/DragLayer/Slot0Entry");
    ASSERT_NE(entryObject, nullptr);
    auto* entry = entryObject->GetComponent<input_test::RecordingUIEntry>();
    ASSERT_NE(entry, nullptr);
    // DragLayer covers the screen with its pivot at the centre (270, 480).
    EXPECT_NEAR(entry->GetPos().x, -30, 0.01);
    EXPECT_NEAR(entry->GetPos().y, 150, 0.01);

    const Vector2 drop = harness.ScreenPointOf("Canvas/Drop");
    MoveTo(drop);
    EXPECT_NEAR(entry->GetPos().x, 150, 0.01);
    EXPECT_NEAR(entry->GetPos().y, 0, 0.01);
    EXPECT_NEAR(entryObject->GetTransform().GetLocalPosition().x, 150, 0.01);
    // The target judges first, then takes the drop, and the entry hears OnDrop(true) last. That
    // call destroys the entry's object, so it can no longer be found below.
    Release(drop);
    // The pointer-up comes from the event system, the drop later in the frame from the manager.
    EXPECT_EQ(log.Lines(), (Lines{"Slot0.Down", "Slot0.StartDrag", "Slot0Entry.BeginDrag(Slot0)", "Slot0.Up", "Drop.Judge",
                                  "Drop.OnDrop", "Slot0Entry.OnDrop(true)"}));
    EXPECT_FALSE(DragManager::SP().IsDragging());
    EXPECT_EQ(harness.Find("Canvas/DragLayer/Slot0Entry"), nullptr);
    EXPECT_TRUE(Slot(kSlot0).isDraging) << "left for the slot's click handler to clear";
}

TEST_F(BagSlotTest, TheClickEndingADragIsSwallowedAndTheNextTapIsTaken) {
    // A drag along the list ends over the slot: the click that ends it is swallowed.
    const Vector2 began = BeginDrag(harness.ScreenPointOf(kSlot0), {0, -10});
    // This point is 10 pixels below the press and still on the slot, so a click follows.
    // SlotTapLog finds isDraging still set, clears it and swallows the click.
    Release(began);
    EXPECT_EQ(log.Matching("Tap"), Lines{"Slot0.TapSwallowed"});
    log.Clear();

    // An item drag takes the press away from the slot: no click ends it, and the next tap
    // on the slot is still a tap.
    const Vector2 again = BeginDrag(harness.ScreenPointOf(kSlot0), {10, 0});
    MoveTo(again + Vector2(60, 0));
    ASSERT_TRUE(DragManager::SP().IsDragging());
    Release(harness.ScreenPointOf("Canvas/Drop"));
    EXPECT_EQ(log.Matching("Tap"), Lines{});
    harness.Step();
    // The item drag left isDraging set, so a plain "Tapped" here shows that the flag is cleared
    // again before this click is handled.
    harness.Tap(harness.ScreenPointOf(kSlot0));
    EXPECT_EQ(log.Matching("Tap"), Lines{"Slot0.Tapped"});
}

}  // namespace
