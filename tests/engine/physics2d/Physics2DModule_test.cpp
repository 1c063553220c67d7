#include "engine/physics2d/Physics2DModule.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "support/BareRuntime.h"
#include "support/CallRecorder.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Object;
using testing_support::CallLog;
using Lines = std::vector<std::string>;

namespace {

// Writes "Self.Enter(Other)" / "Self.Exit(Other)" and then runs its reaction, if any.
class TriggerRecorder : public engine::Component, public engine::ITriggerHandler2D {
public:
    static inline CallLog* s_Log = nullptr;
    std::function<void(Collider2D& other, bool enter)> reaction;

    void OnTriggerEnter2D(Collider2D& other) override { Record("Enter", other, true); }
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other, false); }

private:
    void Record(const char* what, Collider2D& other, bool enter) {
        s_Log->Add(GetGameObject().GetName() + "." + what + "(" + other.GetGameObject().GetName() + ")");
        if (reaction) reaction(other, enter);
    }
};

// Destroys its own object in LateUpdate, after the trigger update of the frame.
class LateSelfDestroyer : public engine::Component {
public:
    bool armed = false;
    void LateUpdate() override {
        if (armed) Object::Destroy(&GetGameObject());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() { TriggerRecorder::s_Log = &log; }
    ~TriggerTest() override { TriggerRecorder::s_Log = nullptr; }

    // An object with a unit box at x and a recorder.
    BoxCollider2D& Body(const char* name, float x, bool trigger) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetLocalPosition({x, 0, 0});
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetIsTrigger(trigger);
        object.AddComponent<TriggerRecorder>();
        return box;
    }
    static void MoveTo(Collider2D& collider, float x) { collider.GetTransform().SetLocalPosition({x, 0, 0}); }
    static TriggerRecorder& RecorderOf(Collider2D& collider) {
        return *collider.GetGameObject().GetComponent<TriggerRecorder>();
    }
    // The log since the last call.
    Lines Take() {
        Lines lines = log.Lines();
        log.Clear();
        return lines;
    }

    CallLog log;
    testing_support::BareRuntime runtime;
    engine::Physics2DModule physics{runtime.Runtime()};
};

}  // namespace

TEST_F(TriggerTest, MovingInAndOutGivesOneEnterAndOneExitOnBothSides) {
    BoxCollider2D& zone = Body("Zone", 0, true);
    BoxCollider2D& mover = Body("Mover", 3, false);
    runtime.Step();
    EXPECT_EQ(Take(), Lines{});

    MoveTo(mover, 0.9f);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Enter(Mover)", "Mover.Enter(Zone)"}));
    EXPECT_TRUE(physics.AreTouching(zone, mover));
    MoveTo(mover, 0.5f);
    runtime.Step(5);
    EXPECT_EQ(Take(), Lines{}) << "staying inside sends nothing";

    MoveTo(mover, 1.1f);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Exit(Mover)", "Mover.Exit(Zone)"}));
    EXPECT_FALSE(physics.AreTouching(zone, mover));
    EXPECT_EQ(physics.GetContactCount(), 0);
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsCount) {
    BoxCollider2D& solidA = Body("SolidA", 0, false);
    Body("SolidB", 0.5f, false);
    // A second collider on SolidA's object, a trigger: it does not meet its own object.
    auto& own = solidA.GetGameObject().AddComponent<CircleCollider2D>();
    own.SetIsTrigger(true);
    runtime.Step();
    // The one contact is SolidB's box with the circle (made later, so told second).
    EXPECT_EQ(Take(), (Lines{"SolidB.Enter(SolidA)", "SolidA.Enter(SolidB)"}));
    EXPECT_EQ(physics.GetContactCount(), 1);
    EXPECT_TRUE(physics.AreTouching(own, *GameObject::Find("SolidB")->GetComponent<Collider2D>()));

    own.SetIsTrigger(false);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"SolidB.Exit(SolidA)", "SolidA.Exit(SolidB)"})) << "no trigger left in the pair";
}

TEST_F(TriggerTest, DisablingEndsTheContactAtOnceAndEnablingStartsItNextFrame) {
    BoxCollider2D& zone = Body("Zone", 0, true);
    BoxCollider2D& mover = Body("Mover", 0.5f, false);
    runtime.Step();
    Take();

    mover.SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"Zone.Exit(Mover)", "Mover.Exit(Zone)"})) << "sent from OnDisable, not a frame later";
    runtime.Step();
    EXPECT_EQ(Take(), Lines{});

    mover.SetEnabled(true);
    EXPECT_EQ(Take(), Lines{});
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Enter(Mover)", "Mover.Enter(Zone)"}));

    // A deactivated object hears nothing; the other side hears its exit.
    zone.GetGameObject().SetActive(false);
    EXPECT_EQ(Take(), (Lines{"Mover.Exit(Zone)"}));
    zone.GetGameObject().SetActive(true);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Enter(Mover)", "Mover.Enter(Zone)"}));
}

TEST_F(TriggerTest, DestroyedObjectsEndTheirContactsBeforeTheyAreFreed) {
    BoxCollider2D& zone = Body("Zone", 0, true);
    Body("Early", 0.5f, false);
    BoxCollider2D& late = Body("Late", -0.5f, false);
    auto& destroyer = late.GetGameObject().AddComponent<LateSelfDestroyer>();
    runtime.Step();
    EXPECT_EQ(log.Matching("Enter").size(), 4u);
    Take();

    // Marked between frames: the next trigger update ends it; freed after that.
    Object::Destroy(GameObject::Find("Early"));
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Exit(Early)"}));

    // Marked after the trigger update: the exit comes when it is freed, the same frame.
    destroyer.armed = true;
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Exit(Late)"}));
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    EXPECT_EQ(physics.GetContactCount(), 0);
    runtime.Step();
    EXPECT_EQ(Take(), Lines{});

    // Destroying only the collider: its object stays and still hears the exit.
    BoxCollider2D& lid = Body("Lid", 0.2f, false);
    runtime.Step();
    Take();
    Object::Destroy(&lid);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Exit(Lid)", "Lid.Exit(Zone)"}));
    EXPECT_NE(&zone.GetGameObject(), nullptr);
}

TEST_F(TriggerTest, HandlersMayDestroyTheOtherObjectInsideACallback) {
    BoxCollider2D& zone = Body("Zone", 0, true);
    Body("First", 0.5f, false);
    Body("Second", -0.5f, false);
    RecorderOf(zone).reaction = [](Collider2D& other, bool enter) {
        if (enter) Object::Destroy(&other.GetGameObject());
    };
    runtime.Step();
    // Both were told in the frame they met; the destroyed objects hear nothing more.
    EXPECT_EQ(Take(), (Lines{"Zone.Enter(First)", "Zone.Enter(Second)", "Zone.Exit(First)", "Zone.Exit(Second)"}));
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    runtime.Step(2);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(physics.GetContactCount(), 0);
}

TEST_F(TriggerTest, HandlersMayDisableCollidersInsideACallback) {
    BoxCollider2D& zone = Body("Zone", 0, true);
    BoxCollider2D& first = Body("First", 0.5f, false);
    BoxCollider2D& second = Body("Second", -0.5f, false);
    // The zone switches each arriving collider off: the zone hears enter and exit, the
    // arriving object hears neither, and the second contact still goes through.
    RecorderOf(zone).reaction = [](Collider2D& other, bool enter) {
        if (enter) other.SetEnabled(false);
    };
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Enter(First)", "Zone.Exit(First)", "Zone.Enter(Second)", "Zone.Exit(Second)"}));
    EXPECT_EQ(physics.GetContactCount(), 0);

    // Switching itself off inside its enter: the other pending enters are dropped.
    RecorderOf(zone).reaction = [&zone](Collider2D&, bool enter) {
        if (enter) zone.SetEnabled(false);
    };
    first.SetEnabled(true);
    second.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Enter(First)", "Zone.Exit(First)"}));
    EXPECT_FALSE(physics.AreTouching(zone, second));
}

TEST_F(TriggerTest, ExitsComeBeforeEntersInOneUpdate) {
    Body("Zone", 0, true);
    BoxCollider2D& mover = Body("Mover", 0.5f, false);
    Body("Other", 5, true);
    runtime.Step();
    Take();
    MoveTo(mover, 5.5f);
    runtime.Step();
    EXPECT_EQ(Take(), (Lines{"Zone.Exit(Mover)", "Mover.Exit(Zone)", "Mover.Enter(Other)", "Other.Enter(Mover)"}));
}

TEST_F(TriggerTest, BroadPhaseTestsOnlyPairsWhoseBoundsMeet) {
    // A row of 50 triggers one unit apart with gaps, and one mover over the 10th.
    for (int i = 0; i < 50; ++i) {
        auto& box = Body("Cell", static_cast<float>(i) * 2, true);
        box.SetSize({1.5f, 1});
    }
    BoxCollider2D& mover = Body("Mover", 18, false);
    runtime.Step();
    EXPECT_EQ(physics.GetColliderCount(), 51);
    EXPECT_EQ(physics.GetShapeTestCount(), 1);
    EXPECT_EQ(physics.GetContactCount(), 1);
    MoveTo(mover, 19);  // between two cells, touching both
    runtime.Step();
    EXPECT_EQ(physics.GetContactCount(), 2);
}

TEST_F(TriggerTest, SceneTeardownWithOpenContactsIsSafe) {
    Body("Zone", 0, true);
    BoxCollider2D& mover = Body("Mover", 0.5f, false);
    RecorderOf(mover).reaction = [](Collider2D& other, bool enter) {
        if (!enter) Object::Destroy(&other.GetGameObject());
    };
    runtime.Step();
    Take();
    runtime.Runtime().Teardown();
    EXPECT_EQ(log.Matching("Exit").size(), 1u) << "the object freed second hears the first one go";
    EXPECT_EQ(physics.GetContactCount(), 0);
}
