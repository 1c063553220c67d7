/*
 * Checks calls that a scene file attaches to a button's onClick: they are read and checked while
 * the scene loads, and run when the button is tapped. The tests write a scene into a temporary
 * content folder, start a Harness on it, tap the button and compare the lines a MessageRecorder
 * has noted. Entries that cannot work must each give one diagnostic at load and leave the good
 * entry beside them working. Further tests send messages directly from code, and follow calls
 * through template instances and a runtime copy.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/serial/Instantiate.h"
#include "support/Harness.h"
#include "support/MessageRecorder.h"

using engine::GameObject;
using testing_support::MessageRecorder;
using Lines = std::vector<std::string>;

namespace {

// A scene with an overlay canvas whose button "Canvas/Start" makes the calls given, a
// recorder "Host" and a plain object "Other".
std::string SceneWithCalls(const std::string& calls) {
    // The calls are pasted in unchanged as the value of "onClick", so they must be the text of a
    // complete JSON array; "[]" gives a button without calls.
    return R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Canvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
         "children": [{"name": "Start", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
                       "components": [{"type": "Image"}, {"type": "Button", "onClick": )" +
           calls + R"(}]}]},
        {"name": "Host", "components": [{"type": "MessageRecorder"}]},
        {"name": "Other"}]})";
}

class MessageCallsTest : public ::testing::Test {
protected:
    // The recorder type is registered before a test body loads content that names it. The folder
    // can be written to here because members are constructed before the constructor body runs,
    // wherever they are declared.
    MessageCallsTest() {
        MessageRecorder::Register();
        content.Write("ProjectSettings.json", content_test::Settings(R"(["Level"])"));
    }
    // Returns a reference to the recorder's own list, so a caller that keeps it also sees calls
    // recorded later. If the object or recorder is missing, the test is marked as failed and the
    // static empty list is returned, which outlives the call.
    const Lines& Recorded(testing_support::Harness& harness, std::string_view host = "Host") {
        static const Lines none;
        GameObject* object = harness.Find(host);
        const auto* recorder = object ? object->GetComponent<MessageRecorder>() : nullptr;
        EXPECT_NE(recorder, nullptr) << "no recorder at " << host;
        return recorder ? recorder->Calls() : none;
    }
    testing_support::TempFolder content{"escape-content"};
};

struct BadCallCase {
    const char* what;
    const char* call;        // one entry of the list, before a good call of Welcome
    const char* diagnostic;  // must appear, naming the file, the button's path and its field
};

// Adds the parameter to the shared fixture through WithParamInterface, so the plain TEST_F cases
// on MessageCallsTest can use the same helpers without being parameterized.
class BadCallTest : public MessageCallsTest, public ::testing::WithParamInterface<BadCallCase> {};

}  // namespace

TEST_F(MessageCallsTest, AClickDeliversEachCallWithItsArgumentToAnotherObject) {
    // SetSpeed is given both 2 and 0.5, since a whole number is accepted where a float is wanted;
    // the reverse, 2.5 for an int, is among the refused cases. The two SetTarget entries cover a
    // reference to an object and one to a component on an object.
    content.Write("Scenes/Level.json", SceneWithCalls(R"([
        {"target": "Host", "method": "Welcome"},
        {"target": "Host", "method": "SetFlag", "argument": true},
        {"target": "Host", "method": "SetCount", "argument": 3},
        {"target": "Host", "method": "SetSpeed", "argument": 2},
        {"target": "Host", "method": "SetSpeed", "argument": 0.5},
        {"target": "Host", "method": "SetLabel", "argument": "open"},
        {"target": "Host", "method": "SetTarget", "argument": {"object": "Other"}},
        {"target": "Host", "method": "SetTarget", "argument": {"object": "Canvas/Start", "component": "Button"}}])"));
    testing_support::Harness harness({.content = content.Path()});
    harness.Step();
    EXPECT_TRUE(Recorded(harness).empty()) << "nothing is called before the click";
    harness.TapObject("Canvas/Start");
    const Lines once{"Host.Welcome()",   "Host.SetFlag(true)",  "Host.SetCount(3)",     "Host.SetSpeed(2)",
                     "Host.SetSpeed(0.5)", "Host.SetLabel(open)", "Host.SetTarget(Other)", "Host.SetTarget(Start)"};
    // Comparing the complete list also fixes the order: calls run as they are listed in the file.
    EXPECT_EQ(Recorded(harness), once);
    harness.TapObject("Canvas/Start");
    // Eight calls for each tap make 16, so a second tap runs the same list again and the recorder
    // keeps the earlier lines.
    EXPECT_EQ(Recorded(harness).size(), 2 * once.size());
}

TEST_F(MessageCallsTest, DeclaredMessagesAnswerSendMessageAndCheckTheirArgument) {
    content.Write("Scenes/Level.json", SceneWithCalls("[]"));
    testing_support::Harness harness({.content = content.Path()});
    GameObject* host = harness.Find("Host");
    EXPECT_TRUE(host->SendMessage("SetCount", 7));
    // Messages from code and clip events may come without a value: the parameter's empty value.
    EXPECT_TRUE(host->SendMessage("SetLabel"));
    // A wrong argument type gives two messages, one from the type check and one saying that no
    // receiver was found, and SendMessage returns false.
    harness.Logs().Expect("MessageRecorder: the message 'SetCount' takes an int; it came with a text");
    harness.Logs().Expect("SendMessage SetCount has no receiver");
    EXPECT_FALSE(host->SendMessage("SetCount", std::string("seven")));
    // The refused "seven" leaves no line, and the message sent without a value is recorded with an
    // empty text.
    EXPECT_EQ(Recorded(harness), (Lines{"Host.SetCount(7)", "Host.SetLabel()"}));
}

TEST_P(BadCallTest, IsReportedAtLoadWithTheSceneAndTheObjectPathAndTheGoodCallsStillRun) {
    const BadCallCase& c = GetParam();
    // The bad entry comes first, giving [bad, Welcome], so the test fails if reading the list
    // stops at the first fault.
    content.Write("Scenes/Level.json",
                  SceneWithCalls(std::string("[") + c.call + R"(, {"target": "Host", "method": "Welcome"}])"));
    // The diagnostics appear while the scene loads, so Boot must wait until the expectation is
    // registered.
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("Scenes/Level.json: Canvas/Start: Button.onClick");
    ASSERT_TRUE(harness.Boot()) << c.what;
    int named = 0;
    for (const std::string& line : harness.Logs().Diagnostics()) {
        // Adds 1 when one and the same line holds both the place and the reason. Counting, instead
        // of setting a flag, also catches a fault reported twice.
        named += line.find("Scenes/Level.json: Canvas/Start: Button.onClick") != std::string::npos &&
                 line.find(c.diagnostic) != std::string::npos;
    }
    EXPECT_EQ(named, 1) << c.what << ": want one diagnostic with '" << c.diagnostic << "'";
    harness.TapObject("Canvas/Start");
    EXPECT_EQ(Recorded(harness).back(), "Host.Welcome()") << c.what;
}

// The reasons cover lookup (target, method), the argument's type and range, and the shape of the
// entry. 9999999999 is a whole number but exceeds the largest 32-bit int, 2147483647, so it gets
// its own message instead of the one for a wrong type.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCallTest,
    ::testing::Values(
        BadCallCase{"unknown method", R"({"target": "Host", "method": "Welcom"})",
                    "no component of 'Host' answers the message 'Welcom' (it answers Welcome, SetFlag, SetCount, SetSpeed, "
                    "SetLabel, SetTarget)"},
        BadCallCase{"target without messages", R"({"target": "Other", "method": "Welcome"})",
                    "no component of 'Other' answers the message 'Welcome' (its components answer no messages)"},
        BadCallCase{"unknown target", R"({"target": "Nobody", "method": "Welcome"})", "broken reference: no object at 'Nobody'"},
        BadCallCase{"text for an int", R"({"target": "Host", "method": "SetCount", "argument": "three"})",
                    "the message 'SetCount' of MessageRecorder on 'Host' takes an int; the call gives a text"},
        BadCallCase{"float for an int", R"({"target": "Host", "method": "SetCount", "argument": 2.5})",
                    "takes an int; the call gives a float"},
        BadCallCase{"missing argument", R"({"target": "Host", "method": "SetCount"})", "takes an int; the call gives no argument"},
        BadCallCase{"argument to a message without one", R"({"target": "Host", "method": "Welcome", "argument": 1})",
                    "takes no argument; the call gives an int"},
        BadCallCase{"int out of range", R"({"target": "Host", "method": "SetCount", "argument": 9999999999})",
                    "the number 9999999999 does not fit an int"},
        BadCallCase{"no method", R"({"target": "Host"})", "a call needs the name of its \"method\""},
        BadCallCase{"no target", R"({"method": "Welcome"})", "a call needs a \"target\" object"},
        BadCallCase{"unknown key", R"({"target": "Host", "method": "Welcome", "args": 1})", "unknown key \"args\" of a call"},
        BadCallCase{"array argument", R"({"target": "Host", "method": "SetCount", "argument": [1]})",
                    "an argument is null, true or false, a number, a text or {\"object\": path}; found an array"}),
    [](const ::testing::TestParamInfo<BadCallCase>& testCase) {
        // GoogleTest accepts letters, digits and underscores in these names and needs them unique,
        // so "text for an int" becomes text_for_an_int. Two descriptions must not differ in
        // punctuation alone. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = testCase.param.what;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(MessageCallsTest, CallsInsideATemplateReachTheirOwnInstanceAndCopiesKeepThem) {
    // The targets are written from the template's own root, "Panel/Host", although no instance in
    // the scene is called Panel. They must resolve inside the instance being built, whatever name
    // the scene gives it.
    content.Write("Prefabs/Panel.json", R"({
        "name": "Panel", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [
          {"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]},
           "components": [{"type": "Image"}, {"type": "Button", "onClick": [
             {"target": "Panel/Host", "method": "SetLabel", "argument": "inside"},
             {"target": "Panel/Host", "method": "SetTarget", "argument": {"object": "Panel/Button"}}]}]},
          {"name": "Host", "components": [{"type": "MessageRecorder"}]}]})");
    // Right is a second instance of the same template, so a target resolved outside its own
    // instance could end up at the wrong recorder.
    content.Write("Scenes/Level.json", R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"template": "Prefabs/Panel", "name": "Left"},
        {"template": "Prefabs/Panel", "name": "Right", "active": false}]})");
    testing_support::Harness harness({.content = content.Path()});
    harness.TapObject("Left/Button");
    // Kept as a reference on purpose: the last check reads it again after the copy was tapped and
    // still wants two lines.
    const Lines& left = Recorded(harness, "Left/Host");
    EXPECT_EQ(left, (Lines{"Host.SetLabel(inside)", "Host.SetTarget(Button)"}));

    GameObject* copy = engine::Instantiate(*harness.Find("Left"));
    ASSERT_NE(copy, nullptr);
    // Left is switched off and one frame is run before the next tap, so that the original button
    // does not compete with the copy's.
    harness.Find("Left")->SetActive(false);
    harness.Step();
    harness.TapObject("Left(Clone)/Button");
    const auto* copied = copy->GetTransform().Find("Host")->GetGameObject().GetComponent<MessageRecorder>();
    // Two lines, not four: the copy's recorder does not start with the calls Left had already
    // recorded. The recorded target is compared by name, and Button is the name in both trees.
    EXPECT_EQ(copied->Calls(), (Lines{"Host.SetLabel(inside)", "Host.SetTarget(Button)"}));
    EXPECT_EQ(left.size(), 2u) << "the copy's calls go to the copy";
}
