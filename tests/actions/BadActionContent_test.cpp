/*
 * Loads a scene whose action parameters contain deliberate mistakes and checks two things: each
 * mistake is reported with its place, and the machines still run.
 */
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"

namespace {

// Each diagnostic names the file, the object, the machine's place and the parameter.
constexpr const char* kDiagnostics[] = {
    "Scenes/Bad.json: Switch: FsmComponent.fsm: state 'Go': action 0 (LMFsmChangeState): FsmComponent: broken reference: 'NoMachine' has no "
    "component of the field's type",
    "Scenes/Bad.json: Measure: FsmComponent.fsm: state 'Go': action 0 (LMVector2Distance): storeDistance: the variable 'a' is vector3; this "
    "parameter takes float",
    "Scenes/Bad.json: Fuse: FsmComponent.fsm: state 'Go': action 0 (LMDestroySelf): delay: expected a number",
    "Scenes/Bad.json: Bell: FsmComponent.fsm: state 'Go': action 0 (LMClickEvent): Event: unknown event 'Ring'",
};

TEST(BadActionContent, IsADiagnosticNamingTheFileAndThePlaceAndTheSceneStillRuns) {
    auto harness = std::make_unique<testing_support::Harness>(actions_test::FixtureOptions("Bad"));
    for (const char* text : kDiagnostics) harness->Logs().Expect(text);
    harness->Step(2);
    // Exactly one report each, although two steps have run, so a bad parameter is not reported
    // again every frame.
    for (const char* text : kDiagnostics) EXPECT_EQ(harness->Logs().Count(text), 1) << text;

    // The actions that were made run with what they could read.
    for (const char* name : {"Switch", "Measure", "Bell"}) {
        // `Fuse` is left out of these names because its object is expected to be gone by now.
        const engine::FsmComponent* machine = engine::FsmComponent::Find(*harness->Find(name));
        ASSERT_NE(machine, nullptr) << name;
        EXPECT_EQ(machine->GetFsm().GetActiveStateName(), "Go") << name;
    }
    // `Switch` holds a reference that cannot be resolved, and the machine on `Door` is still in
    // `Closed`.
    EXPECT_EQ(engine::FsmComponent::Find(*harness->Find("Door"))->GetFsm().GetActiveStateName(), "Closed");
    EXPECT_EQ(harness->Find("Fuse"), nullptr) << "the delay it could not read keeps its default, 0";
}

}  // namespace
