#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/NBDirectorCallbacks.h"
#include "framework/NBDirectorHooks.h"
#include "framework/NBEngineConfig.h"
#include "framework/ScreenAdaptation.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace Nimbo {

// The framework's entry point and frame pump. Before the first scene loads it creates
// the persistent object "NBDirectorGo" with its root component, reads the engine
// configuration, creates the event bus and the schedule, fits the screen and runs the
// launch class the configuration names. Every frame, last of the late updates, the root
// runs the bus's purge, the schedule, the audio sweep and the back-key check. It posts the
// application's pause, focus and quit notifications as events, and sets up the main
// camera whenever a scene becomes active.
//
// The pointer input module, the audio manager and the UI canvas belong to later parts,
// which take part through NBDirectorHooks. A missing configuration or launch class stops
// start-up with its error, and the application stops as failed.
class NBDirector {
public:
    static constexpr const char* Application_EnterBackground = "Application_EnterBackground";
    static constexpr const char* Application_EnterForeground = "Application_EnterForeground";
    static constexpr const char* Application_Exite = "Application_Exite";  // defined, never posted
    static constexpr const char* kExitCurrentScene = "ExitCurrentScene";
    static constexpr const char* kRootName = "NBDirectorGo";
    static constexpr const char* kNoEngineConfig = "Resources文件夹下没有引擎配置文件!";
    static constexpr const char* kNoLaunchClass = "你没有设置游戏启动类!";

    using SceneIsReadyHandle = NBDirectorCallbacks::Callback;
    using EscapeButtonHandle = NBDirectorCallbacks::Callback;
    using CallbackId = NBDirectorCallbacks::Id;

    enum class State { Created, Configured, Launched };

    // The root component on "NBDirectorGo"; it runs the pump and reports the application's
    // lifecycle. It runs after every other component's LateUpdate.
    class NBDirectorGo final : public engine::Component {
    public:
        static constexpr int kExecutionOrder = 1 << 30;
        NBDirectorGo() { SetExecutionOrder(kExecutionOrder); }
        void LateUpdate() override;
        void OnApplicationPause(bool paused) override;
        void OnApplicationFocus(bool focused) override;
        void OnApplicationQuit() override;

        NBDirector* m_Director = nullptr;
    };

    ~NBDirector();
    NBDirector(const NBDirector&) = delete;
    NBDirector& operator=(const NBDirector&) = delete;

    // Creates the director and runs the start-up sequence; the engine calls it once,
    // before the first scene loads. A second call is a diagnostic and does nothing.
    static void Initialize();
    // The director, or nullptr before Initialize.
    static NBDirector* SP();
    // The hooks of later parts (NBDirectorHooks).
    static NBDirectorHooks& Hooks();

    State GetState() const { return m_State; }
    // nullptr when start-up stopped before the configuration was read.
    const NBEngineConfig* EngineConfig() const { return m_EngineConfig.Get(); }
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    float CameraSize() const { return m_CameraSize; }
    float UIScale() const { return m_UIScale; }
    engine::Camera* MainCamera() const;
    engine::Scene* CurScene() const { return m_curScene; }
    NBDirectorGo* Root() const { return m_Root.Get(); }
    engine::Component* NBInputModule() const { return m_NBInputModule.Get(); }
    void SetInputModule(engine::Component* module) { m_NBInputModule = engine::Ref<engine::Component>(module); }
    engine::Component* NBUICanvas() const { return m_NBUICanvas.Get(); }
    void SetUICanvas(engine::Component* canvas) { m_NBUICanvas = engine::Ref<engine::Component>(canvas); }

    // Posts "ExitCurrentScene", then asks for a single-mode load at the end of the frame.
    // A scene that is not in the build list is a diagnostic: nothing is posted or loaded.
    bool LoadScene(std::string_view sceneName);
    bool LoadScene(int sceneIndex);

    // Routines on the persistent root, so that they outlive scene loads.
    engine::RoutineHandle StartRoutine(engine::Routine routine, std::string name = {});
    void StopRoutine(engine::RoutineHandle handle);
    void StopRoutine(std::string_view name);

    // Run after each scene activation; safe to change from any thread.
    static CallbackId AddSceneIsReadyMethod(SceneIsReadyHandle handle);
    static void RemoveSceneIsReadyMethod(CallbackId id);
    // Run when the back key goes down; safe to change from any thread.
    static CallbackId AddEscapeButtonMethod(EscapeButtonHandle handle);
    static void RemoveEscapeButtonMethod(CallbackId id);
    static const NBDirectorCallbacks& SceneIsReadyMethod() { return s_SceneIsReadyMethod; }
    static const NBDirectorCallbacks& EscapeButtonMethod() { return s_EscapeButtonMethod; }

private:
    NBDirector() = default;
    void CreateRoot();
    void StartUp();
    void OnActiveSceneChanged(engine::Scene& scene);
    void Pump();
    void PostLifecycle(const char* event);
    static void ForgetCallbacksAtTeardown();

    engine::Ref<NBDirectorGo> m_Root;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<NBEngineConfig> m_EngineConfig;
    float m_MatchWidthOrHeight = 1;
    float m_CameraSize = 5.68f;
    float m_UIScale = 1;
    // NOTE: the active scene; replaced at every activation, so it never outlives its scene.
    engine::Scene* m_curScene = nullptr;
    engine::Ref<engine::Component> m_NBInputModule;
    engine::Ref<engine::Component> m_NBUICanvas;
    State m_State = State::Created;
    bool m_Subscribed = false;

    static inline NBDirectorCallbacks s_SceneIsReadyMethod;
    static inline NBDirectorCallbacks s_EscapeButtonMethod;
};

}  // namespace Nimbo
