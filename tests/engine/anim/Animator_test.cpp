/*
 * Drives an animator on a door with a leaf, using clips and a controller built in code. The
 * fixture's base layer holds Closed, a looping bob, and Open; the extra layer holds Blink and a
 * faster Open and starts with nothing playing. Tests advance time either through the engine, at
 * 0.1 s a step, or by calling Update with a chosen time. They then compare the pose, the state
 * info and the messages that a recorder on the door received, in order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/BareRuntime.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::MessageValue;
using Lines = std::vector<std::string>;

namespace {

// Records the messages its object receives: "name" or "name(argument)".
class EventRecorder : public engine::Component {
public:
    Lines received;
    // Called after the line is recorded, so a message still shows up in the list when its handler
    // changes the animator.
    std::function<void(std::string_view)> onMessage;
    bool ReceiveMessage(std::string_view message, const MessageValue& value) override {
        std::string line(message);
        // A message without an argument is recorded by its bare name; only strings and ints are
        // added in brackets.
        if (const auto* s = std::get_if<std::string>(&value)) line.append("(").append(*s).append(")");
        if (const auto* i = std::get_if<int>(&value)) line.append("(").append(std::to_string(*i)).append(")");
        received.push_back(line);
        if (onMessage) onMessage(message);
        return true;
    }
};

// MakeLinear sets the tangents so that the value changes evenly, which lets tests expect plain
// proportions such as half the value at half the time.
AnimationCurve Line(float t0, float v0, float t1, float v1) {
    AnimationCurve curve({{t0, v0}, {t1, v1}});
    curve.MakeLinear();
    return curve;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The module is built from the runtime, so the engine member must be declared before it:
    // members are initialised in the order of their declaration.
    AnimatorTest() : module(engine.Runtime()) {
        engine::RegisterAnimTypes();
        engine.Backend().SetFrameTime(0.1f);
        // Open: the door slides x 0 → 2 over 1 s, its leaf turns 0 → 90; events at 0, 0.5 and 1.
        open.SetName("DoorOpen");
        open.AddCurve("", "localPosition.x", Line(0, 0, 1, 2));
        open.AddCurve("Leaf", "localEulerAngles.z", Line(0, 0, 1, 90));
        open.AddEvent({0.0f, "OnOpenStart", {}});
        open.AddEvent({0.5f, "OnHalf", std::string("half")});
        open.AddEvent({1.0f, "onNBAnimateComplete", {}});
        // Measured after the curves and events are in place, since the length comes from them;
        // here it is 1 s.
        open.MeasureLength();
        // Idle: bobs y 0 → 1 → 0 over 2 s, looping, with an event at its start.
        idle.SetName("Idle");
        AnimationCurve bob({{0, 0}, {1, 1}, {2, 0}});
        bob.MakeLinear();
        idle.AddCurve("", "localPosition.y", bob);
        idle.AddEvent({0.0f, "OnLoop", {}});
        idle.MeasureLength();
        // Blink: the leaf hides at 0.5 s.
        blink.AddCurve("Leaf", "active", AnimationCurve({{0, 1, 0, engine::kInfiniteTangent}, {0.5f, 0, engine::kInfiniteTangent, 0}}));
        // The infinite tangents make the flag switch at 0.5 s instead of passing through values
        // between 1 and 0.
        blink.MeasureLength();

        auto& base = controller.AddLayer("Base");
        base.states.push_back({"Closed", &idle, 1, true});
        base.states.push_back({"Open", &open, 1, false});
        auto& extra = controller.AddLayer("Extra");
        extra.states.push_back({"Blink", &blink, 1, false});
        // The same clip as in the base layer at twice the speed. One name in two layers lets the
        // tests check which layer a search picks.
        extra.states.push_back({"Open", &open, 2, false});
        // -1 means no default state, so this layer stays empty until something is played on it.
        extra.defaultState = -1;

        door = &GameObject::Create("Door");
        leaf = &GameObject::Create("Leaf", &door->GetTransform());
        recorder = &door->AddComponent<EventRecorder>();
        animator = &door->AddComponent<Animator>();
        // The controller is handed over by address and its states point at the fixture's clips, so
        // a change to a clip within a test affects the animator directly.
        animator->SetController(&controller);
    }

    float X() const { return door->GetTransform().GetLocalPosition().x; }
    float LeafAngle() const { return leaf->GetTransform().GetLocalEulerAngles().z; }

    testing_support::BareRuntime engine;
    engine::AnimModule module;
    AnimationClip open, idle, blink;
    AnimatorController controller;
    GameObject* door = nullptr;
    GameObject* leaf = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysTheDefaultStateWhenItRuns) {
    // Five steps are 0.5 s, a quarter of the 2 s bob, where y is 0.5 on its way up to 1.
    engine.Step(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_NEAR(door->GetTransform().GetLocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(recorder->received, (Lines{"OnLoop"})) << "the event at 0 fires when the state starts";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "") << "a layer without default state plays nothing";
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeThenUpdateZeroFreezesThatPose) {
    animator->Play("Open", 0, 0.5f);
    animator->Update(0);
    EXPECT_NEAR(X(), 1.0f, 1e-5f);
    EXPECT_NEAR(LeafAngle(), 45.0f, 1e-3f);
    // The clip has events at 0 and 0.5, and neither is sent: jumping to a time does not count as
    // passing it.
    EXPECT_TRUE(recorder->received.empty()) << "a freeze sends no events";
    animator->SetEnabled(false);
    engine.Step(5);
    EXPECT_NEAR(X(), 1.0f, 1e-5f) << "a disabled animator keeps its pose";
    EXPECT_TRUE(recorder->received.empty());
}

TEST_F(AnimatorTest, LayerMinusOneFindsTheFirstLayerThatHasTheState) {
    // Without a layer argument the layers are searched in order. Blink is found in layer 1, and
    // 0.6 s is past its switch at 0.5 s, so the leaf is hidden.
    animator->Play("Blink");
    animator->Update(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Blink"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_FALSE(leaf->IsActiveSelf()) << "active flag curve";
    animator->Play("Open");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "Open is in both layers: the first wins";
    animator->Play("Open", 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Open"));
    engine.Logs().Expect("no state 'Blink' in layer 0");
    animator->Play("Blink", 0);
    engine.Logs().Expect("no state 'Fly' in any layer");
    animator->Play("Fly");
    // A Play that finds no state leaves the layer's current one as it was.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST_F(AnimatorTest, ContinuingPlayKeepsTheTimeOfAStateAlreadyPlaying) {
    animator->Play("Open", 0, 0);
    animator->Update(0.4f);
    animator->Play("Open");  // already playing: goes on
    animator->Update(0.2f);
    // 0.4 + 0.2 s of a 1 s clip. A restart by the second Play would give 0.2.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    animator->Play("Closed");
    animator->Play("Open");  // not playing: starts
    animator->Update(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    animator->Play("Open", 0, 0);  // an explicit time restarts it
    animator->Update(0);
    EXPECT_NEAR(X(), 0.0f, 1e-6f);
}

TEST_F(AnimatorTest, ClipEventsReachTheObjectsComponentsWithTheirArgument) {
    animator->Play("Open", 0, 0);
    engine.Step(4);
    EXPECT_EQ(recorder->received, (Lines{"OnOpenStart"}));
    // Twelve steps make 1.2 s, past the events at 0.5 s and at the end.
    engine.Step(8);
    EXPECT_EQ(recorder->received, (Lines{"OnOpenStart", "OnHalf(half)", "onNBAnimateComplete"}));
    EXPECT_NEAR(X(), 2.0f, 1e-6f) << "a clip that does not loop holds its last pose";
    // The pose stops at the end of the clip but the normalised time goes on, so a value above 1
    // tells that a state has finished.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, OneLongStepSendsEveryEventOnTheWayInOrder) {
    animator->Play("Open", 0, 0);
    // The clip is 1 s long and does not loop, so the remaining 4 s add no events.
    animator->Update(5);
    EXPECT_EQ(recorder->received, (Lines{"OnOpenStart", "OnHalf(half)", "onNBAnimateComplete"}));
}

TEST_F(AnimatorTest, ClearedEventsNoLongerFire) {
    open.ClearEvents();
    animator->Play("Open", 0, 0);
    animator->Update(open.GetLength());
    EXPECT_TRUE(recorder->received.empty());
    EXPECT_NEAR(X(), 2.0f, 1e-6f);
}

TEST_F(AnimatorTest, LoopingStatesWrapAndSendTheirEventsEveryLoop) {
    engine.Step(45);  // 4.5 s of a 2 s loop
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.loop);
    // 4.5 s / 2 s = 2.25: two full loops and a quarter of the third. The event at the start was
    // sent at 0, 2 and 4 s, three times in all.
    EXPECT_NEAR(info.normalizedTime, 2.25f, 1e-4f) << "the whole part counts the loops";
    EXPECT_NEAR(door->GetTransform().GetLocalPosition().y, 0.5f, 1e-3f);
    EXPECT_EQ(recorder->received, (Lines{"OnLoop", "OnLoop", "OnLoop"}));
    animator->Play("Open");
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimatorTest, AnUpdateThatCrossesSeveralCyclesSendsTheEventsOfEach) {
    animator->Update(7);  // cycles 0..3 of the 2 s loop
    EXPECT_EQ(recorder->received, (Lines{"OnLoop", "OnLoop", "OnLoop", "OnLoop"}));
}

// A speed of 1e12, or a clip of 1e-12 s, crosses billions of cycles a frame: the update
// ends, sending the events of a bounded number of them.
TEST_F(AnimatorTest, HostileSpeedsAndClipLengthsFinishTheirUpdate) {
    // The 2 spare cycles allow for the partly covered ones at the start and end of an update.
    const auto bound = static_cast<std::size_t>(Animator::kMaxCyclesPerUpdate + 2);
    animator->SetSpeed(1e12f);
    animator->Update(0.1f);
    EXPECT_GT(recorder->received.size(), 2u);
    EXPECT_LE(recorder->received.size(), bound);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));

    recorder->received.clear();
    animator->SetSpeed(1);
    idle.SetLength(1e-12f);
    engine.Step(2);
    EXPECT_GT(recorder->received.size(), 2u);
    // Two steps are two updates, each with its own limit. The list was cleared before, so the
    // events from the fast run do not count here.
    EXPECT_LE(recorder->received.size(), 2 * bound);
}

TEST_F(AnimatorTest, SpeedsScaleTheAdvance) {
    animator->Play("Open", 1, 0);  // layer 1 plays Open at speed 2
    animator->SetSpeed(0.5f);
    animator->Update(0.3f);
    // The animator's speed and the state's multiply: 0.3 s * 0.5 * 2 = 0.3 of a 1 s clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.3f, 1e-5f);
    animator->SetSpeed(0);
    engine.Step(3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, AReceiverThatPlaysAnotherStateStopsTheRestOfTheEvents) {
    // The handler changes the state while the animator is still sending Open's events.
    recorder->onMessage = [&](std::string_view message) {
        if (message == "OnHalf") animator->Play("Closed");
    };
    animator->Play("Open", 0, 0);
    animator->Update(2);
    // The event at the end belongs to a state that is no longer playing, so it is dropped although
    // the update covers it. Closed does not use up the remaining time either, or its OnLoop would
    // be in the list.
    EXPECT_EQ(recorder->received, (Lines{"OnOpenStart", "OnHalf(half)"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

TEST_F(AnimatorTest, ControllerClipsAreListedOnceEach) {
    const std::vector<AnimationClip*> clips = animator->GetClips();
    // The open clip is used by both layers but listed once. The order follows the layers and the
    // states within them.
    EXPECT_EQ(clips, (std::vector<AnimationClip*>{&idle, &open, &blink}));
}

TEST_F(AnimatorTest, DestroyedAnimatedObjectsAndAnimatorsAreLeftSafely) {
    animator->Play("Open", 0, 0);
    engine.Step();
    // A Ref notices when its object is destroyed, which a raw pointer such as the fixture's own
    // could not show.
    engine::Ref<Animator> handle(animator);
    // The playing clip still has a curve for the leaf's angle; the animator has to skip it and go
    // on moving the door.
    engine::Object::Destroy(leaf);
    engine.Step(3);
    EXPECT_GT(X(), 0.0f) << "the rest of the clip still plays";
    engine::Object::Destroy(door);
    engine.Step(2);
    EXPECT_FALSE(handle);
}

}  // namespace
