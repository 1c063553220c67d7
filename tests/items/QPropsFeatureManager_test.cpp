/*
 * Checks the view that shows the selected bag item in front of the room: its name alone, or a
 * close-up with a mask. A test adds items by event, taps a cell to select or deselect one, and
 * reads the objects below the view's root. Names and zooms change with time, so the steps are
 * chosen to fall before or after such a change.
 */
#include <gtest/gtest.h>

#include "audio/LMAudioCtrl.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "framework/NBDirector.h"
#include "items/ItemsFixture.h"
#include "items/QPropsFeatureManager.h"

using items_test::Add;
using items_test::Bag;
using items_test::Machine;
using items_test::Object;
using items_test::Post;
using Qiro::QConst;

namespace {

class FeatureTest : public items_test::ItemsTest {
protected:
    FeatureTest() { Open(); }
    // The index is the cell's place, not the item's id: after Add(2) into an empty bag, item 2 is
    // in cell 0.
    void TapCell(std::size_t index) { harness->Tap(items_test::CellPoint(*harness, index)); }
    Qiro::QPropsFeatureManager& View() {
        return *dynamic_cast<Qiro::QPropsFeatureManager*>(Qiro::QCatPuzzleGame::Instance()->GetQPropsFeatureManager());
    }
    engine::GameObject& Root() { return Object(QConst::O_DJFeatureRootPath); }
    // A part of the view by its path below the root; nullptr when there is none.
    engine::GameObject* Part(std::string_view path) {
        engine::Transform* found = Root().GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // False for a part that was never made as well as for a hidden one.
    bool Shows(std::string_view path) {
        engine::GameObject* part = Part(path);
        return part && part->IsActiveInHierarchy();
    }
    std::string NameText() { return Part("NameCanvas")->GetComponentInChildren<engine::Text>(true)->GetText(); }
    int OrderOf(std::string_view path) { return Part(path)->GetComponent<engine::SpriteRenderer>()->GetSortingOrder(); }
};

TEST_F(FeatureTest, AnItemWithoutACloseUpShowsItsNameForTwoSecondsAndATapOutsideUIClosesIt) {
    Add(2);
    TapCell(0);
    EXPECT_TRUE(Shows("NameCanvas"));
    EXPECT_EQ(NameText(), "Hammer");
    EXPECT_FALSE(Shows("Mask")) << "no mask for a name";
    EXPECT_TRUE(View().IsChecking()) << "the tap on the cell, which is UI, did not close it";
    harness->StepSeconds(1.8f);
    EXPECT_TRUE(Shows("NameCanvas"));
    harness->StepSeconds(0.3f);
    EXPECT_FALSE(Shows("NameCanvas")) << "hidden 2 s later";
    EXPECT_EQ(Bag().SelectedItemId(), 2) << "the item stays selected";

    harness->Tap({120, 480});
    EXPECT_EQ(Bag().SelectedIndex(), -1) << "a tap in the room deselects it";
    EXPECT_FALSE(View().IsChecking());

    TapCell(0);
    harness->Tap({120, 480});
    EXPECT_FALSE(Shows("NameCanvas")) << "at once, before the 2 s";
    EXPECT_EQ(Bag().SelectedIndex(), -1);
}

TEST_F(FeatureTest, CloseUpsAreMadeOnceAndShownAgainInTheStateTheyWereLeftIn) {
    Add(1);
    Add(3);
    TapCell(0);
    ASSERT_TRUE(Shows("Features/Box"));
    EXPECT_TRUE(Shows("Mask"));
    EXPECT_TRUE(Shows("NameCanvas"));
    EXPECT_EQ(NameText(), "Key");
    EXPECT_TRUE(View().IsShowFeature());
    // The picture zooms in from a small size, so the lid is tapped only once it has grown.
    harness->StepSeconds(0.5f);
    harness->TapObject(items_test::PathOf(*Part("Features/Box/Picture/Lid")));
    EXPECT_EQ(engine::FsmComponent::Find(*Part("Features/Box/Picture/Lid"))->GetFsm().GetActiveStateName(), "Open");

    TapCell(1);
    EXPECT_FALSE(Shows("Features/Box")) << "the key's close-up hides";
    EXPECT_TRUE(Shows("Features/Note"));
    // The note brings up a dialog that takes every tap while it shows. If it were not read away,
    // the tap on cell 0 below would not reach the bag.
    ReadDialog();
    harness->StepSeconds(2.5f);
    EXPECT_TRUE(Shows("NameCanvas")) << "a close-up's name stays";

    TapCell(0);
    EXPECT_TRUE(Shows("Features/Box"));
    EXPECT_EQ(engine::FsmComponent::Find(*Part("Features/Box/Picture/Lid"))->GetFsm().GetActiveStateName(), "Open") << "as it was left";
    // Box was opened twice and Note once, yet there are two objects: closing a close-up hides it
    // and does not destroy it.
    EXPECT_EQ(Part("Features")->GetTransform().GetChildCount(), 2) << "each made once";

    harness->TapObject(items_test::PathOf(*Part("Mask")));
    EXPECT_EQ(Bag().SelectedIndex(), -1) << "a tap on the mask deselects";
    EXPECT_FALSE(Shows("Features/Box"));
    EXPECT_FALSE(Shows("Mask"));
}

TEST_F(FeatureTest, LoadingACloseUpRenumbersTheWholeViewInTreeOrder) {
    Add(1);
    Add(3);
    TapCell(0);
    // Numbers run depth first, and plain objects such as Features and Picture use none: the mask
    // has 0, the name canvas 1, and Box 2 and 3. Note continues with 4 to 6 once it is loaded, its
    // text mesh included.
    EXPECT_EQ(OrderOf("Mask"), 0);
    EXPECT_EQ(Part("NameCanvas")->GetComponent<engine::Canvas>()->GetSortingOrder(), 1);
    EXPECT_EQ(OrderOf("Features/Box/Backdrop"), 2);
    EXPECT_EQ(OrderOf("Features/Box/Picture/Lid"), 3);
    EXPECT_EQ(Part("Features/Box/Picture/Lid")->GetComponent<engine::SpriteRenderer>()->GetSortingLayerName(), QConst::O_SortingLayerName);
    // A deliberately wrong order, so that the 3 read below must come from a new numbering and not
    // be left from the first one.
    Part("Features/Box/Picture/Lid")->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(99);
    TapCell(1);
    EXPECT_EQ(OrderOf("Features/Box/Picture/Lid"), 3) << "the first close-up renumbered too";
    EXPECT_EQ(OrderOf("Features/Note/Backdrop"), 4);
    EXPECT_EQ(OrderOf("Features/Note/Paper"), 5);
    EXPECT_EQ(Part("Features/Note/Paper/Lamp")->GetComponent<engine::TextMesh>()->GetSortingOrder(), 6);
}

TEST_F(FeatureTest, TheZoomReplaysFromItsStartEachTimeWithItsSound) {
    Add(1);
    TapCell(0);
    // This reference stays good across the taps below because the close-up is hidden and shown
    // again, not made anew.
    engine::GameObject& picture = *Part("Features/Box/Picture");
    harness->StepSeconds(0.1f);
    EXPECT_LT(picture.GetTransform().GetLocalScale().x, 0.5f);
    harness->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(picture.GetTransform().GetLocalScale().x, 1);
    EXPECT_NEAR(Part("Features/Box/Backdrop")->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.7f, 1e-4);
    EXPECT_EQ(engine::FsmComponent::Find(*Part("Features/Box"), "Zoom")->GetFsm().GetActiveStateName(), "Shown");
    EXPECT_NE(Part("Features/Box")->GetComponent<Lumo::LMAudioCtrl>(), nullptr) << "the close-up sound";

    engine::FsmComponent::Find(*Part("Features/Box"), "Zoom")->SendEvent("ZoomOut");
    harness->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(picture.GetTransform().GetLocalScale().x, 0);
    EXPECT_FALSE(Part("Features/Box/Backdrop")->IsActiveSelf()) << "the backdrop goes with the zoom out";

    // The zoom out was sent straight to the machine, so the item is still selected: the first tap
    // deselects it and the second opens the close-up again.
    TapCell(0);
    TapCell(0);
    harness->StepSeconds(0.1f);
    EXPECT_LT(picture.GetTransform().GetLocalScale().x, 0.5f) << "from the start again";
    EXPECT_TRUE(Part("Features/Box/Backdrop")->IsActiveSelf());
}

TEST_F(FeatureTest, AnItemWhoseCloseUpIsMissingShowsItsNameAndTheViewStaysUsable) {
    Add(4);
    Add(1);
    harness->Logs().Expect("there is no template 'Prefabs/Feature/Missing'");
    harness->Logs().Expect("nothing found at 'Prefabs/Feature/Missing'");
    // An item whose close-up fails to load is shown like one that has none: name only, no mask,
    // hidden after two seconds.
    TapCell(0);
    EXPECT_TRUE(Shows("NameCanvas"));
    EXPECT_EQ(NameText(), "Lens");
    EXPECT_FALSE(Shows("Mask"));
    harness->StepSeconds(2.1f);
    EXPECT_FALSE(Shows("NameCanvas"));
    TapCell(1);
    EXPECT_TRUE(Shows("Features/Box")) << "the next close-up opens";
    // Selecting item 4 a second time adds no message, since the failed load is remembered and not
    // tried again.
    TapCell(0);
    EXPECT_EQ(harness->Logs().Count("there is no template 'Prefabs/Feature/Missing'"), 1) << "said once";
    EXPECT_EQ(harness->Logs().Count("nothing found at 'Prefabs/Feature/Missing'"), 1) << "and not looked for again";
    harness->Tap({120, 480});
    EXPECT_EQ(Bag().SelectedIndex(), -1);
}

TEST_F(FeatureTest, TheRoomHearsWhenACloseUpOpensAndClosesAndScriptsAskWhatTheBagHolds) {
    EXPECT_EQ(items_test::StateOf("Clock"), "Ticking");
    Add(1);
    TapCell(0);
    EXPECT_EQ(items_test::StateOf("Clock"), "S_DJEnable");
    TapCell(0);
    EXPECT_EQ(items_test::StateOf("Clock"), "S_DJDisable");

    Machine("Script").SendEvent("Check");
    EXPECT_EQ(items_test::StateOf("Script"), "Idle");
    // Item 1 was carried at the first check and left the script idle, so a bag that merely holds
    // something is not enough.
    Add(3);
    Machine("Script").SendEvent("Check");
    EXPECT_EQ(items_test::StateOf("Script"), "HasLetter");
}

TEST_F(FeatureTest, ANewGameRemovesEveryCloseUp) {
    Add(1);
    TapCell(0);
    // The reset comes while Box is still open, so the view has to end its check and hide the mask
    // as well as remove the object.
    Qiro::QCatPuzzleGame::Instance()->ResetProgress();
    harness->Step();
    EXPECT_EQ(Part("Features")->GetTransform().GetChildCount(), 0);
    EXPECT_FALSE(View().IsChecking());
    EXPECT_FALSE(Shows("Mask"));
}

TEST(FeatureStageTest, TheViewFollowsTheStageItIsOn) {
    testing_support::Harness harness(items_test::ItemsOptions("Stages"));
    harness.Step();
    // The 3 is a stage counted from one, which puts the view at (3 - 1) * 10 = 20.
    Post(Lumo::LMEvent::ChangeStage, {0, 3});
    harness.Step();
    EXPECT_FLOAT_EQ(Object(QConst::O_DJFeatureRootPath).GetTransform().GetLocalPosition().x, 20) << "two stage intervals of 10";
    // A single -1 goes one stage back, from 20 to 10. The position is read without a step in
    // between, because the view moves while the event is handled.
    Post(Lumo::LMEvent::ChangeStage, {-1});
    EXPECT_FLOAT_EQ(Object(QConst::O_DJFeatureRootPath).GetTransform().GetLocalPosition().x, 10);

    // Entering another level puts the view in front of that level's stage, not the stage
    // the last level was left on.
    ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene("Room"));
    harness.Step(2);
    EXPECT_FLOAT_EQ(Object(QConst::O_DJFeatureRootPath).GetTransform().GetLocalPosition().x, 0) << "a level of one stage";
}

}  // namespace
