/*
 * Runs tween actions inside state machines loaded from a scene, and checks when a state finishes
 * and what becomes of its tween after the state or the machine is gone. Each test passes its
 * machine as JSON to Boot, steps the harness in frames of 0.1 s, and then reads the active state
 * and the transform of the box.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/tween/TweenRunner.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::FsmComponent;

namespace {

class TweenActionsTest : public ::testing::Test {
protected:
    // The machine's JSON is pasted into the scene unescaped, so it must be one complete object.
    // The files are written before the harness boots, because booting loads the scene from them.
    void Boot(const std::string& fsm) {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Scenes/Main.json", std::string(R"({"objects": [{"name": "Box"},
            {"name": "Script", "components": [{"type": "FsmComponent", "fsm": )") + fsm + "}]}]}");
        harness = std::make_unique<testing_support::Harness>(
            testing_support::HarnessOptions{.content = content.Path(), .boot = false, .frameTime = 0.1f});
        harness->Boot();
    }
    engine::Transform& Box() { return harness->Find("Box")->GetTransform(); }
    engine::Fsm& Script() { return FsmComponent::Find(*harness->Find("Script"))->GetFsm(); }

    // Declared before the harness and so destroyed after it: the folder outlives the runtime that
    // uses it.
    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(TweenActionsTest, WaitingForTheEndSendsTheFinishEventBeforeFinishing) {
    // The state reacts to both events, and FINISHED leads to "Wrong". The machine can reach "Big"
    // only if the finish event is sent before the action reports its end.
    Boot(R"({"states": [
        {"name": "Grow", "actions": [{"type": "TweenTransform", "gameObject": "Box", "property": "localScale", "to": [2, 2, 2],
                                      "duration": 0.5, "ease": "Linear", "waitForEnd": true, "finishEvent": "Grown"}],
         "transitions": [{"event": "Grown", "to": "Big"}, {"event": "FINISHED", "to": "Wrong"}]},
        {"name": "Big"}, {"name": "Wrong"}]})");
    // At 0.3 s of 0.5 s the scale is 1 + 0.6 = 1.6, and waitForEnd still holds the state.
    harness->Step(3);
    EXPECT_EQ(Script().GetActiveStateName(), "Grow");
    EXPECT_NEAR(Box().GetLocalScale().x, 1.6f, 1e-4f);
    harness->Step(3);
    EXPECT_EQ(Script().GetActiveStateName(), "Big");
    EXPECT_EQ(Box().GetLocalScale(), engine::Vector3(2, 2, 2));
}

TEST_F(TweenActionsTest, LeavingTheStateKillsTheTweenWhenAskedAndOtherwiseLetsItPlayOn) {
    // Two tweens start together and only the move has killOnExit. Both wait for their end, so the
    // state cannot finish by itself before the event arrives.
    Boot(R"({"events": ["Stop"], "globalTransitions": [{"event": "Stop", "to": "Still"}], "states": [
        {"name": "Move", "actions": [
            {"type": "TweenTransform", "gameObject": "Box", "to": [10, 0, 0], "duration": 1, "ease": "Linear", "killOnExit": true, "waitForEnd": true},
            {"type": "TweenTransform", "gameObject": "Box", "property": "localEulerAngles", "to": [0, 0, 90], "duration": 1, "ease": "Linear", "waitForEnd": true}]},
        {"name": "Still"}]})");
    // Two frames bring x to 0.2 of 10, which is where the kill must leave it. The ten frames after
    // the event take the rotation past its full second.
    harness->Step(2);
    Script().SendEvent("Stop");
    harness->Step(10);
    EXPECT_NEAR(Box().GetLocalPosition().x, 2.0f, 1e-3f) << "killed where it was";
    EXPECT_NEAR(Box().GetLocalEulerAngles().z, 90.0f, 1e-2f) << "played on to its end";
    EXPECT_EQ(Script().GetActiveStateName(), "Still");
}

TEST_F(TweenActionsTest, EndlessLoopsFinishAtOnceAndATweenOutlivingItsMachineIsSafe) {
    // A tween with -1 loops has no end to wait for, so waitForEnd must not hold the state. The
    // machine is expected in "Done" after a single frame.
    Boot(R"({"states": [
        {"name": "Pulse", "actions": [{"type": "TweenTransform", "gameObject": "Box", "property": "localScale", "to": [3, 3, 3],
                                       "duration": 0.2, "loops": -1, "loopType": "Yoyo", "waitForEnd": true}],
         "transitions": [{"event": "FINISHED", "to": "Done"}]},
        {"name": "Done", "actions": [{"type": "TweenTransform", "gameObject": "Box", "to": [1, 0, 0], "duration": 0.5, "waitForEnd": true}]}]})");
    harness->Step();
    EXPECT_EQ(Script().GetActiveStateName(), "Done");
    // The 0.5 s move has only just begun here, so it has to complete without the machine that
    // started it.
    engine::Object::Destroy(harness->Find("Script"));
    harness->Step(10);  // the move completes with its machine gone
    EXPECT_EQ(Box().GetLocalPosition().x, 1.0f);
    EXPECT_GT(engine::TweenRunner::Get().GetCount(), 0u) << "the endless pulse goes on";
}

}  // namespace
