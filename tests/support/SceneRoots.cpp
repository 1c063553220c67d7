/*
 * Finds a root object by exact name across the loaded scenes and throws when none matches.
 */
#include "support/SceneRoots.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace testing_support {

engine::GameObject& RootObject(std::string_view name) {
    engine::GameObject* found = nullptr;
    engine::SceneManager::ForEachLoadedScene([&](engine::Scene& scene) {
        for (const auto& root : scene.GetRoots()) {
            // The walk goes on after a match, so this test keeps the first of several equal names.
            if (!found && root->GetName() == name) found = root.get();
        }
    });
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
}

}  // namespace testing_support
