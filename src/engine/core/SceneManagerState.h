#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

// The scene manager's data, held by the runtime.
struct SceneManagerState {
    std::vector<std::unique_ptr<Scene>> scenes;  // [0] is the persistent scene
    Scene* active = nullptr;
    std::vector<std::string> buildList;
    std::optional<int> pendingLoad;
    ISceneBuilder* builder = nullptr;
    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene*, Scene&> activeSceneChanged;
    Signal<Scene&> sceneUnloaded;
    int nextHandle = 1;
};

}  // namespace engine
