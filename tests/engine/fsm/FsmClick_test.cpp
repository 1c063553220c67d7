/*
 * Runs a whole project from written content and checks that a state action turns clicks on another
 * object into events for its machine. The fixture writes the settings and scene, starts the
 * harness on them and counts each entry into "Counted". Tests then tap the box and send "Arm" or
 * "Disarm" to move the machine in and out of the listening state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/fsm/FsmClickActions.h"
#include "engine/fsm/FsmComponent.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::FsmComponent;

namespace {

// A camera that raycasts 2D colliders, an event system, and a button-like box at the
// centre of the screen whose machine waits for clicks in "Armed" only.
class FsmClickTest : public ::testing::Test {
protected:
    FsmClickTest() {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Scenes/Main.json", R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "transform": {"localPosition": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographicSize": 4.8}, {"type": "Physics2DRaycaster"}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
            {"name": "Box", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
            {"name": "Script", "components": [{"type": "FsmComponent", "fsm": {
                "events": ["Arm", "Disarm"],
                "globalTransitions": [{"event": "Arm", "to": "Armed"}, {"event": "Disarm", "to": "Idle"}],
                "variables": [{"name": "clicks", "type": "int"}],
                "states": [
                  {"name": "Idle"},
                  {"name": "Armed", "actions": [{"type": "SendEventOnClick", "gameObject": "Box", "sendEvent": "Clicked"}],
                   "transitions": [{"event": "Clicked", "to": "Counted"}]},
                  {"name": "Counted", "transitions": [{"event": "FINISHED", "to": "Armed"}]}]}}]}]})");
        // Built after both files are written, because it loads them from the folder.
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.content = content.Path()});
        machine = &FsmComponent::Find(*harness->Find("Script"))->GetFsm();
        // "Counted" has no actions, so it finishes at once and returns to "Armed". Looking at the
        // active state after a tap would miss the visit; counting entries does not.
        machine->SetStateChangedCallback([this](engine::FsmState& state) {
            if (state.GetName() == "Counted") ++counted;
        });
        harness->Step();
    }

    // Declared before the harness so that the folder is still there while the harness is
    // destroyed.
    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
    engine::Fsm* machine = nullptr;
    int counted = 0;
};

TEST_F(FsmClickTest, ClicksSendTheEventOnlyWhileTheStateIsActive) {
    harness->TapObject("Box");
    EXPECT_EQ(counted, 0) << "before the state is entered";
    // A global transition, so it works from "Idle", which has no transitions of its own.
    machine->SendEvent("Arm");
    harness->TapObject("Box");
    harness->TapObject("Box");
    EXPECT_EQ(counted, 2) << "every click while armed";
    EXPECT_EQ(machine->GetActiveStateName(), "Armed");
    harness->Tap({20, 20});  // not on the box
    EXPECT_EQ(counted, 2);
    machine->SendEvent("Disarm");
    harness->TapObject("Box");
    EXPECT_EQ(counted, 2) << "after the state is left";
    // The scene gives Box nothing but a collider, so the relay was added at run time and outlives
    // the state that needed it.
    EXPECT_NE(harness->Find("Box")->GetComponent<engine::PointerClickRelay>(), nullptr) << "the relay stays on the object";
}

}  // namespace
