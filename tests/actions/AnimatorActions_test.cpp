/*
 * Checks the animator and particle actions by sending events to state machines in the scene
 * "Animation" and observing the objects they act on. Playback is read from an object's x position,
 * which the main clip moves from 0 to 2 in about one second, and from the ticks its clip events
 * add. Many expectations directly follow `SendEvent` without a step between them, because the
 * actions have to take effect within that call. The last tests run the same actions on objects
 * that lack the needed component.
 */
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

using actions_test::TickCounter;
using engine::Animator;

namespace {

// The constructor opens the scene anew for every test, so animators, machines and tick counts
// start fresh.
class AnimatorActionsTest : public actions_test::SceneTest {
protected:
    AnimatorActionsTest() { Open("Animation"); }

    float X(std::string_view object) const { return Object(object).GetTransform().GetLocalPosition().x; }
    Animator& AnimatorOf(std::string_view object) const { return *Object(object).GetComponent<Animator>(); }
    int Ticks(std::string_view object) const { return Object(object).GetComponent<TickCounter>()->ticks; }
};

TEST_F(AnimatorActionsTest, PlayEnablesADisabledAnimatorAndPlaysTheStateWithItsEvents) {
    harness->StepSeconds(0.5f);
    EXPECT_EQ(X("Player"), 0.0f) << "a disabled animator does not move its object";
    ASSERT_FALSE(AnimatorOf("Player").IsEnabled());

    Machine("Player").SendEvent("Play");
    EXPECT_TRUE(AnimatorOf("Player").IsEnabled());
    EXPECT_TRUE(Machine("Player").GetActiveState()->AllActionsFinished()) << "finishes at once without everyFrame";
    harness->StepSeconds(0.5f);
    EXPECT_NEAR(X("Player"), 1.0f, 0.05f);
    // Brings the total to 1.1 seconds, past the end of the clip, so x rests at exactly 2 and both
    // clip events have fired.
    harness->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(X("Player"), 2.0f);
    EXPECT_EQ(Ticks("Player"), 2);
}

TEST_F(AnimatorActionsTest, PlayStartsAtTheNormalizedTimeAndWithoutOneGoesOnWithTheStatePlaying) {
    Machine("Player").SendEvent("PlayMiddle");
    harness->Step();
    const float middle = X("Player");
    EXPECT_NEAR(middle, 1.0f, 0.05f) << "half of the clip";

    Machine("Player").SendEvent("Play");  // same state, no time: it goes on
    // One step is enough to tell the outcomes apart: a restart would put x back near 0, while
    // going on moves it just beyond the middle.
    harness->Step();
    EXPECT_GT(X("Player"), middle);

    Machine("Player").SendEvent("PlayRest");  // a named target, another state
    harness->Step();
    EXPECT_FLOAT_EQ(X("Player"), -1.0f);
}

TEST_F(AnimatorActionsTest, EveryFramePlaysAgainWithTheSameValuesUntilTheStateIsLeft) {
    Machine("Player").SendEvent("Keep");
    // Half a second of free playback from a quarter would reach about 1.5; replaying holds x near
    // 0.5, a quarter of the way to 2.
    harness->StepSeconds(0.5f);
    // Replayed from a quarter every frame, so only one frame's advance shows.
    EXPECT_NEAR(X("Player"), 0.5f, 0.05f);
    EXPECT_FALSE(Machine("Player").GetActiveState()->AllActionsFinished());

    Machine("Player").SendEvent("Idle");
    // From 0.5, another quarter second at two units per second leads to about 1.
    harness->StepSeconds(0.25f);
    EXPECT_NEAR(X("Player"), 1.0f, 0.05f) << "left alone, the state plays on";
}

TEST_F(AnimatorActionsTest, StopAtHalfShowsTheMiddlePoseAtOnceAndTheAnimatorStaysDisabled) {
    Machine("Player").SendEvent("Play");
    harness->StepSeconds(0.2f);
    // After 0.2 seconds x is about 0.4, still before the event at the quarter (x = 0.5). Without
    // this the tick count below could include an event fired by normal playback.
    ASSERT_LT(X("Player"), 0.5f);

    Machine("Player").SendEvent("Stop");
    EXPECT_FLOAT_EQ(X("Player"), 1.0f) << "the pose is applied in the same step";
    EXPECT_FALSE(AnimatorOf("Player").IsEnabled());
    // Time goes on after the stop to show that the pose is held and nothing enables the animator
    // again.
    harness->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X("Player"), 1.0f);
    EXPECT_FALSE(AnimatorOf("Player").IsEnabled());
    EXPECT_EQ(Ticks("Player"), 0) << "jumping over the quarter fires no event";
}

TEST_F(AnimatorActionsTest, StopStartShowsTheFirstFrameOfTheState) {
    Machine("Player").SendEvent("Play");
    harness->StepSeconds(0.5f);
    // The state must be well under way first, or a return to 0 could not be told from never having
    // moved.
    ASSERT_GT(X("Player"), 0.5f);

    Machine("Player").SendEvent("StopStart");
    EXPECT_FLOAT_EQ(X("Player"), 0.0f);
    harness->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(X("Player"), 0.0f);
    EXPECT_FALSE(AnimatorOf("Player").IsEnabled());
}

TEST_F(AnimatorActionsTest, AnimatorEndJumpsToTheEndOfTheFirstClipWithoutFiringItsEvents) {
    ASSERT_TRUE(AnimatorOf("Ender").IsEnabled());
    ASSERT_LT(X("Ender"), 0.1f);
    // The clip is fetched before the event, because its event list is inspected again afterwards.
    // Starting with two events makes the later empty list meaningful.
    engine::AnimationClip* slide = AnimatorOf("Ender").GetClips().front();
    ASSERT_EQ(slide->GetEvents().size(), 2u);

    Machine("Ender").SendEvent("End");
    EXPECT_FLOAT_EQ(X("Ender"), 2.0f);
    EXPECT_FALSE(AnimatorOf("Ender").IsEnabled());
    EXPECT_EQ(Ticks("Ender"), 0);
    EXPECT_TRUE(slide->GetEvents().empty()) << "the clip stays without events";
    // Covers the following frames too: an event fired late would show in the tick count.
    harness->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X("Ender"), 2.0f);
    EXPECT_EQ(Ticks("Ender"), 0);
}

TEST_F(AnimatorActionsTest, ParticleControlPlaysAndStopsTheOwnParticleSystem) {
    auto& particles = *Object("Emitter").GetComponent<engine::ParticleSystem>();
    harness->StepSeconds(0.2f);
    ASSERT_FALSE(particles.IsPlaying());
    ASSERT_EQ(particles.GetParticleCount(), 0u);

    Machine("Emitter").SendEvent("Play");
    EXPECT_TRUE(particles.IsPlaying());
    harness->StepSeconds(0.5f);
    // Taken before `Stop`, with no step in between, so it is the exact number alive when emission
    // ends.
    const std::size_t emitted = particles.GetParticleCount();
    EXPECT_GT(emitted, 10u);

    Machine("Emitter").SendEvent("Stop");
    EXPECT_FALSE(particles.IsEmitting());
    harness->StepSeconds(0.5f);
    // Equality also needs every living particle to last through this half second, so shortening
    // their lifetime in the fixture would break it.
    EXPECT_EQ(particles.GetParticleCount(), emitted) << "no new particles; the living ones fly on";

    Machine("Emitter").SendEvent("Play");
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(AnimatorActionsTest, ParticleControlForgetsADestroyedParticleSystem) {
    Machine("Emitter").SendEvent("Play");  // looks the system up and keeps it
    engine::Object::Destroy(Object("Emitter").GetComponent<engine::ParticleSystem>());
    // The step completes the destruction, so the next event meets an object whose system is really
    // gone.
    harness->Step();
    harness->Logs().Expect("has no ParticleSystem");
    Machine("Emitter").SendEvent("Stop");
    EXPECT_EQ(harness->Logs().Count("QParticleCtrl in state 'Stop' of state machine 'FSM' on 'Emitter': the object has no ParticleSystem"), 1);
}

// One event for the object `Plain`, which has neither an animator nor a particle system. The
// event's name doubles as the name of the state it leads to, and the test compares the two.
struct MissingCase {
    const char* event;
    const char* warning;  // nullptr: the action leaves the object alone without a word
};

// GoogleTest finds this by argument-dependent lookup and prints the event's name in place of the
// struct's raw bytes.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.event; }

class AnimatorActionsMissing : public AnimatorActionsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AnimatorActionsMissing, AreAWarningAndTheActionStillFinishes) {
    const MissingCase& c = GetParam();
    if (c.warning) harness->Logs().Expect(c.warning);
    Machine("Plain").SendEvent(c.event);
    EXPECT_EQ(Machine("Plain").GetActiveStateName(), c.event);
    EXPECT_TRUE(Machine("Plain").GetActiveState()->AllActionsFinished());
    if (c.warning) {
        EXPECT_EQ(harness->Logs().Count(c.warning), 1);
    } else {
        // A silent case has to leave the log empty altogether, not merely lack one particular
        // text.
        EXPECT_TRUE(harness->Logs().Diagnostics().empty());
    }
}

// The generator turns the event into the test's suffix, such as
// `Targets/AnimatorActionsMissing.AreAWarningAndTheActionStillFinishes/Play`. Events must
// therefore be unique and consist of characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Targets, AnimatorActionsMissing,
    ::testing::Values(MissingCase{"Play", "LMAnimatorPlay in state 'Play' of state machine 'FSM' on 'Plain': 'Plain' has no Animator to play 'Slide' on"},
                      MissingCase{"Stop", "LMAnimatorStop in state 'Stop' of state machine 'FSM' on 'Plain': 'Plain' has no Animator to stop"},
                      MissingCase{"Particles", "QParticleCtrl in state 'Particles' of state machine 'FSM' on 'Plain': the object has no ParticleSystem"},
                      MissingCase{"End", nullptr}),
    [](const ::testing::TestParamInfo<MissingCase>& param) { return std::string(param.param.event); });

}  // namespace
