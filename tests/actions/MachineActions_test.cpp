/*
 * Drives the state machines of the scene "Machines" with events and checks what their actions do
 * to other machines, to variables and to objects. A test sends an event to one machine, whose new
 * state runs the action under test, and then reads the state, variable or object the action was
 * aimed at. What happens inside SendEvent is checked straight after it, while effects that need a
 * frame are checked after the harness has stepped. Variables are set before the event or step that
 * should see them.
 */
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"

namespace {

class MachineActionsTest : public actions_test::SceneTest {
protected:
    MachineActionsTest() { Open("Machines"); }

    // Turns a missing variable into an exception, so a misspelt name ends the test with a message
    // instead of dereferencing null.
    engine::FsmVariable& Variable(std::string_view object, std::string_view name) const {
        engine::FsmVariable* variable = Machine(object).FindVariable(name);
        if (!variable) throw std::runtime_error("no variable " + std::string(name));
        return *variable;
    }
};

TEST_F(MachineActionsTest, ChangeStateSwitchesAStartedMachineButDoesNotReenterItsActiveState) {
    int doorChanges = 0;
    // Connected while Door already rests in Closed, so the count starts at 0 and covers just the
    // changes made below.
    Machine("Door").SetStateChangedCallback([&](engine::FsmState&) { ++doorChanges; });
    ASSERT_EQ(Machine("Door").GetActiveStateName(), "Closed");

    Machine("Switch").SendEvent("OpenDoor");
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Open");
    EXPECT_EQ(doorChanges, 1);

    // Passing through Idle lets Switch enter OpenDoor a second time. The name alone could not tell
    // a repeated entry from none, hence the count.
    Machine("Switch").SendEvent("Idle");
    Machine("Switch").SendEvent("OpenDoor");
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Open");
    EXPECT_EQ(doorChanges, 1) << "the active state is not left and entered again";
}

TEST_F(MachineActionsTest, ChangeStateOnAMachineThatHasNotStartedMakesItStartThere) {
    // Starter's start state switched Lock before Lock's own start.
    EXPECT_EQ(Machine("Lock").GetActiveStateName(), "Unlocked");
    EXPECT_EQ(Machine("Lock").GetPreviousState(), nullptr) << "Lock never entered its first state";

    // Safe is inactive: its machine has not even woken.
    ASSERT_FALSE(Machine("Safe").IsInitialized());
    // On a machine that has not woken, the action replaces the start state and leaves the active
    // state empty. Ajar is entered once the object is active and a frame has run, and the null
    // previous state shows that no other state came first.
    Machine("Switch").SendEvent("OpenSafe");
    EXPECT_EQ(Machine("Safe").GetStartStateName(), "Ajar");
    EXPECT_EQ(Machine("Safe").GetActiveStateName(), "");
    Object("Safe").SetActive(true);
    harness->Step();
    EXPECT_EQ(Machine("Safe").GetActiveStateName(), "Ajar");
    EXPECT_EQ(Machine("Safe").GetPreviousState(), nullptr);
}

TEST_F(MachineActionsTest, ChangeStateToAStateTheMachineLacksIsAWarningAndChangesNothing) {
    // Registered before the event that logs the warning.
    harness->Logs().Expect("has no state 'Nowhere'");
    Machine("Switch").SendEvent("Nowhere");
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Closed");
    EXPECT_EQ(harness->Logs().Count("LMFsmChangeState in state 'Nowhere' of state machine 'FSM' on 'Switch': the state machine 'Door' on "
                                    "'Door' has no state 'Nowhere'"),
              1);

    Machine("Switch").SendEvent("NoTarget");  // no component: nothing to do
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Closed");
    // An action without a target still finishes, so it does not hold up its state.
    EXPECT_TRUE(Machine("Switch").GetActiveState()->AllActionsFinished());
}

struct EventCase {
    const char* name;
    bool eat;
    const char* event;
    const char* door;      // Door's state afterwards
    const char* listener;  // Listener's state afterwards
};

void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

// MachineActionsTest is already a gtest Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in Test a second time.
class EventToStateTest : public MachineActionsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventToStateTest, SwitchesTheOtherMachineAndConsumesTheEventOnlyWhenEating) {
    const EventCase& c = GetParam();
    Variable("Listener", "eat").SetBool(c.eat);
    ASSERT_EQ(Machine("Listener").GetActiveStateName(), "Listen");
    Machine("Listener").SendEvent(c.event);
    EXPECT_EQ(Machine("Door").GetActiveStateName(), c.door);
    EXPECT_EQ(Machine("Listener").GetActiveStateName(), c.listener);
}

// Hit opens Door in both of its rows, but with eat set Listener stays in Listen because its own
// transition never sees the event. Other moves Listener to Taken even with eat set.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventToStateTest,
    ::testing::Values(EventCase{"ListenedEventPassesOn", false, "Hit", "Open", "Taken"},
                      EventCase{"ListenedEventIsEaten", true, "Hit", "Open", "Listen"},
                      EventCase{"OtherEventPassesUntouched", true, "Other", "Closed", "Taken"}),
    [](const ::testing::TestParamInfo<EventCase>& param) { return std::string(param.param.name); });

TEST_F(MachineActionsTest, EventToStateListensOnlyWhileItsStateIsActive) {
    // Other takes Listener out of Listen first, so the Hit that follows finds no listening action.
    // After Back the same event works.
    Machine("Listener").SendEvent("Other");
    ASSERT_EQ(Machine("Listener").GetActiveStateName(), "Taken");
    Machine("Listener").SendEvent("Hit");
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Closed");

    Machine("Listener").SendEvent("Back");
    Machine("Listener").SendEvent("Hit");
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Open");
    EXPECT_EQ(Machine("Listener").GetActiveStateName(), "Taken");
}

TEST_F(MachineActionsTest, DistanceIgnoresZAndStoresIntoTheVariable) {
    // The differences 3 and 4 give the root of 9 + 16, which is 5. With the z difference of 10
    // counted it would be about 11.18.
    Machine("Measure").SendEvent("Once");  // (0, 0, 5) and (3, 4, -5)
    EXPECT_FLOAT_EQ(Variable("Measure", "d").GetFloat(), 5.0f);
    EXPECT_TRUE(Machine("Measure").GetActiveState()->AllActionsFinished());

    Variable("Measure", "b").SetVector3({6, 8, 100});
    Machine("Measure").SendEvent("FromOrigin");  // the second vector left out: from the origin
    EXPECT_FLOAT_EQ(Variable("Measure", "d").GetFloat(), 10.0f);
}

TEST_F(MachineActionsTest, DistanceEveryFrameFollowsTheVariablesUntilTheStateIsLeft) {
    Machine("Measure").SendEvent("Every");
    EXPECT_FLOAT_EQ(Variable("Measure", "d").GetFloat(), 5.0f);
    Variable("Measure", "b").SetVector3({6, 8, 0});
    harness->Step();
    EXPECT_FLOAT_EQ(Variable("Measure", "d").GetFloat(), 10.0f);

    // With b back at (3, 4, 0) a running action would store 5, so the 10 left in d shows that it
    // stopped.
    Machine("Measure").SendEvent("Idle");
    Variable("Measure", "b").SetVector3({3, 4, 0});
    harness->Step();
    EXPECT_FLOAT_EQ(Variable("Measure", "d").GetFloat(), 10.0f);
}

TEST_F(MachineActionsTest, DestroyWithADelayDestroysTheTargetThatLongAfterEvenWhenTheStateWasLeft) {
    // A Ref turns empty when its object is destroyed, so it can still be asked afterwards, unlike
    // a raw pointer.
    const engine::Ref<engine::GameObject> bomb(&Object("Bomb"));
    Machine("Fuse").SendEvent("Arm");
    EXPECT_EQ(Machine("Fuse").GetActiveStateName(), "Done") << "the action finished at once";
    // The two steps place the destruction between 1.9 and 2.05 seconds after Arm.
    harness->StepSeconds(1.9f);
    EXPECT_TRUE(bomb);
    EXPECT_FALSE(bomb->IsDestroying());
    harness->StepSeconds(0.15f);
    EXPECT_FALSE(bomb);
}

TEST_F(MachineActionsTest, DestroyWithoutADelayDestroysTheOwnObjectAtTheEndOfTheFrame) {
    const engine::Ref<engine::GameObject> dud(&Object("Dud"));
    Machine("Dud").SendEvent("Go");
    // Within the frame the object is just marked and can still be reached through the handle. The
    // step completes the destruction.
    EXPECT_TRUE(dud->IsDestroying());
    harness->Step();
    EXPECT_FALSE(dud);
    EXPECT_EQ(harness->Find("Dud"), nullptr);
}

}  // namespace
