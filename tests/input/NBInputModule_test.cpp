/*
 * Sends touches and mouse clicks through the input module that the director installs and checks
 * which objects hear of them. The tests often aim at the centre of Front, with Back behind it and,
 * once activated, Cover before it, and change what may be hit: a ban on the module, filters on an
 * object, the mask of a listener. Callbacks write lines to a shared log, and the tests compare
 * these lines in order. Many expectations hang on frames, since a finger's data outlives its
 * release but not a frame without touches, and click counts depend on that data.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "InputTestTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "framework/NBDirector.h"
#include "input/NB2DRaycaster.h"
#include "input/NBEventTriggerListener.h"
#include "input/NBInputModule.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using Nimbo::NBDirector;
using Nimbo::NBEventTriggerListener;
using Nimbo::NBInputModule;
using Lines = std::vector<std::string>;

namespace {

// No frame is run here, so a test that needs one steps the harness itself.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() : harness(input_test::FixtureOptions("Pointer")) {}

    NBInputModule& Module() {
        // The cast gives null for a module of another type. The check is an EXPECT because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        auto* module = dynamic_cast<NBInputModule*>(NBDirector::SP()->NBInputModule());
        EXPECT_NE(module, nullptr);
        return *module;
    }
    // An object of the active scene by path; inactive root objects by name too.
    GameObject& Object(std::string_view path) {
        GameObject* object = harness.Find(path);
        // Tried only while the path lookup has found nothing, so the first root with the name
        // wins. Cover, inactive in the scene, is reached this way.
        for (const auto& root : engine::SceneManager::GetActiveScene().GetRoots()) {
            if (!object && root->GetName() == path) object = root.get();
        }
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Logs the listener's five callbacks as "Object.Event" (clicks with their count).
    void Listen(std::string_view path, const void* owner = nullptr) {
        NBEventTriggerListener& listener = NBEventTriggerListener::Get(Object(path));
        auto add = [this](const char* what) {
            // The inner lambda copies the pointer, as the parameter is gone once add has returned;
            // the string literals it points to last for the whole run.
            return [this, what](GameObject& go, PointerEventData& data) {
                log.Add(go.GetName() + "." + what + (std::string(what) == "Click" ? std::to_string(data.clickCount) : ""));
            };
        };
        // The owner is only a tag for DisconnectOwner; without one, the address of the log serves.
        owner = owner ? owner : &log;
        listener.OnClick.Connect(add("Click"), owner);
        listener.OnDown.Connect(add("Down"), owner);
        listener.OnEnter.Connect(add("Enter"), owner);
        listener.OnExit.Connect(add("Exit"), owner);
        listener.OnUp.Connect(add("Up"), owner);
    }
    Lines Clicks() const { return log.Matching("Click"); }
    Vector2 Centre() const { return harness.ScreenPointOf("Front"); }
    // Press and release take a frame each, so a click lasts two frames.
    void MouseClick() {
        harness.Backend().MouseButton(0, true);
        harness.Step();
        harness.Backend().MouseButton(0, false);
        harness.Step();
    }

    testing_support::CallLog log;
    input_test::LogScope scope{log};
    testing_support::Harness harness;
};

TEST_F(PointerTest, TheDirectorAddsTheModuleToItsRootAndTheRaycasterToEachMainCamera) {
    harness.Step();
    GameObject& root = Object("NBDirectorGo");
    EXPECT_EQ(&Module().GetGameObject(), &root);
    ASSERT_NE(engine::EventSystem::GetCurrent(), nullptr);
    EXPECT_EQ(engine::EventSystem::GetCurrent()->GetCurrentInputModule(), &Module());

    std::vector<Nimbo::NB2DRaycaster*> raycasters;
    Object("Main Camera").GetComponents(raycasters);
    ASSERT_EQ(raycasters.size(), 1u);
    EXPECT_EQ(raycasters[0]->GetMaxRayIntersections(), 32);

    // The bag scene's camera brings its own raycaster: it is kept with its limit.
    ASSERT_TRUE(NBDirector::SP()->LoadScene("Bag"));
    harness.Step();
    raycasters.clear();
    Object("Main Camera").GetComponents(raycasters);
    ASSERT_EQ(raycasters.size(), 1u);
    EXPECT_EQ(raycasters[0]->GetMaxRayIntersections(), 8);
    EXPECT_EQ(&Module().GetGameObject(), &root) << "the module survives the scene load";
}

TEST_F(PointerTest, TheBanSilencesTapsAndARunningDrag) {
    Module().SetBan(true);
    harness.Tap(Centre());
    EXPECT_EQ(log.Lines(), Lines{});

    Module().SetBan(false);
    harness.Tap(Centre());
    // Front writes its own lines without a call to Listen, and none for enter or exit.
    EXPECT_EQ(log.Lines(), (Lines{"Front.Down", "Front.Up", "Front.Click1"}));

    log.Clear();
    const Vector2 slider = harness.ScreenPointOf("Slider");
    harness.TouchDown(slider);
    harness.Step();
    harness.TouchMove(slider + Vector2(30, 0));
    harness.Step();
    EXPECT_EQ(log.Lines(), (Lines{"Slider.BeginDrag", "Slider.Drag"}));
    // The ban falls in the middle of the drag: the log must stay at its two lines through the next
    // move and the release.
    Module().SetBan(true);
    harness.TouchMove(slider + Vector2(60, 0));
    harness.Step();
    harness.TouchUp(slider + Vector2(60, 0));
    harness.Step(2);
    EXPECT_EQ(log.Lines(), (Lines{"Slider.BeginDrag", "Slider.Drag"})) << "no drag or end-drag while banned";
    EXPECT_TRUE(Module().GetBan());
}

TEST_F(PointerTest, ALiftedFingerKeepsItsDataUntilAFrameWithoutTouches) {
    harness.TouchDown(Centre());
    harness.Step();
    harness.TouchUp(Centre());
    harness.Step();
    ASSERT_EQ(log.Lines(), (Lines{"Front.Down", "Front.Up", "Front.Click1"}));
    const PointerEventData* data = Module().GetCurPointerData(0);
    ASSERT_NE(data, nullptr) << "kept in the frame of the release";
    EXPECT_EQ(data->GetCurrentObject(), &Object("Front"));
    EXPECT_EQ(Module().GetCurPointerData(3), nullptr);

    harness.Step();
    EXPECT_EQ(Module().GetCurPointerData(0), nullptr) << "gone after a frame without touches";
    EXPECT_EQ(Module().GetCurPointerData(3), nullptr) << "asking never creates";
}

struct FilterCase {
    std::vector<bool> answers;  // the filters on Front
    const char* clicked;
};
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << "filters {";
    for (bool answer : c.answers) *out << (answer ? " true" : " false");
    *out << " }";
}

class FilterTest : public PointerTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, AnObjectIsHitWhenAnyOfItsFiltersLetsIt) {
    Listen("Back");
    // One filter component per answer. With {false, false} the tap passes through Front to Back;
    // one true is enough to stop it at Front.
    for (bool answer : GetParam().answers) Object("Front").AddComponent<input_test::TestFilter>().m_Valid = answer;
    harness.Tap(Centre());
    EXPECT_EQ(Clicks(), Lines{GetParam().clicked});
}

// The mixed pair stands in both orders, so neither the first nor the last filter decides alone. An
// object with no filter at all is hit.
INSTANTIATE_TEST_SUITE_P(Filters, FilterTest,
                         ::testing::Values(FilterCase{{}, "Front.Click1"}, FilterCase{{true}, "Front.Click1"},
                                           FilterCase{{false}, "Back.Click1"}, FilterCase{{false, true}, "Front.Click1"},
                                           FilterCase{{true, false}, "Front.Click1"},
                                           FilterCase{{false, false}, "Back.Click1"}));

TEST_F(PointerTest, AMaskedListenerBlocksWhatLiesBehindAndReportsNothing) {
    Object("Cover").SetActive(true);
    Listen("Cover");
    Listen("Back");
    NBEventTriggerListener& cover = NBEventTriggerListener::Get(Object("Cover"));
    EXPECT_FALSE(cover.GetGameMask()) << "read from the scene";
    EXPECT_TRUE(cover.IsRaycastValid());

    harness.Tap(Centre());
    // This frame without touches drops the finger's data, so the tap after unmasking starts from a
    // count of 1.
    harness.Step();
    EXPECT_EQ(log.Lines(), Lines{}) << "neither the cover nor what lies behind it";

    cover.SetGameMask(true);
    harness.Tap(Centre());
    EXPECT_EQ(log.Lines(), (Lines{"Cover.Enter", "Cover.Down", "Cover.Up", "Cover.Click1", "Cover.Exit"}));

    log.Clear();
    cover.RaycasetValid = false;
    harness.Tap(Centre());
    EXPECT_EQ(Clicks(), Lines{"Front.Click1"}) << "a listener that is not raycast-valid lets the hit through";
}

TEST_F(PointerTest, ListenersAreAddedOnceAndSubscribersLeaveByOwner) {
    GameObject& back = Object("Back");
    NBEventTriggerListener& listener = NBEventTriggerListener::Get(back);
    EXPECT_EQ(&NBEventTriggerListener::Get(back), &listener);
    std::vector<NBEventTriggerListener*> all;
    back.GetComponents(all);
    EXPECT_EQ(all.size(), 1u);

    // Only the addresses matter: two separate objects give two distinct owners, whatever their
    // values.
    const int first = 0, second = 0;
    Listen("Back", &first);
    listener.OnClick.Connect([this](GameObject&, PointerEventData&) { log.Add("second"); }, &second);
    // Only the click subscription goes. The first owner's enter, down, up and exit handlers hang
    // on other signals and still log.
    listener.OnClick.DisconnectOwner(&first);
    harness.Tap(harness.ScreenPointOf("Back") + Vector2(80, 80));  // Back, beside Front
    EXPECT_EQ(log.Lines(), (Lines{"Back.Enter", "Back.Down", "Back.Up", "second", "Back.Exit"}));
}

struct ClickCase {
    int framesBetweenPresses;  // at 60 frames per second
    Lines clicks;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.framesBetweenPresses << " frames between presses"; }

class MouseClickTest : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MouseClickTest, MouseClicksCountWithinThreeTenthsOfASecond) {
    harness.Backend().SetTouchDevice(false);
    harness.Backend().MouseMove(Centre());
    MouseClick();
    // The first click takes two of the frames between the presses: 2 + 13 = 15 frames are 0.25 s,
    // 2 + 19 = 21 are 0.35 s. The gap must therefore be at least 2.
    harness.Step(GetParam().framesBetweenPresses - 2);
    MouseClick();
    EXPECT_EQ(Clicks(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Gaps, MouseClickTest,
                         ::testing::Values(ClickCase{15, {"Front.Click1", "Front.Click2"}},   // 0.25 s
                                           ClickCase{21, {"Front.Click1", "Front.Click1"}}));  // 0.35 s

TEST_F(PointerTest, ATapAfterAFrameWithoutTouchesStartsFromFreshData) {
    harness.Tap(Centre());
    // A tap takes two frames, so the presses are 2 + 4 = 6 frames apart. That is well within 0.3
    // s, yet the count restarts because the idle frames have dropped the finger's data.
    harness.Step(4);  // presses 0.1 s apart
    harness.Tap(Centre());
    EXPECT_EQ(Clicks(), (Lines{"Front.Click1", "Front.Click1"}));

    // A press in the frame right after a release finds the finger's data still there.
    log.Clear();
    // Drops the data of the tap above, so that the pair starts at 1.
    harness.Step();
    harness.Tap(Centre());
    harness.Tap(Centre());
    EXPECT_EQ(Clicks(), (Lines{"Front.Click1", "Front.Click2"}));
}

TEST_F(PointerTest, OnATouchDeviceWithAMouseOnlyTouchesArePointers) {
    harness.Backend().SetMousePresent(true);
    harness.Backend().MouseMove(Centre());
    MouseClick();
    EXPECT_EQ(log.Lines(), Lines{});
    // The mouse has not even created pointer data for its left button.
    EXPECT_EQ(Module().GetCurPointerData(engine::PointerInputModule::kMouseLeftId), nullptr);

    harness.Tap(Centre());
    EXPECT_EQ(log.Lines(), (Lines{"Front.Down", "Front.Up", "Front.Click1"}));
}

}  // namespace
