/*
 * Boots the Room scene of the room-authoring content with the escape system installed, taps its
 * objects and checks the state machines, variables and sprites that result. The constructor takes
 * one step after the boot, before a test makes its first tap, and the helpers then look objects up
 * by name. One test follows a button that drives a counter and a door, the other three lamps that
 * report to a board.
 */
#include <gtest/gtest.h>

#include "EscapeSystem.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "ui/QiroScaleSprite.h"

using testing_support::Harness;

namespace {

// The fixture's room is content only: the system's own types, no code of the test's.
class AuthoredRoomTest : public ::testing::Test {
protected:
    AuthoredRoomTest() {
        testing_support::HarnessOptions options;
        options.content = testing_support::FixtureContent("room-authoring");
        options.scene = "Room";
        options.install = escape_system::InstallEscapeSystem;
        harness = std::make_unique<Harness>(options);
        harness->Step();
    }
    // The object must be in the scene and carry a state machine, since both lookups are
    // dereferenced at once; Int also needs the variable to exist.
    engine::Fsm& Machine(std::string_view object) { return engine::FsmComponent::Find(*harness->Find(object))->GetFsm(); }
    int Int(std::string_view object, std::string_view variable) { return Machine(object).GetVariables().FindInt(variable)->GetInt(); }
    std::string SpriteOf(std::string_view object) {
        return harness->Find(object)->GetComponent<engine::SpriteRenderer>()->GetSprite()->GetResourcePath();
    }
    // NBButtonScale reports its click one frame after the tap.
    void PressAdd() {
        harness->TapObject("Canvas/Add");
        harness->Step();
    }

    std::unique_ptr<Harness> harness;
};

}  // namespace

TEST_F(AuthoredRoomTest, TheButtonsCallsDriveTwoMachinesThatTalkThroughVariablesAndMessages) {
    PressAdd();
    PressAdd();
    // Two presses are one short: counter and door agree on 2, the door stays locked and there is
    // no prize yet.
    EXPECT_EQ(Int("Counter", "count"), 2);
    EXPECT_EQ(Int("Door", "presses"), 2) << "the counter writes the door's variable";
    EXPECT_EQ(Machine("Counter").GetActiveStateName(), "Idle");
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Locked");
    EXPECT_EQ(harness->Find("Prize"), nullptr);

    // The third press completes the chain: the door opens, turns green and loses its collider, the
    // counter finishes and the prize appears.
    PressAdd();
    EXPECT_EQ(Int("Door", "presses"), 3);
    EXPECT_EQ(Machine("Door").GetActiveStateName(), "Open") << "the counter's message unlocked the door";
    EXPECT_EQ(Machine("Counter").GetActiveStateName(), "Done") << "the counter waited for the door to be open";
    EXPECT_EQ(SpriteOf("Door"), "Pictures/Green");
    EXPECT_FALSE(harness->Find("Door")->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    EXPECT_NE(harness->Find("Prize"), nullptr);

    PressAdd();
    EXPECT_EQ(Int("Counter", "count"), 3) << "a finished counter takes no more presses";
}

TEST_F(AuthoredRoomTest, ThreeLampsFromOneTemplateKeepTheirOwnOverridesAndReportToTheBoard) {
    EXPECT_EQ(Int("Lamp1", "number"), 1);
    EXPECT_EQ(Int("Lamp2", "number"), 2);
    EXPECT_EQ(Int("Lamp3", "number"), 3);
    // Lamp2 differs in colour and Lamp3 in its scale offset. Lamp1 is compared with both, so an
    // override that leaked to another instance would show.
    EXPECT_FLOAT_EQ(harness->Find("Lamp2")->GetComponent<engine::SpriteRenderer>()->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(harness->Find("Lamp1")->GetComponent<engine::SpriteRenderer>()->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(harness->Find("Lamp3")->GetComponent<Qiro::QiroScaleSprite>()->offsetScale, -0.2f);
    EXPECT_FLOAT_EQ(harness->Find("Lamp1")->GetComponent<Qiro::QiroScaleSprite>()->offsetScale, -0.05f);

    // Unlike the Add button, a lamp needs no further step: its machine has changed by the time
    // TapObject returns.
    harness->TapObject("Lamp2");
    EXPECT_EQ(Machine("Lamp2").GetActiveStateName(), "On");
    EXPECT_EQ(Machine("Lamp1").GetActiveStateName(), "Off") << "each instance's calls reach its own machine";
    EXPECT_EQ(SpriteOf("Lamp2"), "Pictures/Green");
    EXPECT_EQ(SpriteOf("Lamp1"), "Pictures/Orange");
    EXPECT_EQ(Int("Board", "lit"), 1) << "the lamp's override pointed it at the board in the scene";

    harness->TapObject("Lamp1");
    // Two of three lamps are lit here, which must not be enough for the board; the third one
    // brings it to AllLit.
    EXPECT_EQ(Machine("Board").GetActiveStateName(), "Dark");
    harness->TapObject("Lamp3");
    EXPECT_EQ(Int("Board", "lit"), 3);
    EXPECT_EQ(Machine("Board").GetActiveStateName(), "AllLit");
}
