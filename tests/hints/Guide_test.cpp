/*
 * Tests the tutorial: a mask with a hole and a pointer that move from target to target, a guide
 * panel, a machine that waits for an item to be selected, and a swiping hand. The tests boot the
 * hints fixture, post events, step the harness and then read the saved step, the widgets and the
 * states of the room's machines. The saved step starts at -1 and rises by one with a push; the
 * push after the last target sets IsGuide, and later pushes change nothing. Restart tests run the
 * first game in an inner block, so that it has ended before the second opens the same data folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/widgets/RectTransform.h"
#include "framework/BagItemVo.h"
#include "engine/widgets/Text.h"
#include "framework/NBDirector.h"
#include "framework/QConst.h"
#include "game/GameFixture.h"
#include "hints/GuidePanelCtrl.h"
#include "hints/HintsFixture.h"
#include "hints/QGuideActions.h"
#include "hints/QGuideCtrl.h"
#include "hints/XGuideImage.h"

using Lumo::LMUIConfig;
using Qiro::QConst;
using Qiro::QGuideCtrl;
using namespace hints_test;

namespace {

// Dereferences the current instance, so it may be called only after Boot, and a reference taken
// from it must not be kept across a restart.
QGuideCtrl& Guide() { return *QGuideCtrl::Instance(); }
void Push() { Post(QConst::E_PushGuide); }
engine::GameObject& Mask() { return Guide().imgMask.Get()->GetGameObject(); }
engine::GameObject& Pointer() { return Guide().trans.Get()->GetGameObject(); }
// The index counts from zero like the saved step and is passed on unchecked, so callers use only
// steps the scene has a target for.
const engine::RectTransform* Target(int index) { return Guide().targetRect[static_cast<std::size_t>(index)].Get(); }
engine::Json SavedUserData(testing_support::Harness& h) {
    // Reads the file rather than Save(), so a match shows that the value was written. The result
    // is dereferenced unchecked: the file must exist by then.
    return *game_test::SaveFile(h.DataPath(), QConst::O_GameSaveDataPath, "com.qiro.hintsfixture");
}
// Measures in x and y only; a difference in z does not count.
float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(StepGuideTest, ThreePushesShowTheThreeTargetsAndTheFourthEndsTheGuide) {
    auto h = Boot("Three");
    EXPECT_FALSE(Mask().IsActiveSelf()) << "nothing shows before the first push";
    EXPECT_FALSE(Pointer().IsActiveSelf());
    EXPECT_EQ(Save().GuideStep(), -1);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Push();
        h->Step();
        EXPECT_EQ(Save().GuideStep(), step);
        EXPECT_TRUE(Mask().IsActiveInHierarchy());
        EXPECT_TRUE(Pointer().IsActiveInHierarchy());
        // Compares addresses: the mask must use the target's own rectangle, not merely one of
        // equal size.
        EXPECT_EQ(Guide().imgMask.Get()->Zone(), Target(step));
        EXPECT_LT(Distance(Pointer().GetTransform().GetPosition(), Target(step)->GetPosition()), 1e-4f);
        EXPECT_EQ(h->Find("Guide/Pointer/Line")->GetComponent<engine::Text>()->GetText(), "Step " + std::to_string(step));
        EXPECT_EQ(SavedUserData(*h).at("GuideStep"), step) << "written at once";
    }
    EXPECT_FALSE(Save().IsGuide());
    // The fourth push finds no target left: it raises the step from 2 to 3, sets IsGuide and
    // switches the guide object off. The fifth leaves the step at 3.
    Push();
    h->Step();
    EXPECT_TRUE(Save().IsGuide());
    EXPECT_FALSE(Guide().GetGameObject().IsActiveSelf()) << "the guide goes";
    EXPECT_EQ(SavedUserData(*h).at("IsGuide"), true);
    Push();
    EXPECT_EQ(Save().GuideStep(), 3) << "a push after the end is ignored";
}

TEST(StepGuideTest, OnlyATapInsideTheHoleReachesTheRoom) {
    auto h = Boot("Three");
    Push();
    h->Step();
    // TapObject shows the effect of a tap through the machine's state, while Drive().Tap reports
    // whether the object can be reached; the test wants both answers for the covered object.
    h->TapObject("Beside");
    h->Step(2);
    EXPECT_EQ(StateOf(*h, "Beside"), "Idle") << "the mask swallows a tap outside the hole";
    EXPECT_FALSE(h->Drive().Tap("Beside")) << "a player's finger finds it covered";
    ASSERT_TRUE(h->Drive().Tap("Below"));
    h->Step(2);
    EXPECT_EQ(StateOf(*h, "Below"), "Tapped") << "the hole lets the tap through";

    Push();
    h->Step();
    h->TapObject("Beside");
    h->Step(2);
    EXPECT_EQ(StateOf(*h, "Beside"), "Tapped") << "the hole moved on to the second target";
}

TEST(StepGuideTest, ARestartAtStepFiveShowsItAtOnceAndRestoresTheRightSideHalfASecondLater) {
    testing_support::TempFolder data("escape-hints");
    {
        auto h = Boot("Eight", data.Path());
        // Six pushes lead from -1 to step 5. They are posted without a step in between, so each
        // must be counted by itself.
        for (int push = 0; push < 6; ++push) Push();
        h->Step();
        ASSERT_EQ(Save().GuideStep(), 5);
        EXPECT_EQ(StateOf(*h, "Guide"), "Idle") << "pushes restore nothing";
    }
    auto h = Boot("Eight", data.Path());
    EXPECT_TRUE(Mask().IsActiveInHierarchy());
    EXPECT_EQ(Guide().imgMask.Get()->Zone(), Target(5));
    EXPECT_LT(Distance(Pointer().GetTransform().GetPosition(), Target(5)->GetPosition()), 1e-4f);
    // Boot has already run 12 steps, 0.2 s at 60 steps a second. This wait brings the time to 0.4
    // s, short of the 0.5 s, and the next one to 0.6 s, past it.
    h->StepSeconds(0.2f);
    EXPECT_EQ(StateOf(*h, "Guide"), "Idle") << "the restore waits 0.5 s";
    h->StepSeconds(0.2f);
    EXPECT_EQ(StateOf(*h, "Guide"), "S_OpenRightGZ");
}

TEST(StepGuideTest, TheRestoreOpensTheSideTheStepsBeforeHadOpened) {
    // A null state means there is nothing to restore. Steps 1 and 2 belong to the left side, 4 and
    // 7 to the right; -1, 0, 3 and 8 mark the places where neither is to be opened.
    const struct {
        int step;
        const char* state;
    } cases[] = {{-1, nullptr}, {0, nullptr}, {1, "S_OpenLeftGZ"}, {2, "S_OpenLeftGZ"}, {3, nullptr}, {4, "S_OpenRightGZ"},
                 {7, "S_OpenRightGZ"}, {8, nullptr}};
    for (const auto& c : cases) {
        const char* state = QGuideCtrl::RestoreState(c.step);
        // EXPECT_STREQ takes two null pointers as equal and null against a string as different, so
        // cases with and without a state share this check.
        EXPECT_STREQ(state, c.state) << "step " << c.step;
    }
}

TEST(StepGuideTest, AGuideAlreadyOverShowsNothingAfterARestart) {
    testing_support::TempFolder data("escape-hints");
    {
        auto h = Boot("Three", data.Path());
        // Three pushes for the three targets and a fourth to end the guide.
        for (int push = 0; push < 4; ++push) Push();
        h->Step();
        ASSERT_TRUE(Save().IsGuide());
    }
    auto h = Boot("Three", data.Path());
    EXPECT_FALSE(Mask().IsActiveSelf());
    EXPECT_FALSE(Pointer().IsActiveSelf());
    ASSERT_TRUE(h->Drive().Tap("Beside"));
    h->Step(2);
    EXPECT_EQ(StateOf(*h, "Beside"), "Tapped");
}

// A target the content lost (a broken reference) shows no mask for its step, so that the
// room still takes the step's tap and the guide goes on.
TEST(StepGuideTest, AStepWithoutItsTargetShowsNoMaskAndTheGuideGoesOn) {
    // The scene is changed in a copy, so the fixture shared with the other tests stays as it is.
    testing_support::TempFolder content("escape-hints");
    std::filesystem::copy(testing_support::FixtureContent("hints-basic"), content.Path(), std::filesystem::copy_options::recursive);
    std::ifstream file(content.Path() / "Scenes/Three.json");
    std::string scene((std::istreambuf_iterator<char>(file)), {});
    const std::string target = R"("object": "Guide/Targets/T1")";
    // Without this check a renamed target would pass npos to replace, which throws instead of
    // explaining what is wrong.
    ASSERT_NE(scene.find(target), std::string::npos);
    scene.replace(scene.find(target), target.size(), R"("object": "Guide/Targets/Lost")");
    content.Write("Scenes/Three.json", scene);

    auto h = Boot("Three", {}, engine::SystemLanguage::English, content.Path());
    h->Logs().Expect("Guide/Targets/Lost");
    h->Logs().Expect("step 1 has no target");
    Push();
    // From -1, two pushes lead to step 1, whose target is the lost one. The step is still saved;
    // only its mask and pointer are left out.
    Push();
    h->Step();
    EXPECT_EQ(Save().GuideStep(), 1);
    EXPECT_FALSE(Mask().IsActiveSelf());
    EXPECT_FALSE(Pointer().IsActiveSelf());
    ASSERT_TRUE(h->Drive().Tap("Beside")) << "nothing covers the room";
    Push();
    h->Step();
    EXPECT_TRUE(Mask().IsActiveSelf()) << "the next step shows its mask again";
    EXPECT_EQ(Guide().imgMask.Get()->Zone(), Target(2));
}

bool GuidePanelShown() {
    auto& panel = Controller<Qiro::GuidePanelCtrl>(LMUIConfig::GuidePanel);
    // The parent counts too, because an object without one can still be active in the hierarchy
    // while it hangs under no canvas.
    return panel.View() && panel.View()->GetGameObject().IsActiveInHierarchy() && panel.View()->GetGameObject().GetParentObject();
}

TEST(GuidePanelTest, TheGuideCheckShowsThePanelOnceAndEndsTheGuide) {
    testing_support::TempFolder data("escape-hints");
    {
        auto h = Boot("Three", data.Path());
        Push();
        h->Step();
        EXPECT_FALSE(GuidePanelShown());
        // Asserted so that something is known to handle the message; otherwise the later checks
        // for a hidden panel could pass because nobody listened.
        ASSERT_TRUE(h->Find("Level")->SendMessage("JudgeGuide"));
        h->Step();
        EXPECT_TRUE(GuidePanelShown());
        EXPECT_TRUE(Save().IsGuide());
        Push();
        // The one push before the panel had set step 0, and it stays there.
        EXPECT_EQ(Save().GuideStep(), 0) << "the step guide is over too";
        ASSERT_TRUE(h->Drive().Tap("NBUICanvas/GuidePanel/Close"));
        h->Step(2);
        EXPECT_FALSE(GuidePanelShown());
        h->Find("Level")->SendMessage("JudgeGuide");
        h->Step();
        EXPECT_FALSE(GuidePanelShown()) << "never shown twice";
    }
    auto h = Boot("Three", data.Path());
    h->Find("Level")->SendMessage("JudgeGuide");
    h->Step();
    EXPECT_FALSE(GuidePanelShown()) << "nor after entering the level again";
}

TEST(GuidePanelTest, TheEndOfTheGuideReachesTheRoomsScripts) {
    auto h = Boot("Three");
    Push();
    h->Step();
    // Posts the end directly instead of pushing through the remaining steps, while the mask of
    // step 0 is still up.
    Post(Qiro::QGuideOver::kGuideOver);
    h->Step();
    EXPECT_EQ(StateOf(*h, "Guide"), "S_GuidOver");
    EXPECT_FALSE(Mask().IsActiveSelf()) << "the room's over state took the mask away";
    ASSERT_TRUE(h->Drive().Tap("Beside"));
}

}  // namespace

namespace {

void Select(const Qiro::BagItemVo& item, bool selected) {
    // The event carries the item's address, not a copy, so the item has to stay alive while the
    // event is handled.
    Post(QConst::E_ShowDJFeature, {&item, selected});
}

TEST(GuideStepWatchTest, ASelectionPushesOnlyAtItsOwnStep) {
    auto h = Boot("Three");
    Qiro::BagItemVo key, other;
    key.ID = 11;
    other.ID = 12;
    Select(key, true);
    h->Step(2);
    EXPECT_EQ(Save().GuideStep(), -1) << "selected before its step: nothing";
    EXPECT_EQ(StateOf(*h, "Watcher"), "Waiting") << "and it waits for the next selection";

    Push();
    h->Step();
    // The watcher wants item 11 selected at step 0. Item 12 fails on the ID and the deselected 11
    // on the flag, so each condition is tried by itself.
    Select(other, true);
    Select(key, false);
    h->Step(2);
    EXPECT_EQ(Save().GuideStep(), 0) << "another item, or a deselection, pushes nothing";
    Select(key, true);
    h->Step(2);
    EXPECT_EQ(Save().GuideStep(), 1);
    EXPECT_EQ(StateOf(*h, "Watcher"), "Done");
}

TEST(GuideHandTest, TheHandSwipesFromTheTopToTheOriginAgainAndAgain) {
    auto h = Boot("Three");
    const engine::Transform& hand = h->Find("GuidePanel/Swipe")->GetTransform();
    // With a camera size of 6 this gives 500. It must be positive, since the tolerances below are
    // a hundredth of it and a negative one would fail every comparison.
    const float top = Nimbo::NBDirector::SP()->CameraSize() * 100.0f - 100.0f;
    ASSERT_GT(top, 0.0f);
    const float before = hand.GetPosition().y;
    // Both start far beyond the hand's range, so the first frame replaces them.
    float highest = -1e9f, lowest = 1e9f;
    // Sixty frames make one whole loop of 1 s, so the hand passes both ends and finishes where it
    // began. Frames may miss the exact ends, hence the tolerance of 1 percent.
    for (int frame = 0; frame < 60; ++frame) {
        h->Step();
        highest = std::max(highest, hand.GetPosition().y);
        lowest = std::min(lowest, hand.GetPosition().y);
        EXPECT_NEAR(hand.GetPosition().x, 0.0f, 1e-3f) << "straight down";
    }
    EXPECT_NEAR(highest, top, top * 0.01f) << "from the top";
    EXPECT_NEAR(lowest, 0.0f, top * 0.01f) << "to the world's origin";
    EXPECT_NEAR(hand.GetPosition().y, before, 1e-2f) << "a loop takes 1 s and starts from the top again";
}

}  // namespace
