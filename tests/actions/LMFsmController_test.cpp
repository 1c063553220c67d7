/*
 * Tests the controller that switches registered state machines by request, using the machine on
 * `Door` as its subject. The fixture creates the controller in code after opening the scene. The
 * tests cover which controller is published as the instance, and how registration decides whether
 * a request has any effect.
 */
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"
#include "actions/LMFsmController.h"

using Lumo::LMFsmController;

namespace {

class LMFsmControllerTest : public actions_test::SceneTest {
protected:
    LMFsmControllerTest() {
        Open("Machines");
        controller = &engine::GameObject::Create("Controller").AddComponent<LMFsmController>();
        door = engine::FsmComponent::Find(Object("Door"));
        // Attached once the scene has started, so entering the initial `Closed` is not counted.
        door->GetFsm().SetStateChangedCallback([this](engine::FsmState&) { ++doorChanges; });
    }

    LMFsmController* controller = nullptr;
    engine::FsmComponent* door = nullptr;
    int doorChanges = 0;
};

TEST_F(LMFsmControllerTest, TheLastControllerCreatedIsTheInstanceAndTheFirstStays) {
    EXPECT_EQ(LMFsmController::Instance(), controller);
    const engine::Ref<LMFsmController> first(controller);
    auto& second = engine::GameObject::Create("Second").AddComponent<LMFsmController>();
    harness->Step();
    EXPECT_EQ(LMFsmController::Instance(), &second);
    EXPECT_TRUE(first);

    engine::Object::Destroy(&second.GetGameObject());
    harness->Step();
    // The instance does not fall back to the first controller; only the second was destroyed.
    EXPECT_EQ(LMFsmController::Instance(), nullptr) << "the published controller is gone";
}

TEST_F(LMFsmControllerTest, ChangesOnlyRegisteredMachinesAndSwitchesDirectly) {
    controller->ChangeFSMState(door, "Open");
    EXPECT_EQ(door->GetFsm().GetActiveStateName(), "Closed") << "not registered yet";

    controller->AddFsm(door);
    EXPECT_TRUE(controller->IsRegistered(door));
    controller->ChangeFSMState(door, "Open");
    EXPECT_EQ(door->GetFsm().GetActiveStateName(), "Open");
    controller->ChangeFSMState(door, "Open");
    // The refused request counted nothing, the first accepted one made it 1, and repeating `Open`
    // makes it 2.
    EXPECT_EQ(doorChanges, 2) << "a direct switch enters the active state again";

    controller->RemoveFsm(door);
    controller->RemoveFsm(door);  // not registered any more: nothing
    EXPECT_FALSE(controller->IsRegistered(door));
    // With the registration gone the request is ignored, so the door remains in `Open`.
    controller->ChangeFSMState(door, "Closed");
    EXPECT_EQ(door->GetFsm().GetActiveStateName(), "Open");
    EXPECT_EQ(controller->GetCount(), 0u);
}

TEST_F(LMFsmControllerTest, RegisteringTwiceIsADiagnosticAndKeepsOneEntry) {
    controller->AddFsm(door);
    harness->Logs().Expect("LMFsmController on 'Controller': the state machine 'Door' on 'Door' is registered already");
    controller->AddFsm(door);
    EXPECT_EQ(controller->GetCount(), 1u);
    EXPECT_EQ(harness->Logs().Count("is registered already"), 1);
    // A null machine adds no entry, so the count stays at the one door.
    controller->AddFsm(nullptr);
    EXPECT_EQ(controller->GetCount(), 1u);
}

}  // namespace
