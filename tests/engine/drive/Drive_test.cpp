/*
 * Drives a small fixture game through the Driver and checks what its tap, drag, hold and wait
 * calls do and how they fail. Target strings are resolved to objects, aimed at as screen points
 * and pressed by a simulated finger. PointerLog components in the fixture write what they receive
 * into static lists, which the tests compare in order. Each test gets a new harness that has
 * already run one step, and the lists are emptied before that harness is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/drive/Aim.h"
#include "engine/drive/Inspect.h"
#include "engine/drive/TargetKinds.h"
#include "engine/drive/TargetLookup.h"
#include "engine/events/EventHandlers.h"
#include "engine/serial/TypeRegistry.h"
#include "support/Harness.h"

namespace drive = engine::drive;

namespace {

// Records the pointer events its object receives, with the game time of each.
class PointerLog final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IDropHandler {
public:
    struct Entry {
        std::string event;
        double time;
    };
    // One list is shared by all logs, so the order of events between different objects is kept.
    // Being static it outlives a test, which is why Options() clears it.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }

    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Add("begin-drag"); }
    // Left empty so that the number of frames a drag takes does not change the expected lists; the
    // interface still makes the object a drag handler.
    void OnDrag(engine::PointerEventData&) override {}
    void OnDrop(engine::PointerEventData&) override { Add("drop"); }

private:
    // An entry reads as the object's name, a space and the event, such as "Lamp down". Both lists
    // get the same text, so index 0 in one is index 0 in the other.
    void Add(const char* what) {
        const std::string event = GetGameObject().GetName() + " " + what;
        Events().push_back(event);
        Entries().push_back({event, engine::Time::GetTime()});
    }
};

// A target kind naming objects by their name, as the bag names cells by item id.
class NameKind final : public drive::ITargetKind {
public:
    // Gets the part of the target after the prefix and its colon. Lamp is passed on to the
    // ordinary lookup by name; another id fails with a message that carries the id, and the caller
    // of FindTarget sees that message unchanged.
    drive::Result<engine::GameObject*> Find(std::string_view id) const override {
        if (id == "Lamp") return drive::FindTarget("Lamp");
        return drive::Outcome::Failure("no cell holds " + std::string(id));
    }
    std::vector<std::string> Ids() const override { return {"Lamp"}; }
};

class DriveTest : public ::testing::Test {
protected:
    // Runs as the argument that builds the harness, so the component type is registered and the
    // lists are empty before the content named here is used. The static local makes the
    // registration happen once per process, though a fixture is built for each test; the comma
    // expression only gives it a value to keep.
    static testing_support::HarnessOptions Options() {
        static const bool registered = (engine::TypeRegistry::Get().Component<PointerLog>("PointerLog"), true);
        (void)registered;
        PointerLog::Events().clear();
        PointerLog::Entries().clear();
        return {.content = testing_support::FixtureContent("drive-basic")};
    }

    // The members are ready when this body runs, so each test starts with one frame already
    // played.
    DriveTest() { harness.Step(); }

    // Must stay declared before driver, which is initialised from it.
    testing_support::Harness harness{Options()};
    drive::Driver& driver = harness.Drive();
};

TEST_F(DriveTest, TargetsAreFoundByPathByUniqueNameAndByScene) {
    struct Case {
        const char* target;
        const char* found;  // the object's path, or a part of the failure
        bool ok;
    };
    // A path may start with the scene's name, which the found path then leaves out: Room/Desk/Book
    // gives Desk/Book. A bare name has to be unique, so Knob is enough for Door/Knob, while Book
    // matches two objects and the message lists both.
    for (const Case& c : {
             Case{"Lamp", "Lamp", true},
             Case{"Door/Knob", "Door/Knob", true},
             Case{"Knob", "Door/Knob", true},
             Case{"Room/Desk/Book", "Desk/Book", true},
             Case{"Vase", "Shelf/Vase", true},  // inactive objects are found
             Case{"Book", "Book names 2 objects (Shelf/Book in Room, Desk/Book in Room); give a longer path", false},
             Case{"Lamp/Shade", "no object at Lamp/Shade in the loaded scenes", false},
             Case{"Nothing", "no object named Nothing in the loaded scenes", false},
             Case{"Hall/Desk", "no object at Hall/Desk in the loaded scenes", false},  // Hall is not loaded
             Case{"bag:1001", "nothing answers targets 'bag:…' in this game (no target prefix is registered)", false},
             Case{"", "an empty target names no object", false},
         }) {
        const auto found = drive::FindTarget(c.target);
        // Stops the test on a mismatch, because the next line dereferences the result when success
        // was expected.
        ASSERT_EQ(found.Ok(), c.ok) << c.target << ": " << found.Message();
        if (c.ok) EXPECT_EQ(drive::PathOf(**found), c.found) << c.target;
        else EXPECT_EQ(found.Message(), c.found) << c.target;
    }
}

TEST_F(DriveTest, APersistentObjectIsFoundBesideTheActiveSceneAndANameInBothIsAmbiguous) {
    // Takes Desk, and Book below it, out of Room so that both survive the change of scene.
    engine::Object::DontDestroyOnLoad(harness.Find("Desk"));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Hall"));
    harness.Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Hall");
    const auto book = drive::FindTarget("Desk/Book");
    ASSERT_TRUE(book) << book.Message();
    EXPECT_EQ((*book)->GetScene().GetName(), "DontDestroyOnLoad");
    // Hall has a Desk of its own, so the bare name now matches one object in each scene, although
    // Desk/Book above still matched only one.
    EXPECT_EQ(drive::FindTarget("Desk").Message(),
              "Desk names 2 objects (Desk in Hall, Desk in DontDestroyOnLoad); give a longer path");
    EXPECT_TRUE(drive::FindTarget("Hall/Desk/Drawer")) << "the scene's name picks its roots";
}

// What a finger finds at each object's point.
TEST_F(DriveTest, AimingSaysWhetherAFingerReachesTheTargetAndWhatStopsIt) {
    struct Case {
        const char* target;
        const char* failure;  // nullptr: reached
    };
    // The order of the checks shows in the messages: a hidden object is reported as hidden and not
    // as off the screen, and Vase names the inactive parent that hides it. Far has x = 1270 on a
    // screen 540 wide.
    for (const Case& c : {
             Case{"Lamp", nullptr},
             Case{"Door", nullptr},  // its knob, a child, takes the tap
             Case{"Chest", "Chest is covered by Canvas/Panel at (270, 180)"},
             Case{"Ghost", "Ghost is hidden (inactive)"},
             Case{"Vase", "Shelf/Vase is hidden (Shelf is inactive)"},
             Case{"Far", "Far is off the screen at (1270, 480) (the screen is 540x960)"},
             Case{"Bare", "nothing takes a tap at (270, 530) where Bare is (no collider or raycast target there)"},
         }) {
        const auto aimed = drive::Driver::AimAt(c.target);
        if (!c.failure) EXPECT_TRUE(aimed) << c.target << ": " << aimed.Message();
        else EXPECT_EQ(aimed.Message(), c.failure) << c.target;
    }
    // A successful aim carries the screen point itself, not just a yes.
    EXPECT_EQ(drive::FormatPoint(*drive::Driver::AimAt("Lamp")), "(370, 680)");
}

TEST_F(DriveTest, TappingAnObjectUnderAPanelFailsNamingThePanelAndPressesNothing) {
    const drive::Outcome tapped = driver.Tap("Chest");
    ASSERT_FALSE(tapped);
    EXPECT_EQ(tapped.Message(), "Chest is covered by Canvas/Panel at (270, 180)");
    EXPECT_TRUE(PointerLog::Events().empty());

    // With the panel gone the same tap goes through, which shows that the panel was the only thing
    // in its way.
    harness.Find("Canvas/Panel")->SetActive(false);
    EXPECT_TRUE(driver.Tap("Chest"));
    EXPECT_EQ(PointerLog::Events(), (std::vector<std::string>{"Chest down", "Chest up", "Chest click"}));
}

TEST_F(DriveTest, ATapReachesTheMachineAndItsStateIsReadByPath) {
    // Without a machine name the lookup takes the object's machine; naming Switch below reads the
    // same one after the tap has changed its state.
    EXPECT_EQ(*drive::ActiveStateOf("Lamp"), "Off");
    ASSERT_TRUE(driver.Tap("Lamp"));
    EXPECT_EQ(*drive::ActiveStateOf("Lamp", "Switch"), "On");
    EXPECT_EQ(drive::ActiveStateOf("Lamp", "Dimmer").Message(), "Lamp has no machine named Dimmer (it has Switch)");
    EXPECT_EQ(drive::ActiveStateOf("Chest").Message(), "Chest has no state machine");
    EXPECT_EQ(drive::ActiveStateOf("Sofa").Message(), "no object named Sofa in the loaded scenes");
}

TEST_F(DriveTest, ADragPressesTheFirstObjectAndDropsOnTheSecond) {
    // The press goes to Lamp and the drop to Door. Lamp gets its up before the drop, and no click,
    // because the drag took the press over.
    ASSERT_TRUE(driver.Drag("Lamp", "Door"));
    EXPECT_EQ(PointerLog::Events(), (std::vector<std::string>{"Lamp down", "Lamp begin-drag", "Lamp up", "Door drop"}));
    // The second target is checked before the finger goes down. Otherwise a "Lamp down" would have
    // made the list longer than the four events of the first drag.
    EXPECT_EQ(driver.Drag("Lamp", "Chest").Message(), "Chest is covered by Canvas/Panel at (270, 180)");
    EXPECT_EQ(PointerLog::Events().size(), 4u) << "a drag to a covered target does not start";
}

TEST_F(DriveTest, AHoldKeepsTheFingerDownForItsSeconds) {
    ASSERT_TRUE(driver.Hold("Lamp", 1.5f));
    const auto& entries = PointerLog::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].event, "Lamp down");
    EXPECT_EQ(entries[1].event, "Lamp up");
    // The lower bound gives way only for rounding. The upper one allows 2.5/60, about 0.042 s,
    // because the finger can go up only on a frame.
    EXPECT_GE(entries[1].time - entries[0].time, 1.5 - 1e-4);
    EXPECT_LT(entries[1].time - entries[0].time, 1.5 + 2.5 / 60);
}

TEST_F(DriveTest, SteppingUntilAConditionStopsWhenItHoldsOrSaysWhatItFoundAtTheTimeOut) {
    const long long before = engine::Time::GetFrameCount();
    // The condition is tried before the first frame is stepped, so one that already holds returns
    // at once.
    EXPECT_TRUE(driver.StepUntil([] { return drive::Outcome::Success(); }, 1));
    EXPECT_EQ(engine::Time::GetFrameCount(), before) << "a condition that holds costs no frame";

    const double start = engine::Time::GetTime();
    // Fails with "early" until 0.25 s of game time have passed, well inside the limit of 1 s, so
    // the wait ends by the condition.
    EXPECT_TRUE(driver.StepUntil(
        [&] { return engine::Time::GetTime() - start >= 0.25 ? drive::Outcome::Success() : drive::Outcome::Failure("early"); }, 1));
    EXPECT_NEAR(engine::Time::GetTime() - start, 0.25, 1.0 / 60);

    // On a time-out the message is the condition's last failure with the time waited added. The
    // 0.25 s from the wait above and these 0.5 s make the 0.75 s expected from start.
    const drive::Outcome never = driver.StepUntil([] { return drive::Outcome::Failure("the lamp is off"); }, 0.5f);
    EXPECT_EQ(never.Message(), "the lamp is off after 0.5 s");
    EXPECT_NEAR(engine::Time::GetTime() - start, 0.75, 1.0 / 60);
}

TEST_F(DriveTest, EveryStepFailsOnceTheGameHasQuit) {
    // No step is run after this call, so the driver has to notice the quit by itself in both
    // calls.
    engine::Application::Quit();
    EXPECT_EQ(driver.Tap("Lamp").Message(), "the game quit");
    EXPECT_EQ(driver.Wait(1).Message(), "the game quit");
}

TEST_F(DriveTest, APrefixIsAnsweredByTheKindRegisteredForItUntilItGoes) {
    // The prefix is registered without its colon, and the registry takes ownership of the kind.
    drive::TargetKinds::Register("cell", std::make_unique<NameKind>());
    const auto lamp = drive::FindTarget("cell:Lamp");
    EXPECT_TRUE(lamp && (*lamp)->GetName() == "Lamp");
    // This text comes from NameKind, while the next one comes from the lookup, which now lists the
    // known prefix.
    EXPECT_EQ(drive::FindTarget("cell:Sofa").Message(), "no cell holds Sofa");
    EXPECT_EQ(drive::FindTarget("bag:1").Message(), "nothing answers targets 'bag:…' in this game (known prefixes: cell:)");
    // A prefixed target goes through the driver like a plain one and presses the object that the
    // kind found.
    EXPECT_TRUE(driver.Tap("cell:Lamp"));
    EXPECT_EQ(PointerLog::Events().front(), "Lamp down");
    drive::TargetKinds::Unregister("cell");
    EXPECT_FALSE(drive::FindTarget("cell:Lamp"));
}

TEST_F(DriveTest, TheTextOfAnObjectIsItsOwnOrTheFirstBelowIt) {
    // A panel with no text of its own would still answer with the first text below it; Lamp has
    // neither and fails with the reason.
    EXPECT_EQ(*drive::TextOf(**drive::FindTarget("Canvas/Panel")), "Under the lamp");
    EXPECT_EQ(drive::TextOf(**drive::FindTarget("Lamp")).Message(), "Lamp shows no text (no Text widget on it or below it)");
}

}  // namespace
