/*
 * Plays simulated touches, mouse actions and keys through the standalone input module and compares
 * the handler calls that come out. The backend holds the input, a runtime step lets the module
 * read it, the raycaster's rectangles decide which object lies under the pointer, and the
 * recorders write each call to the fixture's log. Input therefore has no effect until the next
 * step. Later tests replace parts of this path with a disabled module, destroyed objects and a
 * derived module with its own touch handling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventSystemModule.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/StandaloneInputModule.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using engine::Vector2;
using events_test::DragRecorder;
using events_test::DropRecorder;
using events_test::PointerRecorder;
using events_test::RectRaycaster;
using Lines = std::vector<std::string>;

namespace {

class InputModuleTest : public ::testing::Test {
protected:
    // Adding the module also brings in an EventSystem on the same object, which is why it can be
    // fetched right after. The closing step gives the new components a frame before a test sends
    // input.
    InputModuleTest() {
        PointerRecorder::s_Log = &log;
        DropRecorder::s_Log = &log;
        GameObject& systemObject = GameObject::Create("EventSystem");
        module = &systemObject.AddComponent<engine::StandaloneInputModule>();
        system = systemObject.GetComponent<engine::EventSystem>();
        raycaster = &GameObject::Create("Raycaster").AddComponent<RectRaycaster>();
        runtime.Step();
    }
    // The members are destroyed after this body in reverse order, log before runtime. Clearing the
    // static pointers here keeps recorders that live until the runtime ends from writing to a log
    // that is gone.
    ~InputModuleTest() override {
        PointerRecorder::s_Log = nullptr;
        DropRecorder::s_Log = nullptr;
    }

    // Make<void> gives an object without handlers, used where an event has to travel up to an
    // ancestor.
    template <class T = PointerRecorder>
    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        if constexpr (!std::is_same_v<T, void>) object.AddComponent<T>();
        return object;
    }
    // Coordinates are screen pixels given as x, y, width and height. The last value, the distance,
    // stays 0, so it never decides between two targets.
    void Target(GameObject& object, engine::Rect screen, int layer = 0, int order = 0, int depth = 0) {
        raycaster->targets.push_back({&object, screen, layer, order, depth, 0});
    }
    // Log lines without enter and exit.
    Lines Presses() const {
        Lines out;
        for (const auto& line : log.Lines()) {
            if (line.find(".Enter") == std::string::npos && line.find(".Exit") == std::string::npos) out.push_back(line);
        }
        return out;
    }
    // Each helper moves finger 0 and runs one frame, so consecutive calls reach the module in
    // separate frames.
    void Down(Vector2 p) { runtime.Backend().TouchDown(0, p), runtime.Step(); }
    void Move(Vector2 p) { runtime.Backend().TouchMove(0, p), runtime.Step(); }
    void Up(Vector2 p) { runtime.Backend().TouchUp(0, p), runtime.Step(); }

    testing_support::BareRuntime runtime;
    // Built from runtime, so it has to be declared after it.
    engine::EventSystemModule events{runtime.Runtime()};
    testing_support::CallLog log;
    engine::StandaloneInputModule* module = nullptr;
    engine::EventSystem* system = nullptr;
    RectRaycaster* raycaster = nullptr;
};

TEST_F(InputModuleTest, AddingAModuleAddsItsEventSystem) {
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(engine::EventSystem::GetCurrent(), system);
    EXPECT_EQ(system->GetCurrentInputModule(), module);
    EXPECT_EQ(system->GetPixelDragThreshold(), 10);
}

TEST_F(InputModuleTest, PressReleaseAndClickGoToTheNearestAncestorThatHandlesThem) {
    GameObject& panel = Make("Panel");
    // Icon is what the raycaster hits, but it has no handlers, so Panel gets the events.
    GameObject& icon = Make<void>("Icon", &panel);
    Target(icon, {0, 0, 100, 100});
    Down({50, 50});
    Up({50, 50});
    // The final exit comes because a lifted finger no longer points at anything.
    EXPECT_EQ(log.Lines(), (Lines{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click", "Panel.Exit"}));
}

TEST_F(InputModuleTest, ReleasingElsewhereGivesUpToThePressedObjectAndNoClick) {
    GameObject& a = Make("A");
    GameObject& b = Make("B");
    // The two rectangles meet at x = 100, so a finger going from 50 to 150 leaves A and lands on
    // B.
    Target(a, {0, 0, 100, 100});
    Target(b, {100, 0, 100, 100});
    Down({50, 50});
    Up({150, 50});
    EXPECT_EQ(Presses(), (Lines{"A.Down", "A.Up"}));
}

TEST_F(InputModuleTest, EnterAndExitStopAtTheCommonAncestor) {
    GameObject& parent = Make("P");
    GameObject& a = Make("A", &parent);
    GameObject& b = Make("B", &parent);
    Target(a, {0, 0, 100, 100});
    Target(b, {100, 0, 100, 100});
    Down({50, 50});
    Move({150, 50});
    Up({150, 50});
    // P holds both A and B, so it is entered once and stays entered while the finger crosses
    // between them. It is exited only at the lift. A still gets the up because it took the press.
    EXPECT_EQ(log.Lines(), (Lines{"A.Enter", "P.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "P.Exit", "B.Exit"}));
}

struct DragCase {
    const char* name;
    Vector2 to;
    Lines expected;
};

// Runs the one test below with each DragCase, on the same fixture setup.
class DragThresholdTest : public InputModuleTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, DragBeginsAtTheThresholdAndTakesThePressAway) {
    // List (drag handler) holds Item (press and click handler); Bin takes drops.
    GameObject& list = Make<DragRecorder>("List");
    GameObject& item = Make("Item", &list);
    GameObject& bin = Make<DropRecorder>("Bin");
    Target(item, {0, 0, 100, 100});
    Target(list, {0, 0, 200, 100});
    Target(bin, {300, 0, 100, 100});
    const Vector2 from{20, 50};
    Down(from);
    // Goes there in two equal moves, one frame each. For the drop case, from x = 20 to 350, the
    // finger stops at 185 and then at 350.
    for (int step = 1; step <= 2; ++step) Move(from + (GetParam().to - from) * (static_cast<float>(step) / 2.0f));
    Up(GetParam().to);
    EXPECT_EQ(Presses(), GetParam().expected);
}

// The threshold is 10 pixels from the press. Nine pixels, reached as 4.5 and 9, never start a
// drag, so the click remains. Ten, reached as 5 and 10, start it on the second move, giving one
// Drag line. The long case passes the threshold on its first move and so gives two. Whenever a
// drag begins Item gets its up at once and no click, and a drop comes before the end of the drag.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragThresholdTest,
    ::testing::Values(
        DragCase{"NinePixelsIsStillAClick", {29, 50}, {"Item.Down", "List.InitDrag", "Item.Up", "Item.Click"}},
        DragCase{"TenPixelsDrags",
                 {20, 60},
                 {"Item.Down", "List.InitDrag", "List.BeginDrag", "Item.Up", "List.Drag", "List.EndDrag"}},
        DragCase{"DropOnTarget",
                 {350, 50},
                 {"Item.Down", "List.InitDrag", "List.BeginDrag", "Item.Up", "List.Drag", "List.Drag", "Bin.Drop",
                  "List.EndDrag"}}),
    [](const ::testing::TestParamInfo<DragCase>& param) { return std::string(param.param.name); });

TEST_F(InputModuleTest, TouchTapsStartFromFreshPointerData) {
    GameObject& button = Make("Button");
    Target(button, {0, 0, 100, 100});
    // The second tap follows the first by a frame, yet its click count is 1 again, because the
    // data that remembered the first click went with the finger.
    for (int tap = 0; tap < 2; ++tap) {
        Down({50, 50});
        EXPECT_NE(module->FindPointerData(0), nullptr);
        Up({50, 50});
        EXPECT_EQ(module->FindPointerData(0), nullptr) << "a lifted finger's data is dropped";
        EXPECT_EQ(button.GetComponent<PointerRecorder>()->lastClickCount, 1);
    }
}

// Two mouse clicks on one object: the second counts as a double click only when it
// follows the first within 0.3 s.
TEST_F(InputModuleTest, MouseClickCountFollowsTheDoubleClickTime) {
    runtime.Backend().SetTouchDevice(false);
    // 1/64 is exact in binary, so frame times add up without rounding error.
    runtime.Backend().SetFrameTime(1.0f / 64.0f);
    GameObject& button = Make("Button");
    Target(button, {0, 0, 100, 100});
    auto* recorder = button.GetComponent<PointerRecorder>();
    runtime.Backend().MouseMove({50, 50});
    runtime.Step();
    struct Case {
        int framesBetweenPresses;
        int expectedSecondCount;
    };
    for (const Case c : {Case{16, 2} /* 0.25 s */, Case{23, 1} /* 0.36 s */}) {
        // 30 frames are about 0.47 s, longer than the double-click time, so clicks of the previous
        // case do not count towards this one.
        runtime.Step(30);
        runtime.Backend().MouseButton(0, true);
        runtime.Step();
        runtime.Backend().MouseButton(0, false);
        runtime.Step();
        EXPECT_EQ(recorder->lastClickCount, 1);
        // The press and the release took one frame each of the distance. For 16 frames, 14 are
        // waited here, and the next press then comes 16 frames, or 0.25 s, after the first.
        runtime.Step(c.framesBetweenPresses - 2);
        runtime.Backend().MouseButton(0, true);
        runtime.Step();
        runtime.Backend().MouseButton(0, false);
        runtime.Step();
        EXPECT_EQ(recorder->lastClickCount, c.expectedSecondCount) << c.framesBetweenPresses << " frames apart";
    }
}

TEST_F(InputModuleTest, MouseScrollGoesToTheNearestScrollHandler) {
    runtime.Backend().SetTouchDevice(false);
    GameObject& scroller = Make<DropRecorder>("Scroller");
    // Row lies under the mouse but handles nothing, so the scroll goes up to Scroller.
    GameObject& row = Make<void>("Row", &scroller);
    Target(row, {0, 0, 100, 100});
    runtime.Backend().MouseMove({50, 50});
    runtime.Backend().MouseScroll({0, -3});
    runtime.Step();
    EXPECT_EQ(log.Lines(), Lines{"Scroller.Scroll"});
    EXPECT_EQ(scroller.GetComponent<DropRecorder>()->lastScroll, Vector2(0, -3));
    // The mouse stays over Row here, so a scroll value kept from the last frame would show up as a
    // second line.
    runtime.Step();
    EXPECT_EQ(log.Lines().size(), 1u) << "no scroll without a wheel movement";
}

TEST_F(InputModuleTest, UIHitsAboveSceneHitsTakeThePointer) {
    // Hits of one raycaster sort by sorting layer, order, depth and distance; a raycaster
    // with a sort priority (an overlay canvas) wins over one without.
    GameObject& low = Make("Low");
    GameObject& highOrder = Make("HighOrder");
    GameObject& highLayer = Make("HighLayer");
    GameObject& deep = Make("Deep");
    // Layer is compared first, so HighLayer on layer 2 wins in spite of its order of -10. Deep and
    // HighOrder tie on layer 0 and order 5, and depth 3 puts Deep ahead. Low, with order 0, comes
    // last.
    Target(low, {0, 0, 100, 100}, 0, 0, 0);
    Target(highOrder, {0, 0, 100, 100}, 0, 5, 0);
    Target(highLayer, {0, 0, 100, 100}, 2, -10, 0);
    Target(deep, {0, 0, 100, 100}, 0, 5, 3);
    engine::PointerEventData data(system);
    data.position = {50, 50};
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    Lines order;
    for (const auto& hit : results) order.push_back(hit.GetGameObject()->GetName());
    EXPECT_EQ(order, (Lines{"HighLayer", "Deep", "HighOrder", "Low"}));

    auto& overlay = GameObject::Create("Overlay").AddComponent<RectRaycaster>();
    // Priority 0 is above the INT_MIN of the fixture's raycaster, so UI comes first although its
    // own keys are all 0 and HighLayer is on layer 2.
    overlay.sortOrderPriority = 0;
    GameObject& ui = Make("UI");
    overlay.targets.push_back({&ui, {0, 0, 100, 100}});
    system->RaycastAll(data, results);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().GetGameObject(), &ui);
    // The same order has to hold for a real press, not just for a direct raycast: only UI gets
    // events.
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(Presses(), (Lines{"UI.Down", "UI.Up", "UI.Click"}));
}

TEST_F(InputModuleTest, DisabledModuleSendsNothing) {
    GameObject& button = Make("Button");
    Target(button, {0, 0, 100, 100});
    // All lines are checked below, not only the presses, so enter and exit have to stay away too.
    module->SetEnabled(false);
    Down({50, 50});
    Up({50, 50});
    EXPECT_TRUE(log.Lines().empty());
}

// Navigation: arrows move the selection target with a repeat delay, Return submits.
class Navigator : public engine::Component, public engine::IMoveHandler, public engine::ISubmitHandler {
public:
    // Has one entry per move event received, so its size counts the repeats.
    std::vector<engine::MoveDirection> moves;
    int submits = 0;
    void OnMove(engine::AxisEventData& data) override { moves.push_back(data.moveDir); }
    void OnSubmit(engine::BaseEventData&) override { ++submits; }
};

TEST_F(InputModuleTest, NavigationRepeatsAfterTheDelayThenAtTheRate) {
    runtime.Backend().SetFrameTime(1.0f / 64.0f);
    auto& target = GameObject::Create("Selected").AddComponent<Navigator>();
    // Navigation events have no pointer to aim them; they go to the selected object.
    system->SetSelectedGameObject(&target.GetGameObject());
    runtime.Backend().Key(engine::KeyCode::RightArrow, true);
    // Moves fall at about 0, 0.5, 0.6 and 0.7 s, and the key is let go before the one due at 0.8
    // s.
    runtime.Step(50);  // 0.78 s held
    runtime.Backend().Key(engine::KeyCode::RightArrow, false);
    // Ten frames are about 0.16 s, longer than the repeat time, so a repeat that went on after the
    // release would show as a fifth move.
    runtime.Step(10);
    // At the press, after 0.5 s, then every 0.1 s.
    EXPECT_EQ(target.moves.size(), 4u);
    for (auto dir : target.moves) EXPECT_EQ(dir, engine::MoveDirection::Right);
    runtime.Backend().PressKey(engine::KeyCode::Return);
    runtime.Step(2);
    EXPECT_EQ(target.submits, 1);
}

TEST_F(InputModuleTest, PointerDataReferencesEmptyWhenTheirObjectsAreDestroyed) {
    GameObject& button = Make("Button");
    Target(button, {0, 0, 100, 100});
    Down({50, 50});
    // The entry stays in the module's table while the finger is down, so this pointer may be used
    // across the step below, but not after the finger is lifted.
    engine::PointerEventData* data = module->FindPointerData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPointerPress(), &button);
    engine::Object::Destroy(&button);
    // The step lets the destruction take effect. The finger is still down, so the data itself
    // lives on and only its references to the button turn empty.
    runtime.Step();
    EXPECT_EQ(data->GetPointerPress(), nullptr);
    EXPECT_FALSE(data->pointerEnter);
    EXPECT_EQ(data->GetCurrentObject(), nullptr);
    Up({50, 50});
    // Neither an up nor a click follows, since the object that took the press no longer exists.
    EXPECT_EQ(Presses(), Lines{"Button.Down"});
}

// The touch path, the pointer-data table and the release handling are reachable from a
// derived module: this one keeps a lifted finger's data until a frame without touches.
class KeepingModule : public engine::StandaloneInputModule {
protected:
    // Handles each touch in order: fetch its data, press or release, then move and drag unless the
    // finger was lifted. The return value tells whether there were touches in this frame.
    bool ProcessTouchEvents() override {
        const int count = engine::Input::GetTouchCount();
        for (int i = 0; i < count; ++i) {
            bool pressed = false, released = false;
            engine::PointerEventData* data = GetTouchPointerEventData(engine::Input::GetTouch(i), pressed, released);
            ProcessTouchPress(*data, pressed, released);
            if (!released) {
                ProcessMove(*data);
                ProcessDrag(*data);
            }
        }
        // Clearing waits for a frame without touches, so a lifted finger's data can still be read
        // later in the frame of its release. With two fingers, nothing is cleared here until both
        // are gone.
        if (count == 0 && !GetPointerDataTable().empty()) ClearPointerData();
        return count > 0;
    }
};

class ReleaseWatcher : public engine::Component {
public:
    engine::Ref<KeepingModule> module;
    std::vector<std::string> seen;
    // Adds one entry per frame: the name of the object under finger 0, "(nothing)" when its data
    // points at no object, or "-" when there is no data.
    void LateUpdate() override {
        const engine::PointerEventData* data = module->FindPointerData(0);
        seen.push_back(data ? (data->GetCurrentObject() ? data->GetCurrentObject()->GetName() : "(nothing)") : "-");
    }
};

TEST_F(InputModuleTest, DerivedModuleCanKeepReleasedPointerData) {
    // The fixture's module and event system are both switched off, so that the second system,
    // which comes with KeepingModule, is the one that handles the touches.
    module->SetEnabled(false);
    GameObject& other = GameObject::Create("OtherSystem");
    auto& keeping = other.AddComponent<KeepingModule>();
    system->SetEnabled(false);
    GameObject& button = Make("Button");
    Target(button, {0, 0, 100, 100});
    auto& watcher = GameObject::Create("Watcher").AddComponent<ReleaseWatcher>();
    watcher.module = &keeping;
    runtime.Step();
    // Drops the entry from the settling frame above, leaving exactly one for each of the three
    // steps that follow.
    watcher.seen.clear();
    Down({50, 50});
    Up({50, 50});
    runtime.Step();
    // The frames are press, release and no touch. The second "Button" is the point: the plain
    // module has already dropped the data by the end of the release step.
    EXPECT_EQ(watcher.seen, (Lines{"Button", "Button", "-"}));
    EXPECT_EQ(Presses(), (Lines{"Button.Down", "Button.Up", "Button.Click"}));
}

}  // namespace
