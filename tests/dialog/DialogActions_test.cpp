/*
 * Checks the ways a scene can start a dialog: state machine actions, an object being enabled and
 * an event in an animation clip. Each test finds its object in the story fixture, triggers it and
 * reads the posted E_ShowDialog from an EventRecorder or looks at the panel. Two of the triggers
 * also react to E_DialogOver, so their tests tap the dialog through to its end and check what
 * resumes.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "StoryFixture.h"
#include "support/framework/EventRecorder.h"

using Qiro::QConst;
using testing_support::EventRecorder;
using testing_support::Harness;
using namespace story_test;

namespace {

// Taps the dialog shown through: typing, complete, next, for each of its lines.
void FinishDialog(Harness& harness) {
    // The limit turns a dialog that stays open into a failure instead of an endless loop. The
    // assertion after it returns from this helper alone, so the calling test carries on.
    for (int taps = 0; IsShown() && taps < 20; ++taps) TapDialog(harness);
    ASSERT_FALSE(IsShown());
}

// Gives -1 when no dialog was requested, and also when the first argument is not an int.
int ShownDialog(const EventRecorder& events) {
    const EventRecorder::Posted* posted = events.Last(QConst::E_ShowDialog);
    return posted ? posted->args.TryGet<int>(0).value_or(-1) : -1;
}

TEST(DialogActionsTest, QDialogStartsTheDialogWithoutWaitingForIt) {
    Harness harness(StoryOptions());
    harness.Step();
    EventRecorder events;
    engine::Fsm& talker = Machine(harness, "Talker");
    talker.SendEvent("Talk");
    EXPECT_EQ(ShownDialog(events), 3);
    EXPECT_TRUE(IsTyping());
    EXPECT_EQ(Line().GetText(), "Hello");
    // The line is still being typed, so finished actions prove that the state did not wait.
    EXPECT_TRUE(talker.GetActiveState()->AllActionsFinished());
}

struct WaitCase {
    const char* name;
    bool leaveFirst;     // the machine leaves the state before the dialog ends
    const char* endsIn;  // the machine's state once the dialog is over
};

class DialogEventTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(DialogEventTest, QDialogEventSendsItsEventOnlyWhileItsStateIsActive) {
    const WaitCase& c = GetParam();
    Harness harness(StoryOptions());
    harness.Step();
    engine::Fsm& talker = Machine(harness, "Talker");
    // Others may listen for the same event, so the test compares with this count instead of
    // expecting 0 or 1.
    const std::size_t listening = Nimbo::NBEventManager::SP().GetHandlerCount(QConst::E_DialogOver);
    talker.SendEvent("TalkAndWait");
    EXPECT_EQ(talker.GetActiveStateName(), "Waiting") << "it finishes at once but has no FINISHED transition";
    EXPECT_EQ(Nimbo::NBEventManager::SP().GetHandlerCount(QConst::E_DialogOver), listening + 1);
    // Leaving the state must remove the handler: the dialog still ends afterwards, and the machine
    // has to stay in Idle.
    if (c.leaveFirst) talker.SendEvent("Leave");
    FinishDialog(harness);
    EXPECT_EQ(talker.GetActiveStateName(), c.endsIn);
    EXPECT_EQ(Nimbo::NBEventManager::SP().GetHandlerCount(QConst::E_DialogOver), listening) << "its handler is gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogEventTest,
                         ::testing::Values(WaitCase{"TheDialogEndsInTheState", false, "Heard"},
                                           WaitCase{"TheStateIsLeftFirst", true, "Idle"}),
                         CaseName<WaitCase>);

TEST(DialogActionsTest, EnableShowDialogStartsItsDialogEachTimeItsObjectIsEnabled) {
    Harness harness(StoryOptions());
    harness.Step();
    EventRecorder events;
    std::vector<engine::GameObject*> roots;
    engine::SceneManager::GetActiveScene().GetRootGameObjects(roots);
    engine::GameObject* greeter = nullptr;
    // Goes through the scene's root list because the object starts inactive.
    for (engine::GameObject* root : roots) {
        if (root->GetName() == "Greeter") greeter = root;
    }
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(events.Count(QConst::E_ShowDialog), 0) << "inactive from the start";
    for (int enabled = 1; enabled <= 2; ++enabled) {
        greeter->SetActive(true);
        // The count rises within SetActive, before any frame. The second request comes while the
        // first dialog is still open.
        EXPECT_EQ(events.Count(QConst::E_ShowDialog), enabled);
        EXPECT_EQ(ShownDialog(events), 3);
        greeter->SetActive(false);
    }
}

TEST(DialogActionsTest, QAnimPauseDialogHoldsTheAnimationStillUntilTheDialogIsOver) {
    Harness harness(StoryOptions());
    harness.Step();
    EventRecorder events;
    engine::GameObject& pip = *harness.Find("Pip");
    auto& animator = *pip.GetComponent<engine::Animator>();
    animator.Play("Wake");
    // The event sits half way through the clip, where x is about 0.5; 0.55 s is just past it.
    harness.StepSeconds(0.55f);
    ASSERT_EQ(ShownDialog(events), 3) << "the clip's event half way";
    EXPECT_EQ(animator.GetSpeed(), 0);
    const float held = pip.GetTransform().GetLocalPosition().x;
    EXPECT_NEAR(held, 0.5f, 0.02f);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(pip.GetTransform().GetLocalPosition().x, held) << "still while the dialog runs";
    FinishDialog(harness);
    EXPECT_EQ(animator.GetSpeed(), 1);
    // About half of the clip is left, so 0.6 s reaches the end, where x is exactly 1.
    harness.StepSeconds(0.6f);
    EXPECT_EQ(pip.GetTransform().GetLocalPosition().x, 1.0f) << "played on to its end";
}

}  // namespace
