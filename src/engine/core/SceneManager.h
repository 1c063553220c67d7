#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's objects from content. The content loader installs one; the scene
// manager itself knows nothing about the file format.
class ISceneBuilder {
public:
    virtual ~ISceneBuilder() = default;
    // Creates the objects of the scene file for `name` in `scene`; false when the scene
    // cannot be read at all (a diagnostic has been written).
    virtual bool BuildScene(std::string_view name, Scene& scene) = 0;
};

// Scenes in play: the active scene, the persistent scene, the build list, and loading in
// single mode. A load asked for during a frame is carried out at the end of that frame.
class SceneManager {
public:
    static Scene& GetActiveScene();
    static Scene& GetPersistentScene();
    static void ForEachLoadedScene(const std::function<void(Scene&)>& visit);

    static const std::vector<std::string>& GetBuildList();
    static void SetBuildList(std::vector<std::string> names);
    static int GetBuildIndex(std::string_view name);
    static int GetSceneCountInBuildSettings() { return static_cast<int>(GetBuildList().size()); }

    // Asks for a single-mode load at the end of this frame. Unknown names and indices are
    // a diagnostic and change nothing. Returns whether the request was accepted.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    static bool HasPendingLoad();

    static void SetBuilder(ISceneBuilder* builder);

    // (scene, mode) after a scene's objects have had Awake and OnEnable and it is active.
    static Signal<Scene&, LoadSceneMode>& SceneLoaded();
    // (previous active scene or nullptr, new active scene).
    static Signal<Scene*, Scene&>& ActiveSceneChanged();
    static Signal<Scene&>& SceneUnloaded();

    // Makes a root object part of the persistent scene.
    static void MoveToPersistentScene(GameObject& root);

    // Runtime use: carry out a pending load now.
    static void PerformPendingLoad();
    // Runtime use: back to the empty start state (no scenes but an empty active one).
    static void Reset();
    static void DestroyAllScenes();
};

}  // namespace engine
