/*
 * Checks the Sandbox's motion against the engine's clock: a looping clip, an endless tween, and a
 * door whose state machine drives an animation and a sound. Expected positions are computed from
 * the time actually reached, not from the seconds requested, because the first Step also moves the
 * clock.
 */
#include <gtest/gtest.h>

#include "SandboxTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/HeadlessAudioMixer.h"
#include "engine/sound/SoundModule.h"
#include "EscapeSystem.h"
#include "support/Harness.h"

namespace {

// The Sandbox's moving parts: the spinner's clip, the bouncer's tween and the door's
// machine with its animation and sound.
class SandboxMotionTest : public ::testing::Test {
protected:
    // The comma expression runs the registration while this member is initialised. It must stay
    // above harness, whose constructor loads a scene that uses these types.
    bool registered = (escape_player::RegisterSandboxTypes(), true);
    testing_support::Harness harness{{.content = testing_support::DemoContent(), .scene = "Sandbox", .install = escape_system::InstallEscapeSystem}};

    engine::Fsm& DoorFsm() { return engine::FsmComponent::Find(*harness.Find("Door"), "DoorFsm")->GetFsm(); }
    engine::Transform& Leaf() { return harness.Find("Door/Leaf")->GetTransform(); }
};

TEST_F(SandboxMotionTest, TheSpinnerTurnsAndTheBouncerBounces) {
    harness.Step();
    auto* spinner = harness.Find("Spinner")->GetComponent<engine::Animator>();
    EXPECT_TRUE(spinner->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_TRUE(spinner->GetCurrentAnimatorStateInfo(0).loop);
    harness.StepSeconds(0.5f);
    // One turn clockwise in 2 s, read back as 0..360 degrees.
    const double t = engine::Time::GetTime();
    // At t = 0.5 the clockwise turn is 90 degrees, read back as 360 - 90 = 270.
    EXPECT_NEAR(harness.Find("Spinner")->GetTransform().GetLocalEulerAngles().z, 360.0 - 180.0 * t, 0.5);
    // Bouncer: OutQuad from y 0.25 to 0.65 in 0.5 s, then back, for ever.
    harness.StepSeconds(0.25f);
    // Valid while the time is between 0.5 and 1.0. At t = 0.75 back is 0.25, the ratio is 0.5,
    // eased is 0.5 * 1.5 = 0.75, and y is 0.25 + 0.4 * 0.75 = 0.55.
    const double back = 0.5 - (engine::Time::GetTime() - 0.5);  // into the second, backward, loop
    const double eased = (back / 0.5) * (2 - back / 0.5);
    EXPECT_NEAR(harness.Find("Bouncer")->GetTransform().GetLocalPosition().y, 0.25 + 0.4 * eased, 1e-3);
    EXPECT_TRUE(harness.Logs().Diagnostics().empty());
}

TEST_F(SandboxMotionTest, TappingTheDoorOpensItWithAnimationAndSoundAndTappingAgainClosesIt) {
    harness.Step();
    EXPECT_EQ(DoorFsm().GetActiveStateName(), "Closed");
    auto& mixer = static_cast<engine::HeadlessAudioMixer&>(engine::SoundModule::Find()->GetMixer());
    ASSERT_EQ(mixer.GetPlaying().size(), 1u);
    EXPECT_EQ(mixer.GetPlaying()[0]->clip, "BG1") << "the launch's background music";
    // Taken after the music has started, so the difference at the end counts only the door's two
    // sounds, whether or not they are still playing.
    const std::size_t startedBefore = mixer.GetStartedCount();
    harness.TapObject("Door");
    EXPECT_EQ(DoorFsm().GetActiveStateName(), "Opening");
    EXPECT_TRUE(harness.Find("Door")->GetComponent<engine::AudioSource>()->IsPlaying());
    ASSERT_EQ(mixer.GetPlaying().size(), 2u);
    EXPECT_EQ(mixer.GetPlaying()[1]->clip, "DoorOpen");
    // 0.7 seconds is enough for the opening to end and the machine to move on by itself; the
    // second tap then finds the door Opened and closes it.
    harness.StepSeconds(0.7f);
    EXPECT_EQ(DoorFsm().GetActiveStateName(), "Opened");
    EXPECT_NEAR(Leaf().GetLocalScale().x, 0.6f, 1e-4f) << "swung open";
    EXPECT_NEAR(Leaf().GetLocalPosition().x, -0.302f, 1e-4f);
    harness.TapObject("Door");
    harness.StepSeconds(0.7f);
    EXPECT_EQ(DoorFsm().GetActiveStateName(), "Closed");
    EXPECT_NEAR(Leaf().GetLocalScale().x, 4.375f, 1e-4f) << "shut again";
    EXPECT_EQ(mixer.GetStartedCount() - startedBefore, 2u) << "a creak each way";
}

}  // namespace
