/*
 * Keeps the list of scenes and carries out single-mode loads in two phases. LoadScene only
 * validates and records a build index; PerformPendingLoad later builds the new scene beside the
 * old one, destroys the old objects, then activates the new scene and signals listeners. All state
 * lives in the current Runtime, so one must exist. Reset must have run before the active or
 * persistent scene is asked for, since both are returned without a check.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManagerState.h"

namespace engine {
namespace {

SceneManagerState& ScenesNow() { return Runtime::Current().GetScenes(); }

// Scenes are held by pointer, so the returned reference stays valid when the list grows. Handles
// only count up: after a fresh start the persistent scene gets 1, the boot scene 2 and the first
// load 3.
Scene& AddScene(std::string name, int buildIndex) {
    SceneManagerState& state = ScenesNow();
    state.scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex, state.nextHandle++));
    return *state.scenes.back();
}

void DestroyRoots(Scene& scene) {
    Lifecycle& lifecycle = Runtime::Current().GetLifecycle();
    // Objects created by OnDestroy callbacks land in this scene too; repeat until empty.
    while (!scene.GetRoots().empty()) {
        std::vector<GameObject*> roots;
        scene.GetRootGameObjects(roots);
        // Destroying one root can run code that destroys another, so weak references are taken
        // first and each is checked again before use.
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (const auto& ref : refs) {
            if (GameObject* root = ref.Get()) lifecycle.DestroyNow(*root);
        }
    }
}

void RemoveScene(Scene& scene) {
    auto& scenes = ScenesNow().scenes;
    std::erase_if(scenes, [&scene](const auto& s) { return s.get() == &scene; });
}

}  // namespace

Scene& SceneManager::GetActiveScene() { return *ScenesNow().active; }

Scene& SceneManager::GetPersistentScene() { return *ScenesNow().scenes.front(); }

void SceneManager::ForEachLoadedScene(const std::function<void(Scene&)>& visit) {
    SceneManagerState& state = ScenesNow();
    visit(*state.active);
    // The size is read again on each pass and access is by index, so a visitor that adds a scene
    // does not break the walk.
    for (std::size_t i = 0; i < state.scenes.size(); ++i) {
        if (state.scenes[i].get() != state.active) visit(*state.scenes[i]);
    }
}

const std::vector<std::string>& SceneManager::GetBuildList() { return ScenesNow().buildList; }

void SceneManager::SetBuildList(std::vector<std::string> names) { ScenesNow().buildList = std::move(names); }

int SceneManager::GetBuildIndex(std::string_view name) {
    const auto& list = ScenesNow().buildList;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool SceneManager::LoadScene(std::string_view name) {
    const int index = GetBuildIndex(name);
    if (index < 0) {
        Log::Error(Str("LoadScene: scene '", name, "' is not in the build list"));
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneManagerState& state = ScenesNow();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(state.buildList.size())) {
        Log::Error(Str("LoadScene: build index ", buildIndex, " is outside the build list (", state.buildList.size(), " scenes)"));
        return false;
    }
    // The last request wins: asking for 1 and then 2 loads only 2, with a warning. Asking for the
    // same index twice is silent.
    if (state.pendingLoad && *state.pendingLoad != buildIndex) {
        Log::Warning(Str("LoadScene: '", state.buildList[static_cast<std::size_t>(*state.pendingLoad)],
                         "' was asked for in this frame and is replaced by '",
                         state.buildList[static_cast<std::size_t>(buildIndex)], "'"));
    }
    state.pendingLoad = buildIndex;
    return true;
}

bool SceneManager::HasPendingLoad() { return ScenesNow().pendingLoad.has_value(); }

void SceneManager::SetBuilder(ISceneBuilder* builder) { ScenesNow().builder = builder; }

Signal<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return ScenesNow().sceneLoaded; }
Signal<Scene*, Scene&>& SceneManager::ActiveSceneChanged() { return ScenesNow().activeSceneChanged; }
Signal<Scene&>& SceneManager::SceneUnloaded() { return ScenesNow().sceneUnloaded; }

void SceneManager::MoveToPersistentScene(GameObject& root) {
    Scene& persistent = GetPersistentScene();
    if (&root.GetScene() == &persistent) return;
    // The detached pointer is the object's sole owner until it is pushed onto the persistent
    // roots, so it must not be dropped in between.
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    root.MoveToScene(persistent);
    persistent.m_Roots.push_back(std::move(owned));
}

void SceneManager::PerformPendingLoad() {
    SceneManagerState& state = ScenesNow();
    if (!state.pendingLoad) return;
    const int index = *state.pendingLoad;
    // Cleared before the work starts, so a LoadScene call from a callback is kept as a new request
    // for a later pass, and a failed load is not retried.
    state.pendingLoad.reset();
    // A copy, because callbacks during the load may replace the build list.
    const std::string name = state.buildList[static_cast<std::size_t>(index)];
    if (!state.builder) {
        Log::Error(Str("LoadScene: no scene builder is installed; '", name, "' cannot be loaded"));
        return;
    }

    Runtime& runtime = Runtime::Current();
    Lifecycle& lifecycle = runtime.GetLifecycle();
    Scene& next = AddScene(name, index);
    // Lifecycle handling is held back while the builder fills the scene; the new objects are
    // synced below, once the old scene's objects are gone.
    lifecycle.Suspend();
    const bool built = state.builder->BuildScene(name, next);
    lifecycle.Resume();
    // The active scene has not been touched yet, so failure only has to discard the half-built
    // one.
    if (!built) {
        Log::Error(Str("LoadScene: scene '", name, "' could not be read; the current scene stays"));
        DestroyRoots(next);
        RemoveScene(next);
        return;
    }

    Scene* previous = state.active;
    if (previous) {
        DestroyRoots(*previous);
        previous->m_Loaded = false;
        state.sceneUnloaded.Invoke(*previous);
    }
    next.m_Loaded = true;
    std::vector<GameObject*> roots;
    next.GetRootGameObjects(roots);
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (const auto& ref : refs) {
        // Syncing one root may destroy a later one, hence the check through the reference.
        if (GameObject* root = ref.Get()) lifecycle.SyncTree(*root);
    }
    state.active = &next;
    // Set before the signals, so handlers already read a time since level load of 0.
    runtime.GetTime().levelLoadTime = runtime.GetTime().time;
    state.activeSceneChanged.Invoke(previous, next);
    // The old Scene is freed only here, because the unload and active-change handlers above
    // receive it.
    if (previous) RemoveScene(*previous);
    state.sceneLoaded.Invoke(next, LoadSceneMode::Single);
}

void SceneManager::DestroyAllScenes() {
    SceneManagerState& state = ScenesNow();
    // The Scene objects stay in the list until all roots are destroyed, so callbacks can still
    // reach the active and persistent scenes.
    for (std::size_t i = 0; i < state.scenes.size(); ++i) DestroyRoots(*state.scenes[i]);
    state.scenes.clear();
    state.active = nullptr;
}

void SceneManager::Reset() {
    SceneManagerState& state = ScenesNow();
    DestroyAllScenes();
    state.pendingLoad.reset();
    // Must be added first: GetPersistentScene returns the front of the list.
    AddScene("DontDestroyOnLoad", -1).m_Loaded = true;
    Scene& boot = AddScene("", -1);
    boot.m_Loaded = true;
    state.active = &boot;
}

}  // namespace engine
