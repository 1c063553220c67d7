#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/FrameStage.h"
#include "engine/core/Input.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

struct SceneManagerState;
struct ResourcesState;

struct RuntimeSettings {
    std::filesystem::path contentRoot;
    std::filesystem::path persistentDataPath;
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string identifier = "com.example.escape";
    std::string productName = "Escape";
};

// One running engine: the state behind the static facades (Time, Input, Screen,
// Application, SceneManager, Resources), the lifecycle lists, and the frame.
// NOTE: exactly one Runtime exists at a time; it is Current() while it lives.
class Runtime {
public:
    Runtime(RuntimeSettings settings, IBackend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // Runs the start-up hooks, then loads the first scene (the given name, or the first
    // of the build list). Returns false when no scene could be loaded.
    bool Boot(const std::string& firstScene = {});
    // One frame in the fixed order. Returns false once quitting was asked for.
    bool Frame();
    void RunFrames(int count);

    void SetFrameStep(FrameStage stage, IFrameStep* step);

    // Destroys every scene object (their OnDisable and OnDestroy run), then invokes the
    // shutdown signal and empties the resource cache. The destructor does it too; owners of
    // modules call it first so that objects going away can still reach their modules.
    void Teardown();

    // Called by Boot before the first scene loads, in the order added.
    Signal<>& BeforeFirstSceneLoad() { return m_BeforeFirstSceneLoad; }
    // Called when the runtime is torn down, before any object is freed, so that shared
    // instances above the engine can forget what they hold.
    Signal<>& Shutdown() { return m_Shutdown; }

    const RuntimeSettings& GetSettings() const { return m_Settings; }
    IBackend& GetBackend() { return m_Backend; }
    Lifecycle& GetLifecycle() { return m_Lifecycle; }
    RoutineRunner& GetRoutines() { return m_Routines; }
    TimeState& GetTime() { return m_Time; }
    InputState& GetInput() { return m_Input; }
    ScreenState& GetScreen() { return m_Screen; }
    ApplicationState& GetApplication() { return m_Application; }
    SceneManagerState& GetScenes() { return *m_Scenes; }
    ResourcesState& GetResources() { return *m_Resources; }

private:
    void RunStep(FrameStage stage);
    void HandlePlatformEvents(const PlatformEvents& events);

    RuntimeSettings m_Settings;
    IBackend& m_Backend;
    TimeState m_Time;
    InputState m_Input;
    ScreenState m_Screen;
    ApplicationState m_Application;
    std::unique_ptr<ResourcesState> m_Resources;
    std::unique_ptr<SceneManagerState> m_Scenes;
    Lifecycle m_Lifecycle;
    RoutineRunner m_Routines;
    std::array<IFrameStep*, static_cast<int>(FrameStage::Count)> m_Steps{};
    Signal<> m_BeforeFirstSceneLoad;
    Signal<> m_Shutdown;
    bool m_TornDown = false;
};

}  // namespace engine
