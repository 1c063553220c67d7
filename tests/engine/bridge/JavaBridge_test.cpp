/*
 * Checks the desktop Java bridge from the bottom up: calls by name on a small registered class,
 * refused calls, messages sent from another thread, and the native dialogs built on it. Counter
 * plays the Java class, and JavaMessageReceiver notes what reaches a game object and in which
 * frame. A call through the bridge is answered at once, whereas a message waits in a queue until
 * the next frame or an explicit DeliverMessages. The dialog tests cover the layout of the box on
 * its own and then the plug-in's answers, which travel as such messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopJavaBridge.h"
#include "engine/bridge/DialogBoxPresenter.h"
#include "engine/bridge/NativeDialogPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/BareRuntime.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

using engine::JavaArgs;
using engine::JavaValue;

// A stand-in class with one static method and instances that add to a total.
class Counter final : public engine::DesktopJavaClass {
public:
    class Instance final : public engine::DesktopJavaObject {
    public:
        explicit Instance(int start) : DesktopJavaObject("com.example.Counter"), total(start) {}
        // Returning false means that the method or its arguments do not fit; the bridge turns that
        // into a diagnostic and a null answer. The count is tested before args[0] is read.
        bool Call(std::string_view method, const JavaArgs& args, JavaValue& result) override {
            if (method != "add" || args.size() != 1 || !args[0].AsInt()) return false;
            total += *args[0].AsInt();
            result = total;
            return true;
        }
        int total;
    };
    bool CallStatic(std::string_view method, const JavaArgs& args, JavaValue& result) override {
        // Takes exactly one string, so the call with 7 further down is refused although the name
        // is right.
        if (method != "twice" || args.size() != 1 || !args[0].AsString()) return false;
        result = *args[0].AsString() + *args[0].AsString();
        return true;
    }
    engine::JavaObjectRef NewObject(const JavaArgs& args) override {
        // A missing or non-int start counts as 0, so this constructor never refuses its arguments.
        return std::make_shared<Instance>(args.empty() || !args[0].AsInt() ? 0 : *args[0].AsInt());
    }
};

// Records the messages it gets ("method text") and the frame of each, and the frame of its
// Updates.
class JavaMessageReceiver final : public engine::Component {
public:
    std::vector<std::string> got;
    std::vector<long long> gotIn;
    std::vector<long long> updatedBefore;  // the frame of the last Update when each came
    long long lastUpdate = -1;
    // The value has to hold a string, as std::get throws for another alternative. Every message is
    // accepted, whatever its name.
    bool ReceiveMessage(std::string_view message, const engine::MessageValue& value) override {
        got.push_back(std::string(message) + " " + std::get<std::string>(value));
        gotIn.push_back(engine::Time::GetFrameCount());
        // Keeps lastUpdate as it stands on arrival, which tells whether this frame's Update had
        // already run.
        updatedBefore.push_back(lastUpdate);
        return true;
    }
    void Update() override { lastUpdate = engine::Time::GetFrameCount(); }
};

TEST(JavaBridgeTest, DesktopClassesObjectsAndProxiesAreCalledByName) {
    testing_support::BareRuntime runtime;
    engine::DesktopJavaBridge bridge;
    bridge.RegisterClass("com.example.Counter", std::make_shared<Counter>());

    const JavaValue twice = bridge.CallStatic("com.example.Counter", "twice", {"ab"});
    ASSERT_NE(twice.AsString(), nullptr);
    EXPECT_EQ(*twice.AsString(), "abab");

    engine::JavaObjectRef counter = bridge.NewObject("com.example.Counter", {5});
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetClassName(), "com.example.Counter");
    bridge.Call(counter, "add", {2});
    const JavaValue total = bridge.Call(counter, "add", {3});
    ASSERT_NE(total.AsInt(), nullptr);
    // The sum 5 + 2 + 3 shows that both calls reached the same instance and that its state lasts
    // between them.
    EXPECT_EQ(*total.AsInt(), 10);

    std::vector<std::string> calls;
    // A proxy is called through the bridge like any other object, and its function runs within the
    // call, so calls can be read straight afterwards.
    engine::JavaObjectRef listener = bridge.CreateProxy("com.example.Listener", [&](std::string_view method, const JavaArgs& args) {
        calls.push_back(std::string(method) + "/" + std::to_string(args.size()));
        return JavaValue(true);
    });
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->GetClassName(), "com.example.Listener");
    const JavaValue answered = bridge.Call(listener, "onReward", {"coins", 3});
    EXPECT_EQ(calls, (std::vector<std::string>{"onReward/2"}));
    ASSERT_NE(answered.AsBool(), nullptr);
    EXPECT_TRUE(*answered.AsBool());
}

TEST(JavaBridgeTest, CallsThatCannotBeMadeAreDiagnosticsAndAnswerNull) {
    testing_support::BareRuntime runtime;
    engine::DesktopJavaBridge bridge;
    bridge.RegisterClass("com.example.Counter", std::make_shared<Counter>());
    struct Case {
        const char* diagnostic;
        // The call is wrapped in a function so that it runs inside the loop, after its diagnostic
        // has been announced with Expect.
        std::function<JavaValue()> call;
    };
    for (const Case& c : {
             Case{"no class 'com.example.Missing'", [&] { return bridge.CallStatic("com.example.Missing", "twice", {"a"}); }},
             Case{"has no static method twice taking 1 argument", [&] { return bridge.CallStatic("com.example.Counter", "twice", {7}); }},
             Case{"has no method add taking 0 argument", [&] { return bridge.Call(bridge.NewObject("com.example.Counter"), "add"); }},
             Case{"a null object", [&] { return bridge.Call(nullptr, "add", {1}); }},
         }) {
        SCOPED_TRACE(c.diagnostic);
        runtime.Logs().Expect(c.diagnostic);
        EXPECT_TRUE(c.call().IsNull());
        EXPECT_EQ(runtime.Logs().Count(c.diagnostic), 1);
    }
    runtime.Logs().Expect("no object of class 'com.example.Missing'");
    // NewObject answers with a null reference and not a null JavaValue, so it does not fit the
    // table above.
    EXPECT_EQ(bridge.NewObject("com.example.Missing"), nullptr);
}

TEST(JavaBridgeTest, MessagesFromAnyThreadReachTheNamedObjectAtTheStartOfTheNextFrame) {
    testing_support::TempFolder content("escape-bridge");
    content.Write("ProjectSettings.json", R"({"scenes": ["Empty"]})");
    content.Write("Scenes/Empty.json", R"({"objects": []})");
    testing_support::HarnessOptions options;
    options.content = content.Path();
    testing_support::Harness h(options);
    auto& receiver = engine::GameObject::Create("JavaMessageReceiver").AddComponent<JavaMessageReceiver>();
    // Runs one frame first, so that lastUpdate holds a real frame number before the messages come.
    h.Step();
    engine::JavaBridge* bridge = engine::JavaBridge::Current();
    ASSERT_EQ(bridge, &h.Engine().GetModule<engine::BridgeModule>()->GetBridge());

    std::thread javaSide([bridge] {
        for (int i = 0; i < 3; ++i) bridge->SendMessage("JavaMessageReceiver", "OnAnswer", std::to_string(i));
    });
    // Joining before the checks means that the three messages are queued and that no other thread
    // is sending while they are counted.
    javaSide.join();
    EXPECT_TRUE(receiver.got.empty()) << "nothing is delivered off the main thread";
    EXPECT_EQ(bridge->GetPendingMessageCount(), 3u);
    h.Step();
    EXPECT_EQ(receiver.got, (std::vector<std::string>{"OnAnswer 0", "OnAnswer 1", "OnAnswer 2"}));
    EXPECT_EQ(receiver.gotIn[0], receiver.lastUpdate) << "delivered in the next frame";
    // If the messages come in frame 5, lastUpdate still reads 4 on arrival and becomes 5 when that
    // frame's Update runs.
    EXPECT_EQ(receiver.updatedBefore[0], receiver.gotIn[0] - 1) << "before that frame's updates";

    h.Logs().Expect("no active object has that name");
    bridge->SendMessage("Nobody", "OnAnswer", "3");
    h.Step();
    EXPECT_EQ(h.Logs().Count("for 'Nobody'"), 1);
    // A message that finds no receiver is reported and dropped, not kept for a later frame.
    EXPECT_EQ(bridge->GetPendingMessageCount(), 0u);
}

TEST(DialogBoxPresenterTest, TheBoxAndItsButtonsFitEveryScreen) {
    engine::DesktopDialogPlugin::Box box{1, "Title", "Message", {{"No", false}, {"Yes", true}}};
    // The sizes run from tall phones to a landscape screen and a tiny square, where a box of fixed
    // size or margins would not fit.
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 2340}, std::pair{320, 480}, std::pair{960, 540}, std::pair{200, 200}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const auto layout = engine::DialogBoxPresenter::LayOut(box, w, h);
        // Shared edges count as inside, so a part may fill its container exactly.
        const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
            return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
                   inner.yMax() <= outer.yMax();
        };
        EXPECT_TRUE(inside(layout.box, layout.veil));
        EXPECT_TRUE(inside(layout.title, layout.box));
        EXPECT_TRUE(inside(layout.message, layout.box));
        ASSERT_EQ(layout.buttonCount, 2);
        EXPECT_TRUE(inside(layout.buttons[0], layout.box));
        EXPECT_TRUE(inside(layout.buttons[1], layout.box));
        EXPECT_LT(layout.buttons[0].xMax(), layout.buttons[1].xMin()) << "side by side, apart";
        // With y growing upwards, the buttons lie below the message and the message below the
        // title. These may touch, while the two buttons need a real gap.
        EXPECT_LE(layout.buttons[0].yMax(), layout.message.yMin());
        EXPECT_LE(layout.message.yMax(), layout.title.yMin());
        EXPECT_GT(layout.message.height, 0);
    }
}

TEST(DesktopDialogPluginTest, HonoursTheMethodTableAndAnswersToTheDialogManager) {
    testing_support::BareRuntime runtime;
    engine::DesktopJavaBridge bridge;
    engine::DesktopDialogPlugin plugin(bridge);
    using Plugin = engine::NativeDialogPlugin;
    JavaValue first, second, none;
    ASSERT_TRUE(plugin.CallStatic(Plugin::kShowDialogClose, {"T", "M", "Close"}, first));
    ASSERT_TRUE(plugin.CallStatic(Plugin::kShowDialogOK, {"T2", "M2", "Ok", "Cancel"}, second));
    ASSERT_NE(first.AsInt(), nullptr);
    ASSERT_NE(second.AsInt(), nullptr);
    EXPECT_NE(*first.AsInt(), *second.AsInt());
    EXPECT_EQ(plugin.GetTop()->id, *second.AsInt()) << "the newest box is on top";
    // Both refusals must leave the boxes as they were: once the second box is dismissed below, the
    // first is on top again.
    EXPECT_FALSE(plugin.CallStatic(Plugin::kShowDialogOK, {"too", "few"}, none));
    EXPECT_FALSE(plugin.CallStatic(Plugin::kDissmissDialog, {"1"}, none)) << "the id is an int";

    ASSERT_TRUE(plugin.CallStatic(Plugin::kDissmissDialog, {*second.AsInt()}, none));
    EXPECT_EQ(plugin.GetTop()->id, *first.AsInt());
    EXPECT_EQ(bridge.GetPendingMessageCount(), 0u) << "a dismissal by the game is not answered";

    // Messages find their object by name, so the receiver carries the name the plug-in sends to
    // and has to exist before DeliverMessages.
    auto& manager = engine::GameObject::Create(Plugin::kReceiver).AddComponent<JavaMessageReceiver>();
    EXPECT_TRUE(plugin.Answer(*first.AsInt(), false));
    EXPECT_FALSE(plugin.Answer(*first.AsInt(), false)) << "answered once";
    // This reuses second, so from here on it holds the id of the new box and not that of the
    // dismissed one.
    ASSERT_TRUE(plugin.CallStatic(Plugin::kShowDialog, {"T3", "M3"}, second));
    EXPECT_TRUE(plugin.Answer(*second.AsInt(), true));
    // No engine steps frames in this test, so the queue is emptied by hand.
    bridge.DeliverMessages();
    // False is sent as OnCancel and true as OnSubmit, each with the box's id as text. The
    // dismissed box and the repeated answer add nothing.
    EXPECT_EQ(manager.got, (std::vector<std::string>{"OnCancel " + std::to_string(*first.AsInt()),
                                                     "OnSubmit " + std::to_string(*second.AsInt())}));
    EXPECT_EQ(plugin.GetTop(), nullptr);
}

}  // namespace
