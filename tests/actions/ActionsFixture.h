#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "actions/ActionsInstall.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/FrameworkInstall.h"
#include "input/InputInstall.h"
#include "support/Harness.h"
#include "support/SceneRoots.h"
#include "support/TempFolder.h"
#include "support/TickCounter.h"

namespace actions_test {

// Counts the clip events of the fixture's Slide.
using testing_support::TickCounter;

inline void RegisterTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get().Component<TickCounter>("TickCounter");
}

// The framework, pointer input and the action library, on the fixture "actions-basic", started on `scene`.
inline testing_support::HarnessOptions FixtureOptions(const std::string& scene) {
    RegisterTestTypes();
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("actions-basic");
    options.scene = scene;
    options.install = [](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        Nimbo::InstallInput(engine);
        Lumo::InstallActions(engine);
    };
    return options;
}

// A harness on one scene of the fixture, stepped once so that every machine has started.
class SceneTest : public ::testing::Test {
protected:
    void Open(const std::string& scene) {
        harness = std::make_unique<testing_support::Harness>(FixtureOptions(scene));
        harness->Step();
    }
    // A root object by name, active or not.
    engine::GameObject& Object(std::string_view name) const { return testing_support::RootObject(name); }
    engine::Fsm& Machine(std::string_view object) const {
        engine::FsmComponent* component = engine::FsmComponent::Find(Object(object));
        if (!component) throw std::runtime_error("no machine on " + std::string(object));
        return component->GetFsm();
    }

    std::unique_ptr<testing_support::Harness> harness;
};

}  // namespace actions_test
