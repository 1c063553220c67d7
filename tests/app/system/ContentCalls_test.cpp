/*
 * Checks that buttons and pointer listeners deliver the calls wired to their events in the Wiring
 * scene. Each case holds a name, a gesture and the expected calls. The single parameterised test
 * boots a new harness for each case, makes the gesture and compares all that the recorder on the
 * object Log received, so a missing, extra or misplaced call fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EscapeSystem.h"
#include "support/Harness.h"
#include "support/MessageRecorder.h"

using Lines = std::vector<std::string>;
using testing_support::Harness;

namespace {

testing_support::HarnessOptions WiringOptions() {
    // The recorder sits on an object of the scene, so its type is registered before a harness is
    // built from these options.
    testing_support::MessageRecorder::Register();
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("room-authoring");
    options.scene = "Wiring";
    options.install = escape_system::InstallEscapeSystem;
    return options;
}

struct WiringCase {
    const char* what;
    std::function<void(Harness&)> gesture;
    Lines calls;  // what the recorder "Log" received, in order
};

// The extra frame is for clicks that are reported late: NBButtonScale sends its onClick one frame
// after the tap, and without the step that call would be missing from the list.
void TapThenFrame(Harness& harness, std::string_view object) {
    harness.TapObject(object);
    harness.Step();
}

class WiringTest : public ::testing::TestWithParam<WiringCase> {};

}  // namespace

// Every button and pointer listener takes calls on each of its events, and delivers them
// when the player acts on it.
TEST_P(WiringTest, EachEventOfEachButtonAndListenerDeliversItsCalls) {
    const WiringCase& c = GetParam();
    Harness harness(WiringOptions());
    harness.Step();
    c.gesture(harness);
    EXPECT_EQ(harness.Find("Log")->GetComponent<testing_support::MessageRecorder>()->Calls(), c.calls) << c.what;
}

// The order within a list matters. NBButtonScale, for one, sends onLongPress before onClick even
// on a plain tap. For QTriggerListener, a tap brings no drag events and a drag brings no click.
INSTANTIATE_TEST_SUITE_P(
    Cases, WiringTest,
    ::testing::Values(
        WiringCase{"Button", [](Harness& h) { TapThenFrame(h, "Canvas/Button"); }, {"Log.SetLabel(Button.onClick)"}},
        WiringCase{"NBButtonScale", [](Harness& h) { TapThenFrame(h, "Canvas/Scale"); },
                   {"Log.SetLabel(Scale.onLongPress)", "Log.SetLabel(Scale.onClick)"}},
        WiringCase{"NBButtonToggle", [](Harness& h) { TapThenFrame(h, "Canvas/Toggle"); },
                   {"Log.SetLabel(Toggle.onValueChange)", "Log.SetLabel(Toggle.onClick)"}},
        WiringCase{"QiroScaleSprite", [](Harness& h) { TapThenFrame(h, "Sprite"); },
                   {"Log.SetLabel(Sprite.pointDwon)", "Log.SetLabel(Sprite.pointUp)", "Log.SetLabel(Sprite.onClick)"}},
        WiringCase{"NBEventTriggerListener", [](Harness& h) { TapThenFrame(h, "Listener"); },
                   {"Log.SetLabel(Listener.OnEnter)", "Log.SetLabel(Listener.OnDown)", "Log.SetLabel(Listener.OnUp)",
                    "Log.SetLabel(Listener.OnClick)", "Log.SetLabel(Listener.OnExit)"}},
        WiringCase{"QTriggerListener tap", [](Harness& h) { TapThenFrame(h, "Trigger"); },
                   {"Log.SetLabel(Trigger.onUp)", "Log.SetLabel(Trigger.onClick)"}},
        WiringCase{"QTriggerListener drag",
                   [](Harness& h) {
                       // The drag goes 60 pixels to the right in 2 moves, which gives onDrag
                       // twice. The release is reported as onUp first and onEndDrag after it.
                       const engine::Vector2 from = h.ScreenPointOf("Trigger");
                       h.Drag(from, from + engine::Vector2{60, 0}, 2);
                   },
                   {"Log.SetLabel(Trigger.onBeginDrag)", "Log.SetLabel(Trigger.onDrag)", "Log.SetLabel(Trigger.onDrag)",
                    "Log.SetLabel(Trigger.onUp)", "Log.SetLabel(Trigger.onEndDrag)"}},
        WiringCase{"PointerClickRelay", [](Harness& h) { TapThenFrame(h, "Relay"); }, {"Log.SetLabel(Relay.onClick)"}}),
    [](const ::testing::TestParamInfo<WiringCase>& testCase) {
        // Test names may not contain spaces, so "QTriggerListener tap" becomes
        // QTriggerListener_tap; the names must also stay distinct after this. The cast is needed
        // because isalnum is undefined for negative char values.
        std::string name = testCase.param.what;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });
