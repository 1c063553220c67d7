/*
 * Checks the state action that sends a message to an object's components, with the method and
 * argument given as constants or taken from variables. Each test supplies a list of actions, which
 * is placed into a fixed scene with two recording objects. Booting loads the scene and reports
 * calls that can be seen to be wrong; Go then enters the sending state, and the recorders show
 * what arrived.
 */
#include <gtest/gtest.h>

#include "engine/fsm/FsmComponent.h"
#include "support/Harness.h"
#include "support/MessageRecorder.h"
#include "support/TempFolder.h"

using testing_support::MessageRecorder;
using Lines = std::vector<std::string>;

namespace {

// "Caller" sends, in its state "Send", the actions given; "Host" and "Caller" record.
std::string Scene(const std::string& actions) {
    // `actions` is inserted as it stands, so it must be a complete JSON array, brackets included.
    return R"({"objects": [
        {"name": "Host", "components": [{"type": "MessageRecorder"}]},
        {"name": "Caller", "components": [{"type": "MessageRecorder"}, {"type": "FsmComponent", "fsm": {
          "variables": [{"name": "count", "type": "int", "value": 4}, {"name": "where", "type": "vector3"},
                        {"name": "name", "type": "string", "value": "SetCount"}],
          "states": [{"name": "Idle", "transitions": [{"event": "Go", "to": "Send"}]},
                     {"name": "Send", "actions": )" +
           actions + R"(}]}}]}]})";
}

class FsmSendMessageTest : public ::testing::Test {
protected:
    FsmSendMessageTest() {
        MessageRecorder::Register();
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
    }
    // Leaves the harness unbooted, so that a test can announce load diagnostics before it calls
    // Boot.
    testing_support::Harness& Make(const std::string& actions) {
        content.Write("Scenes/Main.json", Scene(actions));
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.content = content.Path(), .boot = false});
        return *harness;
    }
    void Go() {
        // An event sent before the machine has started is ignored, so one frame runs first.
        harness->Step();
        engine::FsmComponent::Find(*harness->Find("Caller"))->SendEvent("Go");
    }
    // Returns the recorder's own list by reference, so it reflects later calls and is valid as
    // long as the object exists.
    const Lines& Calls(std::string_view object) { return harness->Find(object)->GetComponent<MessageRecorder>()->Calls(); }

    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

}  // namespace

TEST_F(FsmSendMessageTest, SendsToAnObjectByPathOrToItsOwnWithAConstantOrAVariable) {
    Make(R"([{"type": "SendMessage", "gameObject": "Host", "method": "SetCount", "argument": {"var": "count"}},
             {"type": "SendMessage", "gameObject": "Host", "method": "SetLabel", "argument": "fixed"},
             {"type": "SendMessage", "method": "Welcome"},
             {"type": "SendMessage", "gameObject": "Host", "method": {"var": "name"}, "argument": 9}])");
    ASSERT_TRUE(harness->Boot());
    Go();
    // The calls arrive in the order of the actions. The 4 comes from `count`, and the last call
    // gets its method name from the variable `name`, which holds "SetCount".
    EXPECT_EQ(Calls("Host"), (Lines{"Host.SetCount(4)", "Host.SetLabel(fixed)", "Host.SetCount(9)"}));
    // The action without a "gameObject" went to the object that carries the machine.
    EXPECT_EQ(Calls("Caller"), (Lines{"Caller.Welcome()"}));
}

TEST_F(FsmSendMessageTest, AConstantCallNoTargetAnswersIsADiagnosticAtLoad) {
    Make(R"([{"type": "SendMessage", "gameObject": "Host", "method": "Nope"},
             {"type": "SendMessage", "gameObject": "Host", "method": "SetCount", "argument": {"var": "where"}}])");
    // Stops at the word "action" so that this one expectation matches the diagnostics of both
    // actions; the checks after Boot tell them apart.
    harness->Logs().Expect("Scenes/Main.json: Caller: FsmComponent.fsm: state 'Send': action");
    ASSERT_TRUE(harness->Boot());
    EXPECT_TRUE(harness->Logs().Contains(
        "Scenes/Main.json: Caller: FsmComponent.fsm: state 'Send': action 0 (SendMessage): no component of 'Host' answers the "
        "message 'Nope'"));
    EXPECT_TRUE(harness->Logs().Contains("action 1 (SendMessage): the variable 'where' is a vector, which a message cannot carry"));
}

TEST_F(FsmSendMessageTest, AMethodFromAVariableIsCheckedWhenSent) {
    Make(R"([{"type": "SendMessage", "gameObject": "Host", "method": {"var": "name"}, "argument": "text"}])");
    ASSERT_TRUE(harness->Boot());
    // Announced after Boot, since the mistake comes to light when Go sends the message. The method
    // accepts an int and gets "text", so it is not called and the message counts as unanswered.
    harness->Logs().Expect("the message 'SetCount' takes an int; it came with a text");
    harness->Logs().Expect("SendMessage SetCount has no receiver! (object 'Host')");
    Go();
    EXPECT_TRUE(Calls("Host").empty());
}
