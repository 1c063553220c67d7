/*
 * Boots a small project built for each test and checks what one short list of room script actions
 * does, or what is reported when an action is badly written. A row of a table supplies the actions
 * as JSON, Scene puts them into the state "Run" of the object "Script", and Make writes the scene
 * and creates a harness that the test then boots. Outcomes are read from the state Script ends in,
 * from variables, or from the object "Lamp". The second table expects a diagnostic during boot
 * instead of an effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "actions/ActionsInstall.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

using testing_support::Harness;

namespace {

// "Script" runs the actions given in its state "Run", whose outcomes are the events (and
// states) Equal, Less, Greater, Yes, No, A, B, C, Other and Done. "Lamp" is a sprite with
// a collider and a machine of its own; "Hidden" starts inactive.
std::string Scene(const std::string& actions) {
    // The text is spliced in as it stands, so it must be a complete JSON array, brackets included.
    // The transitions to the outcome states are global, so an event sent from "Run" leads to the
    // state of the same name without a transition on "Run" itself. The starting values n = 3, flag
    // = true, word = "open" and level = 2 are what the tables below count on.
    return R"({"objects": [
      {"name": "Lamp", "components": [
        {"type": "SpriteRenderer", "sprite": "Pictures/Off"},
        {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "FsmComponent", "fsmName": "Lamp", "fsm": {
          "variables": [{"name": "level", "type": "int", "value": 2}, {"name": "label", "type": "string", "value": "off"},
                        {"name": "ratio", "type": "float", "value": 0}],
          "states": [{"name": "Off", "transitions": [{"event": "TurnOn", "to": "On"}]}, {"name": "On"}]}}]},
      {"name": "Hidden", "active": false},
      {"name": "Script", "components": [{"type": "FsmComponent", "fsm": {
        "variables": [{"name": "n", "type": "int", "value": 3}, {"name": "flag", "type": "bool", "value": true},
                      {"name": "word", "type": "string", "value": "open"}, {"name": "got", "type": "int"},
                      {"name": "gotFloat", "type": "float"}, {"name": "where", "type": "vector3"}],
        "globalTransitions": [{"event": "Equal", "to": "Equal"}, {"event": "Less", "to": "Less"},
          {"event": "Greater", "to": "Greater"}, {"event": "Yes", "to": "Yes"}, {"event": "No", "to": "No"},
          {"event": "A", "to": "A"}, {"event": "B", "to": "B"}, {"event": "C", "to": "C"},
          {"event": "Other", "to": "Other"}, {"event": "Done", "to": "Done"}],
        "states": [{"name": "Run", "actions": )" +
           actions + R"(},
          {"name": "Equal"}, {"name": "Less"}, {"name": "Greater"}, {"name": "Yes"}, {"name": "No"},
          {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "Other"}, {"name": "Done"}]}}]}]})";
}

// Both lookups are dereferenced unchecked, so the object must be active and carry a machine. Find
// gives null for an inactive object, as the row that hides the lamp shows.
engine::Fsm& Machine(Harness& h, std::string_view object) { return engine::FsmComponent::Find(*h.Find(object))->GetFsm(); }
// The name must exist in the machine, since the result of the lookup is dereferenced at once.
engine::FsmVariable& Var(Harness& h, std::string_view object, std::string_view name) {
    return *Machine(h, object).GetVariables().Find(name);
}
// Tells which event an action sent: "Run" means none that led away so far.
std::string State(Harness& h) { return Machine(h, "Script").GetActiveStateName(); }

// One row of the table. The check receives the running harness, so it may step further frames or
// send events before it looks.
struct ActionCase {
    const char* what;
    const char* actions;                       // the actions of "Run"
    std::function<void(Harness&)> expect;      // after the first frame
};

// A project with one scene, not booted, so that a test can announce the diagnostics it expects.
class RoomScriptContent {
protected:
    // Both pictures named by the scene and by the SetSprite row are written before a harness
    // exists. Their content is a header for 16 by 16 pixels.
    RoomScriptContent() {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Pictures/Off.png", testing_support::MakePngHeader(16, 16));
        content.Write("Pictures/On.png", testing_support::MakePngHeader(16, 16));
    }
    // The scene has to be on disk before the harness boots, and each call overwrites the one
    // before it. Booting is left to the caller. InstallActions is handed over here as the install
    // hook, so that the action types named in the JSON are known by the time the scene loads.
    std::unique_ptr<Harness> Make(const std::string& actions) {
        content.Write("Scenes/Main.json", Scene(actions));
        return std::make_unique<Harness>(testing_support::HarnessOptions{.content = content.Path(), .boot = false, .install = Lumo::InstallActions});
    }
    // A member of the fixture, so the folder outlives the harness, which is a local of the test
    // body.
    testing_support::TempFolder content;
};

// The content class is deliberately no gtest Test: TestWithParam brings that base, and having it
// twice would be ambiguous. This also lets the second suite share the content.
class RoomScriptActionsTest : public RoomScriptContent, public ::testing::TestWithParam<ActionCase> {};

}  // namespace

TEST_P(RoomScriptActionsTest, DoesItsWork) {
    const ActionCase& c = GetParam();
    auto harness = Make(c.actions);
    // A failed boot ends the test here, because the checks dereference objects of the loaded
    // scene.
    ASSERT_TRUE(harness->Boot()) << c.what;
    harness->Step();
    c.expect(*harness);
}

// With n at 3, comparing against 3, 4 and -3 gives Equal, Less and Greater, and adding -5 leaves
// -2. The IntSwitch row with 1, 3, 3 has two matches for 3 and expects B, so the first match wins.
// The constant 9 matches nothing and falls to the default event. Rows with two actions depend on
// their order, the second reading what the first has just written.
INSTANTIATE_TEST_SUITE_P(
    Actions, RoomScriptActionsTest,
    ::testing::Values(
        ActionCase{"ActivateGameObject hides", R"([{"type": "ActivateGameObject", "gameObject": "Lamp", "activate": false}])",
                   [](Harness& h) { EXPECT_EQ(h.Find("Lamp"), nullptr); }},
        ActionCase{"ActivateGameObject shows", R"([{"type": "ActivateGameObject", "gameObject": "Hidden"}])",
                   [](Harness& h) { EXPECT_NE(h.Find("Hidden"), nullptr); }},
        ActionCase{"EnableComponent disables a collider",
                   R"([{"type": "EnableComponent", "component": {"object": "Lamp", "component": "BoxCollider2D"}, "enable": false}])",
                   [](Harness& h) { EXPECT_FALSE(h.Find("Lamp")->GetComponent<engine::BoxCollider2D>()->IsEnabled()); }},
        ActionCase{"EnableComponent disables a machine",
                   R"([{"type": "EnableComponent", "component": {"object": "Lamp", "component": "FsmComponent"}, "enable": false}])",
                   [](Harness& h) { EXPECT_FALSE(engine::FsmComponent::Find(*h.Find("Lamp"))->IsEnabled()); }},
        ActionCase{"SetSprite", R"([{"type": "SetSprite", "gameObject": "Lamp", "sprite": "Pictures/On"}])",
                   [](Harness& h) {
                       // Asserted before use, since a sprite that could not be loaded would
                       // otherwise crash the check instead of failing it.
                       const engine::Sprite* sprite = h.Find("Lamp")->GetComponent<engine::SpriteRenderer>()->GetSprite();
                       ASSERT_NE(sprite, nullptr);
                       EXPECT_EQ(sprite->GetResourcePath(), "Pictures/On");
                   }},
        ActionCase{"SetIntValue", R"([{"type": "SetIntValue", "intVariable": {"var": "n"}, "intValue": 7}])",
                   [](Harness& h) { EXPECT_EQ(Var(h, "Script", "n").GetInt(), 7); }},
        ActionCase{"IntAdd", R"([{"type": "IntAdd", "intVariable": {"var": "n"}, "add": -5}])",
                   [](Harness& h) { EXPECT_EQ(Var(h, "Script", "n").GetInt(), -2); }},
        ActionCase{"IntAdd every frame", R"([{"type": "IntAdd", "intVariable": {"var": "n"}, "everyFrame": true}])",
                   [](Harness& h) {
                       // The starting point is read instead of assumed, because the action has
                       // already run by now. With "add" left out each frame adds 1, so three
                       // frames give first + 3.
                       const int first = Var(h, "Script", "n").GetInt();
                       h.Step(3);
                       EXPECT_EQ(Var(h, "Script", "n").GetInt(), first + 3);
                   }},
        ActionCase{"IntCompare equal", R"([{"type": "IntCompare", "integer1": {"var": "n"}, "integer2": 3, "equal": "Equal", "lessThan": "Less", "greaterThan": "Greater"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "Equal"); }},
        ActionCase{"IntCompare less", R"([{"type": "IntCompare", "integer1": {"var": "n"}, "integer2": 4, "equal": "Equal", "lessThan": "Less", "greaterThan": "Greater"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "Less"); }},
        ActionCase{"IntCompare greater", R"([{"type": "IntCompare", "integer1": {"var": "n"}, "integer2": -3, "equal": "Equal", "lessThan": "Less", "greaterThan": "Greater"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "Greater"); }},
        ActionCase{"IntSwitch case", R"([{"type": "IntSwitch", "intVariable": {"var": "n"}, "compareTo": [1, 3, 3], "sendEvent": ["A", "B", "C"], "defaultEvent": "Other"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "B"); }},
        ActionCase{"IntSwitch default", R"([{"type": "IntSwitch", "intVariable": 9, "compareTo": [1, 3], "sendEvent": ["A", "B"], "defaultEvent": "Other"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "Other"); }},
        ActionCase{"IntSwitch waits every frame",
                   R"([{"type": "IntSwitch", "intVariable": {"var": "n"}, "compareTo": [5], "sendEvent": ["A"], "everyFrame": true},
                       {"type": "IntAdd", "intVariable": {"var": "n"}, "everyFrame": true}])",
                   [](Harness& h) {
                       // The switch stands before the addition, so it sees 3, then 4, and n has
                       // become 5 by the time it looks again. It then sends A, which leaves "Run"
                       // and stops the addition, so n stays at 5 however many frames follow.
                       h.Step(3);
                       EXPECT_EQ(State(h), "A");
                       EXPECT_EQ(Var(h, "Script", "n").GetInt(), 5);
                   }},
        ActionCase{"SetBoolValue then BoolTest",
                   R"([{"type": "SetBoolValue", "boolVariable": {"var": "flag"}, "boolValue": false},
                       {"type": "BoolTest", "boolVariable": {"var": "flag"}, "isTrue": "Yes", "isFalse": "No"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "No"); }},
        ActionCase{"BoolTest true", R"([{"type": "BoolTest", "boolVariable": {"var": "flag"}, "isTrue": "Yes", "isFalse": "No"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "Yes"); }},
        ActionCase{"StringCompare equal", R"([{"type": "StringCompare", "stringVariable": {"var": "word"}, "compareTo": "open", "equalEvent": "Yes", "notEqualEvent": "No"}])",
                   [](Harness& h) { EXPECT_EQ(State(h), "Yes"); }},
        ActionCase{"SetStringValue then StringCompare",
                   R"([{"type": "SetStringValue", "stringVariable": {"var": "word"}, "stringValue": "shut"},
                       {"type": "StringCompare", "stringVariable": {"var": "word"}, "compareTo": "open", "equalEvent": "Yes", "notEqualEvent": "No"}])",
                   [](Harness& h) {
                       // The state No shows that the comparison saw the new word within the same
                       // run of the list. The variable is then checked on its own.
                       EXPECT_EQ(State(h), "No");
                       EXPECT_EQ(Var(h, "Script", "word").GetString(), "shut");
                   }},
        ActionCase{"GetFsmVariable",
                   R"([{"type": "GetFsmVariable", "gameObject": "Lamp", "fsmName": "Lamp", "variableName": "level", "storeValue": {"var": "got"}},
                       {"type": "GetFsmVariable", "gameObject": "Lamp", "variableName": "level", "storeValue": {"var": "gotFloat"}}])",
                   [](Harness& h) {
                       // The first action names the machine and the second leaves the name out,
                       // and both find the same one. The int 2 stored into a float variable
                       // arrives as 2.0.
                       EXPECT_EQ(Var(h, "Script", "got").GetInt(), 2);
                       EXPECT_FLOAT_EQ(Var(h, "Script", "gotFloat").GetFloat(), 2.0f);
                   }},
        ActionCase{"SetFsmVariable",
                   R"([{"type": "SetFsmVariable", "gameObject": "Lamp", "variableName": "label", "setValue": "on"},
                       {"type": "SetFsmVariable", "gameObject": "Lamp", "variableName": "level", "setValue": {"var": "n"}},
                       {"type": "SetFsmVariable", "gameObject": "Lamp", "variableName": "ratio", "setValue": 1}])",
                   [](Harness& h) {
                       // The three values come from a string constant, from the variable n, which
                       // holds 3, and from the whole number 1, which a float variable accepts as
                       // 1.0.
                       EXPECT_EQ(Var(h, "Lamp", "label").GetString(), "on");
                       EXPECT_EQ(Var(h, "Lamp", "level").GetInt(), 3);
                       EXPECT_FLOAT_EQ(Var(h, "Lamp", "ratio").GetFloat(), 1.0f);
                   }},
        ActionCase{"WaitForFsmState",
                   R"([{"type": "WaitForFsmState", "gameObject": "Lamp", "stateName": "On", "finishEvent": "Done"}])",
                   [](Harness& h) {
                       // The extra frames show that the action keeps waiting while Lamp is in Off.
                       // The event switches Lamp at once, but Script notices when its action runs
                       // in the next frame, hence the step before the second check.
                       h.Step(2);
                       EXPECT_EQ(State(h), "Run") << "the lamp is still off";
                       Machine(h, "Lamp").SendEvent("TurnOn");
                       h.Step();
                       EXPECT_EQ(State(h), "Done");
                   }},
        ActionCase{"SendMessage to another machine",
                   R"([{"type": "SendMessage", "gameObject": "Lamp", "method": "SendEvent", "argument": "TurnOn"}])",
                   [](Harness& h) { EXPECT_EQ(Machine(h, "Lamp").GetActiveStateName(), "On"); }}),
    [](const ::testing::TestParamInfo<ActionCase>& testCase) {
        // Test names may hold letters, digits and underscores, so "IntAdd every frame" becomes
        // IntAdd_every_frame. Descriptions must stay distinct after this replacement. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name = testCase.param.what;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

namespace {

// The action is a single JSON object without brackets, unlike the lists in ActionCase. The
// diagnostic is matched as a part of the logged line, so it need not be the whole message.
struct BadActionCase {
    const char* what;
    const char* action;      // the only action of "Run"
    const char* diagnostic;  // follows the place of the action in the file
};

class BadRoomScriptActionTest : public RoomScriptContent, public ::testing::TestWithParam<BadActionCase> {};

}  // namespace

TEST_P(BadRoomScriptActionTest, IsReportedAtLoadWithItsPlace) {
    const BadActionCase& c = GetParam();
    // The brackets make a list of one, which is why the expected place below says action 0.
    auto harness = Make(std::string("[") + c.action + "]");
    // Ends at the opening parenthesis because the action's type follows there and differs between
    // rows.
    const std::string place = "Scenes/Main.json: Script: FsmComponent.fsm: state 'Run': action 0 (";
    // Must come before Boot, since the diagnostics appear while the scene loads.
    harness->Logs().Expect(place);
    // A bad action is reported but does not stop the boot.
    ASSERT_TRUE(harness->Boot()) << c.what;
    int named = 0;
    for (const std::string& line : harness->Logs().Diagnostics()) {
        // The comparison adds 1 for a line that holds both the place and the text. Requiring
        // exactly one such line also catches a message that is logged twice or is attached to
        // another place.
        named += line.find(place) != std::string::npos && line.find(c.diagnostic) != std::string::npos;
    }
    EXPECT_EQ(named, 1) << c.what << ": want one diagnostic with '" << c.diagnostic << "'";
}

// The first text starts with "SetIntValue): " and so also pins the type name after the place. The
// other rows break one thing each: two values against one event, a string for the int level, the
// string label stored into the int got, or the state "Of" where Lamp has Off and On. Hidden is
// inactive, yet the message is about its lacking machine, so the object itself was found.
INSTANTIATE_TEST_SUITE_P(
    Actions, BadRoomScriptActionTest,
    ::testing::Values(
        BadActionCase{"a constant to write into", R"({"type": "SetIntValue", "intVariable": 3, "intValue": 7})",
                      "SetIntValue): \"intVariable\" names the variable to write: {\"var\": name}"},
        BadActionCase{"switch lists of two lengths", R"({"type": "IntSwitch", "intVariable": 1, "compareTo": [1, 2], "sendEvent": ["A"]})",
                      "IntSwitch has 2 values in \"compareTo\" and 1 events in \"sendEvent\""},
        BadActionCase{"an object for a component", R"({"type": "EnableComponent", "component": "Lamp"})",
                      "\"component\" names an object; name one of its components"},
        BadActionCase{"no such machine", R"({"type": "SetFsmVariable", "gameObject": "Hidden", "variableName": "x", "setValue": 1})",
                      "'Hidden' has no state machine"},
        BadActionCase{"no such variable", R"({"type": "GetFsmVariable", "gameObject": "Lamp", "variableName": "lvl", "storeValue": {"var": "got"}})",
                      "the state machine 'Lamp' on 'Lamp' has no variable 'lvl'"},
        BadActionCase{"a value of another type", R"({"type": "SetFsmVariable", "gameObject": "Lamp", "variableName": "level", "setValue": "high"})",
                      "the variable 'level' is int, which the value given does not fit"},
        BadActionCase{"a store of another type", R"({"type": "GetFsmVariable", "gameObject": "Lamp", "variableName": "label", "storeValue": {"var": "got"}})",
                      "the variable 'got' is int, which the value given does not fit"},
        BadActionCase{"no such state", R"({"type": "WaitForFsmState", "gameObject": "Lamp", "stateName": "Of", "finishEvent": "Done"})",
                      "the state machine 'Lamp' on 'Lamp' has no state 'Of'"}),
    [](const ::testing::TestParamInfo<BadActionCase>& testCase) {
        // The same replacement as in the first table, so "no such state" becomes no_such_state.
        std::string name = testCase.param.what;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });
