/*
 * Drives the drag manager with simulated fingers and a mouse on the Pointer scene, and checks who
 * judges a drop and how the entry learns that its drag is over. StartDrag hands the manager a
 * record with an entry; while the finger is held a per-frame loop moves the entry, and on release
 * the object under the finger is asked first and the entry told the verdict last. LogScope points
 * the fixture's components at the test's log, so the calls can be compared line by line in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "InputTestTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "framework/NBDirector.h"
#include "input/DragComponent.h"
#include "input/DragManager.h"
#include "input/NBInputModule.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using input_test::RecordingEntry;
using Nimbo::DragDataInfo;
using Nimbo::DragManager;
using Lines = std::vector<std::string>;

namespace {

// Nothing lies under this point of the Pointer scene.
constexpr Vector2 kEmpty{500, 100};

class DragTest : public ::testing::Test {
protected:
    DragTest() : harness(input_test::FixtureOptions("Pointer")) {}

    // Starts a drag whose entry is a new object of that name.
    Ref<RecordingEntry> StartDrag(const std::string& name = "Entry") {
        GameObject& object = GameObject::Create(name);
        RecordingEntry& made = object.AddComponent<RecordingEntry>();
        auto info = std::make_shared<DragDataInfo>();
        info->DragEntry = &made;
        DragManager::SP().StartDrag(info);
        // Converts to a Ref, which reads false once the entry has destroyed its object; a plain
        // pointer would dangle after the drop.
        return &made;
    }
    // Finger 0 down on empty space, a drag started, moved to `to` and lifted there.
    void DragTo(Vector2 to) {
        // The press lands on empty space so that no scene object takes it, and press, move and
        // release each get a frame, as the drag loop runs once per frame.
        harness.TouchDown(kEmpty);
        harness.Step();
        entry = StartDrag();
        harness.TouchMove(to);
        harness.Step();
        harness.TouchUp(to);
        harness.Step();
    }
    Nimbo::NBInputModule& Module() { return *dynamic_cast<Nimbo::NBInputModule*>(Nimbo::NBDirector::SP()->NBInputModule()); }

    // The log and its scope come before the harness, so the scene's components can log from the
    // first frame and the log is still there while the harness is torn down.
    testing_support::CallLog log;
    input_test::LogScope scope{log};
    testing_support::Harness harness;
    Ref<RecordingEntry> entry;
};

struct DropCase {
    const char* releasedOver;  // an object path, or "" for empty space
    Lines calls;
};
void PrintTo(const DropCase& c, std::ostream* out) { *out << "released over '" << c.releasedOver << "'"; }

class DropSearchTest : public DragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropSearchTest, TheObjectUnderTheLiftedFingerJudgesTheDrop) {
    const std::string over = GetParam().releasedOver;
    DragTo(over.empty() ? kEmpty : harness.ScreenPointOf(over));
    EXPECT_EQ(log.Lines(), GetParam().calls);
    EXPECT_FALSE(DragManager::SP().IsDragging()) << "idle in the frame of the release";
    EXPECT_FALSE(entry) << "the entry removed itself";
}

// Target shows the full order: the judge is asked, the target gets the drop, and the entry hears
// true last. Refuser answers false, so its own OnDrop is not called and the entry is told false.
INSTANTIATE_TEST_SUITE_P(
    Releases, DropSearchTest,
    ::testing::Values(DropCase{"", {"Entry.OnDrop(false)"}},                                  // empty space
                      DropCase{"Wall", {"Entry.OnDrop(false)"}},                              // no drop component
                      DropCase{"Refuser", {"Refuser.Judge", "Entry.OnDrop(false)"}},          // the judge refuses
                      DropCase{"Target", {"Target.Judge", "Target.OnDrop", "Entry.OnDrop(true)"}},
                      DropCase{"Holder/Child", {"Entry.OnDrop(false)"}}));                    // parent not searched

TEST_F(DragTest, WithoutPointerDataForTheFingerNothingIsJudged) {
    Module().SetBan(true);  // the module makes no pointer data for the press
    // The target accepts a drop in the cases above, so the missing Judge line comes from the ban
    // alone.
    DragTo(harness.ScreenPointOf("Target"));
    EXPECT_EQ(log.Lines(), Lines{"Entry.OnDrop(false)"});
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(DragTest, ACancelledTouchEndsTheDragWithoutADrop) {
    harness.TouchDown(kEmpty);
    harness.Step();
    entry = StartDrag();
    const Vector2 target = harness.ScreenPointOf("Target");
    // Moved over an accepting target first, so that a cancel treated as a release would log Judge.
    harness.TouchMove(target);
    harness.Step();
    harness.TouchCancel(target);
    harness.Step();
    EXPECT_EQ(log.Lines(), Lines{"Entry.OnDrop(false)"}) << "a cancelled touch hits nothing, over a target or not";
    EXPECT_FALSE(DragManager::SP().IsDragging()) << "idle in the frame of the cancel";
    EXPECT_FALSE(entry);
}

TEST_F(DragTest, TheEntryFollowsTheHeldFingerEveryFrame) {
    harness.TouchDown(kEmpty);
    harness.Step();
    entry = StartDrag();
    harness.Step();
    for (int i = 1; i <= 3; ++i) {
        harness.TouchMove(kEmpty - Vector2(10.0f * static_cast<float>(i), 0));
        harness.Step();
    }
    ASSERT_TRUE(entry);
    // One move while the finger rests and three from the loop make 4; the last pointer is at 500 -
    // 3 * 10 = 470.
    EXPECT_EQ(entry->moves, 4);
    EXPECT_EQ(entry->lastPointer, engine::Vector3(470, 100, 0));
    EXPECT_EQ(entry->lastCamera, Nimbo::NBDirector::SP()->MainCamera());
    EXPECT_NE(entry->lastCamera, nullptr);

    harness.TouchUp(kEmpty);
    harness.Step();
    EXPECT_EQ(log.Lines(), Lines{"Entry.OnDrop(false)"});
}

TEST_F(DragTest, OnlyTheFirstFingersEndEndsTheDrag) {
    // The second finger below needs multi-touch, or its press and lift would prove nothing.
    engine::Input::SetMultiTouchEnabled(true);
    harness.TouchDown(kEmpty, 0);
    harness.Step();
    entry = StartDrag();
    harness.TouchDown({100, 900}, 1);
    harness.Step();
    harness.TouchUp({100, 900}, 1);
    harness.Step(2);
    EXPECT_TRUE(DragManager::SP().IsDragging());
    EXPECT_EQ(log.Lines(), Lines{});

    const Vector2 target = harness.ScreenPointOf("Target");
    harness.TouchMove(target, 0);
    harness.Step();
    harness.TouchUp(target, 0);
    harness.Step();
    EXPECT_EQ(log.Lines(), (Lines{"Target.Judge", "Target.OnDrop", "Entry.OnDrop(true)"}));
}

TEST_F(DragTest, ForceDestroyAbortsTheDragOnce) {
    harness.TouchDown(kEmpty);
    harness.Step();
    entry = StartDrag();
    harness.Step();
    DragManager::SP().ForceDestroy();
    EXPECT_FALSE(DragManager::SP().IsDragging());
    // The second call finds no drag, and the release over the target after it is judged by no one,
    // so the log keeps its one line.
    DragManager::SP().ForceDestroy();
    const Vector2 target = harness.ScreenPointOf("Target");
    harness.TouchMove(target);
    harness.Step();
    harness.TouchUp(target);
    harness.Step();
    EXPECT_EQ(log.Lines(), Lines{"Entry.ForceDestroy"});
    EXPECT_FALSE(entry);
}

TEST_F(DragTest, ANewDragReplacesTheActiveOneWithoutTellingIt) {
    harness.TouchDown(kEmpty);
    harness.Step();
    Ref<RecordingEntry> first = StartDrag("First");
    harness.Step();
    entry = StartDrag("Second");
    const Vector2 target = harness.ScreenPointOf("Target");
    harness.TouchMove(target);
    harness.Step();
    harness.TouchUp(target);
    harness.Step();
    EXPECT_EQ(log.Lines(), (Lines{"Target.Judge", "Target.OnDrop", "Second.OnDrop(true)"}));
    // The replaced entry gets no OnDrop or ForceDestroy, the two calls in which it would remove
    // itself, so its object is still alive. Its one move is from the step between the two starts.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->moves, 1) << "moved only while it was the active drag";
}

TEST_F(DragTest, ADragWhoseEntryWentAwayEndsWithoutCalls) {
    harness.TouchDown(kEmpty);
    harness.Step();
    entry = StartDrag();
    engine::Object::Destroy(&entry->GetGameObject());
    // This step carries out the destruction, and the next one lets the manager find its entry
    // gone.
    harness.Step();
    EXPECT_FALSE(entry);
    harness.Step();
    EXPECT_FALSE(DragManager::SP().IsDragging());
    harness.TouchUp(kEmpty);
    harness.Step();
    EXPECT_EQ(log.Lines(), Lines{});
}

TEST_F(DragTest, WithoutTouchTheMouseButtonMovesAndDropsTheEntry) {
    // With touch off, mouse button 0 stands in for the finger, from press to drop.
    harness.Backend().SetTouchDevice(false);
    harness.Backend().MouseMove(kEmpty);
    harness.Backend().MouseButton(0, true);
    harness.Step();
    entry = StartDrag();
    const Vector2 target = harness.ScreenPointOf("Target");
    harness.Backend().MouseMove(target);
    harness.Step();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->lastPointer, engine::Vector3(target, 0));
    harness.Backend().MouseButton(0, false);
    harness.Step();
    EXPECT_EQ(log.Lines(), (Lines{"Target.Judge", "Target.OnDrop", "Entry.OnDrop(true)"}));
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(DragTest, ADragComponentHandsItsSourcesRecordToTheManager) {
    GameObject& source = GameObject::Create("Source");
    source.AddComponent<input_test::TestDragSource>();
    auto& drag = source.AddComponent<Nimbo::DragComponent>();
    harness.Step();
    ASSERT_NE(drag.GetIDrag(), nullptr);
    drag.startDrag();
    ASSERT_TRUE(DragManager::SP().IsDragging());
    const DragDataInfo& info = *DragManager::SP().GetDragDataInfo();
    EXPECT_EQ(info.Data.As<GameObject>(), &source);
    ASSERT_TRUE(info.DragEntry);
    EXPECT_EQ(info.DragEntry->GetGameObject().GetName(), "SourceEntry");
    EXPECT_EQ(log.Lines(), (Lines{"Source.StartDrag", "SourceEntry.BeginDrag(Source)"}));

    // Back to idle, so the check after the declined start does not see the earlier drag. The UI
    // entry's ForceDestroy logs nothing.
    DragManager::SP().ForceDestroy();
    source.GetComponent<input_test::TestDragSource>()->m_Decline = true;
    drag.startDrag();
    EXPECT_FALSE(DragManager::SP().IsDragging()) << "a declining source starts nothing";

    GameObject& lone = GameObject::Create("Lone");
    auto& orphan = lone.AddComponent<Nimbo::DragComponent>();
    harness.Step();
    harness.Logs().Expect("'Lone' has no drag source");
    orphan.startDrag();
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(DragTest, TheLaunchRegistersTheLoopOnceAsAPerFrameEntry) {
    // The launch has already called Init once; if this call added a second loop, the single step
    // below would count 2 moves.
    DragManager::SP().Init();
    harness.TouchDown(kEmpty);
    harness.Step();
    entry = StartDrag();
    harness.Step();
    EXPECT_EQ(entry->moves, 1) << "one loop per frame after a second Init";
}

}  // namespace
