/*
 * Taps objects in the scene "Click" and follows what the click action makes of it. `Button` covers
 * `Behind`, so the state of `Behind` tells whether a tap was taken by the button or went through.
 * The action's listener component is added on entering the state and only switched off on leaving
 * it.
 */
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"
#include "input/NBEventTriggerListener.h"

using Nimbo::NBEventTriggerListener;

namespace {

class LMClickEventTest : public actions_test::SceneTest {
protected:
    LMClickEventTest() {
        Open("Click");
        // Counts entries into `Counted` by callback, because the machine is back in `Armed` by the
        // time a test can look at its active state.
        Machine("Button").SetStateChangedCallback([this](engine::FsmState& state) {
            if (state.GetName() == "Counted") ++counted;
        });
    }

    int counted = 0;
};

TEST_F(LMClickEventTest, ClicksSendTheEventOnlyWhileTheStateIsActiveAndLeavingLetsThePointerThrough) {
    harness->TapObject("Button");
    EXPECT_EQ(counted, 0) << "before the state is entered";
    EXPECT_EQ(Machine("Behind").GetActiveStateName(), "Waiting") << "the button's box covers what lies behind";

    Machine("Button").SendEvent("Arm");
    auto* listener = Object("Button").GetComponent<NBEventTriggerListener>();
    ASSERT_NE(listener, nullptr) << "added on entering";
    EXPECT_TRUE(listener->RaycasetValid);
    harness->TapObject("Button");
    harness->TapObject("Button");
    EXPECT_EQ(counted, 2) << "every click while the state is active";
    EXPECT_EQ(Machine("Button").GetActiveStateName(), "Armed");
    // This point lies beside the button, so neither the count nor `Behind` may change.
    harness->Tap({20, 20});
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(Machine("Behind").GetActiveStateName(), "Waiting");

    Machine("Button").SendEvent("Disarm");
    EXPECT_FALSE(listener->RaycasetValid);
    harness->TapObject("Button");
    EXPECT_EQ(counted, 2) << "after the state is left";
    EXPECT_EQ(Machine("Behind").GetActiveStateName(), "Hit") << "the listener no longer takes the pointer";
    EXPECT_EQ(Object("Button").GetComponent<NBEventTriggerListener>(), listener) << "the listener stays on the object";
}

TEST_F(LMClickEventTest, TheEventGoesToTheChosenTarget) {
    // Looked up by machine name as well as by object, so the check concerns the machine `Chime` in
    // particular.
    ASSERT_EQ(engine::FsmComponent::Find(Object("Receiver"), "Chime")->GetFsm().GetActiveStateName(), "Silent");
    harness->TapObject("Bell");
    EXPECT_EQ(engine::FsmComponent::Find(Object("Receiver"), "Chime")->GetFsm().GetActiveStateName(), "Rung");
    EXPECT_EQ(Machine("Bell").GetActiveStateName(), "Armed");
}

TEST_F(LMClickEventTest, ADestroyedListenerIsForgottenAndTheNextEntryAddsANewOne) {
    Machine("Button").SendEvent("Arm");
    // A `Ref` turns empty when its component is destroyed, which a plain pointer could not show.
    const engine::Ref<NBEventTriggerListener> first(Object("Button").GetComponent<NBEventTriggerListener>());
    engine::Object::Destroy(first.Get());
    harness->Step();
    ASSERT_FALSE(first);

    Machine("Button").SendEvent("Disarm");  // nothing left to disarm
    Machine("Button").SendEvent("Arm");
    EXPECT_NE(Object("Button").GetComponent<NBEventTriggerListener>(), nullptr);
    harness->TapObject("Button");
    // Exactly one count for one tap also rules out a second listener answering the same click.
    EXPECT_EQ(counted, 1);
}

}  // namespace
