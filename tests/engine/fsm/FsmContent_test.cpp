/*
 * Loads state machines from JSON scenes and checks that they run, report mistakes, copy and talk
 * to each other. The fixture writes a project around the objects a test passes in, and either
 * boots it or leaves it unbooted so that expected diagnostics can be announced first. Most checks
 * read the shared trace that the test actions write, together with the name of the active state. A
 * parameterised suite feeds broken machines through the same path and requires that the valid
 * remainder still runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FsmTestActions.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"
#include "engine/serial/Instantiate.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::FsmComponent;
using fsm_test::Trace;
using Lines = std::vector<std::string>;

namespace {

// A door: Closed --Open--> Opening (copies the variable "item" into "seen") --FINISHED--> Opened.
constexpr const char* kDoor = R"({"name": "Door", "components": [{"type": "FsmComponent", "fsmName": "DoorFsm", "fsm": {
    "startState": "Closed",
    "events": ["Knock"],
    "variables": [{"name": "item", "type": "int", "value": 7}, {"name": "seen", "type": "int"},
                  {"name": "label", "type": "string", "value": "oak"}, {"name": "target", "type": "gameObject", "value": "Door"}],
    "globalTransitions": [{"event": "Reset", "to": "Closed"}],
    "states": [
      {"name": "Closed", "actions": [{"type": "TraceAction", "label": "closed"}], "transitions": [{"event": "Open", "to": "Opening"}]},
      {"name": "Opening", "actions": [{"type": "CopyIntAction", "from": {"var": "item"}, "to": {"var": "seen"}}],
       "transitions": [{"event": "FINISHED", "to": "Opened"}]},
      {"name": "Opened", "actions": [{"type": "CopyIntAction", "from": {"var": "Stage"}}]}
    ]}}]})";

class FsmContentTest : public ::testing::Test {
protected:
    // The scenes name the test actions by type, so these are registered before any content loads.
    // The trace is one static list for the whole process and would otherwise carry lines over from
    // an earlier test.
    FsmContentTest() {
        fsm_test::RegisterTestActions();
        Trace().clear();
    }

    // Writes a project with one scene holding `objects` and starts the engine on it (not
    // booted, so that a test can announce the diagnostics it expects).
    testing_support::Harness& Make(const std::string& objects) {
        // "Stage" lives outside any one machine. The door's "Opened" state reads it by the same
        // {"var": ...} form it uses for its own variables.
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"],
            "fsmGlobals": [{"name": "Stage", "type": "int", "value": 3}, {"name": "Hero", "type": "gameObject"}]})");
        content.Write("Scenes/Main.json", "{\"objects\": [" + objects + "]}");
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.content = content.Path(), .boot = false});
        return *harness;
    }
    testing_support::Harness& Boot(const std::string& objects) {
        Make(objects);
        harness->Boot();
        return *harness;
    }
    // Looks the machine up afresh on each call, so it needs a booted harness and a scene that
    // contains the door.
    FsmComponent& Door() { return *FsmComponent::Find(*harness->Find("Door"), "DoorFsm"); }

    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(FsmContentTest, AMachineFromContentRunsWithItsVariablesAndGlobals) {
    Boot(kDoor);
    harness->Step();
    FsmComponent& door = Door();
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "Closed");
    // No frame is needed to get to "Opened": "Opening" has a single action that finishes on enter,
    // and its FINISHED transition is followed before SendEvent returns.
    door.SendEvent("Open");
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "Opened");
    // "value 7" is "Opening" copying `item`, and "value 3" is "Opened" reading the global. That
    // second action has no `to`, so it just records.
    EXPECT_EQ(Trace(), (Lines{"closed.Init", "closed.Enter", "closed.Update", "closed.Exit", "value 7", "value 3"}));
    const engine::FsmVariables& variables = door.GetFsm().GetVariables();
    EXPECT_EQ(variables.FindInt("seen")->GetInt(), 7);
    EXPECT_EQ(variables.FindString("label")->GetString(), "oak");
    EXPECT_EQ(variables.FindGameObject("target")->GetGameObject(), harness->Find("Door")) << "references resolve after loading";
    EXPECT_EQ(engine::FsmModule::Find()->GetGlobals().FindInt("Stage")->GetInt(), 3);
    // Sent from "Opened", which has no transitions, so the global transition is what answers.
    door.SendEvent("Reset");
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "Closed");
}

TEST_F(FsmContentTest, ChangingAVariableByNameChangesWhatActionsRead) {
    Boot(kDoor);
    harness->Step();
    // Actions hold a link to the variable, not the value it had at load: the trace below shows 42
    // and 5 in place of 7 and 3.
    Door().GetFsm().GetVariables().FindInt("item")->SetInt(42);
    engine::FsmModule::Find()->GetGlobals().FindInt("Stage")->SetInt(5);
    Trace().clear();
    Door().SendEvent("Open");
    EXPECT_EQ(Trace(), (Lines{"closed.Exit", "value 42", "value 5"}));
}

TEST_F(FsmContentTest, SetStateMessageFromContentSwitches) {
    Boot(kDoor);
    harness->Step();
    // Goes straight to "Opened", without an "Open" event and without passing through "Opening".
    harness->Find("Door")->SendMessage("SetState", std::string("Opened"));
    EXPECT_EQ(Door().GetFsm().GetActiveStateName(), "Opened");
}

// One broken machine, paired with the diagnostic it must cause. Each `fsm` also holds a usable
// state "A", which the test expects to be active in the end.
struct BadMachine {
    const char* what;
    const char* fsm;       // the "fsm" node
    const char* expected;  // part of the diagnostic
};

// GoogleTest finds this by argument lookup and prints the short name for a parameter; without it
// the failure output would show the raw bytes of the struct.
void PrintTo(const BadMachine& c, std::ostream* out) { *out << c.what; }

class FsmBadContent : public FsmContentTest, public ::testing::WithParamInterface<BadMachine> {};

TEST_P(FsmBadContent, IsADiagnosticNamingThePlaceAndTheRestLoads) {
    const BadMachine& c = GetParam();
    // The door sits inside "Room" so that the diagnostic has to give a full path, not just the
    // object's own name.
    Make(std::string(R"({"name": "Room", "children": [{"name": "Door", "components": [{"type": "FsmComponent", "fsmName": "DoorFsm", "fsm": )") +
         c.fsm + "}]}]}");
    // Announced between Make and Boot, because the diagnostic appears while the scene loads.
    harness->Logs().Expect(c.expected);
    ASSERT_TRUE(harness->Boot());
    harness->Step();
    bool named = false;
    for (const std::string& line : harness->Logs().Diagnostics()) {
        // Both parts must stand in the same line. The message in one diagnostic and the place in
        // another would not count.
        named |= line.find(c.expected) != std::string::npos && line.find("Scenes/Main.json: Room/Door: FsmComponent.fsm") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the diagnostic names the file, the object path and the machine";
    FsmComponent* door = FsmComponent::Find(*harness->Find("Room/Door"));
    ASSERT_NE(door, nullptr);
    // Covers the fallback as well: with the start state "Z" unknown, the machine still begins in
    // "A".
    EXPECT_EQ(door->GetFsm().GetActiveStateName(), "A") << "the rest of the machine loaded";
}

// The expected texts are fragments, matched anywhere in a line. "component as action" uses a type
// that is registered, and used by this very scene, but is not a state action, so a known type name
// alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Fsm, FsmBadContent,
    ::testing::Values(
        BadMachine{"unknown target state", R"({"states": [{"name": "A", "transitions": [{"event": "Go", "to": "Nowhere"}]}]})",
                   "state 'A': transitions: the transition on 'Go' goes to the unknown state 'Nowhere'"},
        BadMachine{"unknown start state", R"({"startState": "Z", "states": [{"name": "A"}]})", "the start state 'Z' is not a state"},
        BadMachine{"unknown action", R"({"states": [{"name": "A", "actions": [{"type": "Fly"}]}]})", "action 0: unknown state action 'Fly'"},
        BadMachine{"component as action", R"({"states": [{"name": "A", "actions": [{"type": "FsmComponent"}]}]})",
                   "unknown state action 'FsmComponent'"},
        BadMachine{"unknown variable", R"({"states": [{"name": "A", "actions": [{"type": "CopyIntAction", "from": {"var": "nope"}}]}]})",
                   "action 0 (CopyIntAction): from: unknown variable 'nope'"},
        BadMachine{"variable of another type",
                   R"({"variables": [{"name": "f", "type": "float"}], "states": [{"name": "A", "actions": [{"type": "CopyIntAction", "from": {"var": "f"}}]}]})",
                   "the variable 'f' is float; this parameter takes int"},
        BadMachine{"unknown event", R"({"states": [{"name": "A", "actions": [{"type": "SendOnEnterAction", "event": "Opne"}]}]})",
                   "unknown event 'Opne'"},
        BadMachine{"unknown field", R"({"states": [{"name": "A", "actions": [{"type": "TraceAction", "colour": 1}]}]})",
                   "action 0 (TraceAction): colour: unknown field of TraceAction"},
        BadMachine{"bad variable type", R"({"variables": [{"name": "x", "type": "double"}], "states": [{"name": "A"}]})", "a variable is"},
        BadMachine{"duplicate state", R"({"states": [{"name": "A"}, {"name": "A"}]})", "the state 'A' is declared twice"},
        BadMachine{"unknown key", R"({"sates": [], "states": [{"name": "A"}]})", "unknown key \"sates\""},
        BadMachine{"wrong value type", R"({"states": [{"name": "A", "actions": [{"type": "TraceAction", "updates": "two"}]}]})",
                   "updates: expected a whole number"}));

TEST_F(FsmContentTest, ACopyOfAnObjectCopiesItsMachineWithVariablesAndParameters) {
    Boot(kDoor);
    harness->Step();
    // Differs from the 7 in the content, so the trace at the end shows whether the copy took the
    // current value or the loaded one.
    Door().GetFsm().GetVariables().FindInt("item")->SetInt(9);
    engine::GameObject* copy = engine::Instantiate(*harness->Find("Door"));
    ASSERT_NE(copy, nullptr);
    FsmComponent* machine = FsmComponent::Find(*copy, "DoorFsm");
    ASSERT_NE(machine, nullptr);
    // In the content `target` names "Door". In the copy it must point to the copy itself, not back
    // to the original.
    EXPECT_EQ(machine->GetFsm().GetVariables().FindGameObject("target")->GetGameObject(), copy) << "references into the copy follow it";
    // The copy has to start before it accepts events. Clearing the trace afterwards removes the
    // lines of that start.
    harness->Step();
    Trace().clear();
    machine->SendEvent("Open");
    EXPECT_EQ(Trace(), (Lines{"closed.Exit", "value 9", "value 3"}));
    EXPECT_EQ(Door().GetFsm().GetActiveStateName(), "Closed") << "the original is untouched";
}

TEST_F(FsmContentTest, WaitAndSendEventReachOtherMachines) {
    // None of Bell's transitions uses "Open", so the machine lists it under "events"; an event
    // name a machine does not know is reported as a mistake.
    Boot(std::string(kDoor) + R"(, {"name": "Bell", "components": [{"type": "FsmComponent", "fsm": {
        "events": ["Open"],
        "states": [{"name": "Ring", "actions": [
            {"type": "Wait", "time": 0.5},
            {"type": "SendEvent", "eventTarget": {"gameObject": "Door", "fsmName": "DoorFsm"}, "sendEvent": "Open", "delay": 1.0}]}]}}]})");
    // The 0.5 second wait is over by now, but "Ring" has no FINISHED transition and stays active,
    // so the delayed event is still on its way. It is due at 1.0 seconds, between this check and
    // the next at about 1.2.
    harness->StepSeconds(0.9f);
    EXPECT_EQ(Door().GetFsm().GetActiveStateName(), "Closed");
    harness->StepSeconds(0.3f);
    EXPECT_EQ(Door().GetFsm().GetActiveStateName(), "Opened");
}

TEST_F(FsmContentTest, WaitSendsItsFinishEventBeforeItFinishes) {
    // The wait is the state's one action, so its end also finishes the state. Were FINISHED sent
    // ahead of "Rang", the machine would land in "Wrong".
    Boot(R"({"name": "Timer", "components": [{"type": "FsmComponent", "fsm": {"states": [
        {"name": "Ticking", "actions": [{"type": "Wait", "time": 0.2, "finishEvent": "Rang"}],
         "transitions": [{"event": "Rang", "to": "Rung"}, {"event": "FINISHED", "to": "Wrong"}]},
        {"name": "Rung"}, {"name": "Wrong"}]}}]})");
    harness->StepSeconds(0.3f);
    EXPECT_EQ(FsmComponent::Find(*harness->Find("Timer"))->GetFsm().GetActiveStateName(), "Rung");
}

}  // namespace
