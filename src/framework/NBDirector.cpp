/*
 * Owns the single director and drives the framework from it. Initialize creates the instance, then
 * the persistent root, then runs StartUp, which moves the state from Created to Configured and on
 * to Launched. From Configured onwards the root component's callbacks reach Pump and
 * PostLifecycle, which feed the event bus, the schedule and the hooks. Scene activation takes a
 * separate path through OnActiveSceneChanged, which applies the screen fit computed at start-up to
 * the new camera and then runs the scene callbacks.
 */
#include "framework/NBDirector.h"

#include <atomic>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/NBEventManager.h"
#include "framework/NBLaunchRegistry.h"
#include "framework/NBSchedule.h"
#include "framework/SharedInstances.h"

namespace Nimbo {
namespace {

std::unique_ptr<NBDirector>& Instance() {
    static std::unique_ptr<NBDirector> director;
    return director;
}

}  // namespace

NBDirector* NBDirector::SP() { return Instance().get(); }

NBDirectorHooks& NBDirector::Hooks() {
    static NBDirectorHooks hooks;
    return hooks;
}

void NBDirector::Initialize() {
    if (Instance()) {
        engine::Log::Error("NBDirector.Initialize: the director exists already; start-up runs once");
        return;
    }
    // Stored before the steps below because hooks and the launch class reach the director through
    // SP(). Plain new is needed as the constructor is private.
    Instance().reset(new NBDirector());
    // Registered ahead of start-up, so teardown destroys the director even if StartUp stops early.
    SharedInstances::Register([] { Instance().reset(); });
    Instance()->CreateRoot();
    Instance()->StartUp();
}

NBDirector::~NBDirector() {
    // The root component may outlive the director; clearing its back pointer turns its later
    // callbacks into no-ops.
    if (NBDirectorGo* root = m_Root.Get()) root->m_Director = nullptr;
    // The signal belongs to the engine runtime, which may already be gone at teardown, so it is
    // touched only while the runtime exists.
    if (m_Subscribed && engine::Runtime::Exists()) engine::SceneManager::ActiveSceneChanged().DisconnectOwner(this);
}

void NBDirector::CreateRoot() {
    engine::GameObject& go = engine::GameObject::Create(kRootName);
    NBDirectorGo& root = go.AddComponent<NBDirectorGo>();
    root.m_Director = this;
    m_Root = engine::Ref<NBDirectorGo>(&root);
    // Runs before the configuration is read, so EngineConfig() is still nullptr inside this hook.
    if (Hooks().addInputModule) Hooks().addInputModule(*this, go);
    engine::Object::DontDestroyOnLoad(&go);
}

void NBDirector::StartUp() {
    NBEngineConfig* config = engine::Resources::Load<NBEngineConfig>(NBEngineConfig::NBEngineConfigFileName);
    // Returning here leaves the state at Created, which makes Pump and PostLifecycle do nothing.
    if (!config) {
        engine::Application::Fail(engine::Str(kNoEngineConfig, " (no data asset \"", NBEngineConfig::NBEngineConfigFileName,
                                              "\" in the content root ", engine::Resources::GetContentRoot().string(), ")"));
        return;
    }
    m_EngineConfig = engine::Ref<NBEngineConfig>(config);

    // The results are ignored on purpose: these calls make the bus and the schedule exist before
    // the hooks and the launch class use them.
    NBEventManager::SP();
    NBSchedule::SP();
    if (Hooks().createAudioManager) Hooks().createAudioManager(*this, m_Root->GetGameObject());

    // Passing this as the owner is what lets the destructor disconnect the handler, which captures
    // the same pointer.
    engine::SceneManager::ActiveSceneChanged().Connect([this](engine::Scene*, engine::Scene& scene) { OnActiveSceneChanged(scene); },
                                                       this);
    m_Subscribed = true;

    // Computed before the canvas hook so that the hook can read the match and scale values. The
    // camera size is kept for later scene activations.
    const ScreenAdaptation fit = ScreenAdaptation::Compute(engine::Screen::GetWidth(), engine::Screen::GetHeight(),
                                                           config->ReferenceResolution(), config->ScreenAdaptationEnum());
    m_MatchWidthOrHeight = fit.matchWidthOrHeight;
    m_UIScale = fit.uiScale;
    m_CameraSize = fit.cameraSize;

    if (Hooks().createUICanvas) Hooks().createUICanvas(*this);
    // Set before the launch class runs, so events and frames are handled from here on; if no
    // launch class is found, the state stays at Configured.
    m_State = State::Configured;

    // The launch object is destroyed when this function returns, so nothing it starts may keep a
    // pointer to it.
    std::unique_ptr<NBLaunchApp> launch = NBLaunchRegistry::Create(config->AssemblyName(), config->LaunchClassName());
    if (!launch) {
        engine::Application::Fail(engine::Str(kNoLaunchClass, " (no launch class \"", config->LaunchClassName(), "\" in \"",
                                              config->AssemblyName(), "\")"));
        return;
    }
    launch->StartUp();
    m_State = State::Launched;
}

engine::Camera* NBDirector::MainCamera() const { return m_MainCamera.Get(); }

void NBDirector::OnActiveSceneChanged(engine::Scene& scene) {
    m_curScene = &scene;
    // Cleared first, so a scene without a usable camera leaves MainCamera() at nullptr and not at
    // the previous scene's camera.
    m_MainCamera.Reset();
    engine::GameObject* cameraObject = engine::GameObject::FindWithTag("MainCamera");
    if (!cameraObject) {
        engine::Log::Error(engine::Str("NBDirector: scene '", scene.GetName(), "' has no object tagged \"MainCamera\""));
    } else {
        const NBEngineConfig* config = EngineConfig();
        // Called before the Camera component is looked up, so the hook receives the tagged object
        // even if that has no Camera.
        if (config && config->EngineEventSystem() && Hooks().prepareMainCamera) Hooks().prepareMainCamera(*this, *cameraObject);
        if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
            m_MainCamera = engine::Ref<engine::Camera>(camera);
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(m_CameraSize);
            if (Hooks().setCanvasCamera) Hooks().setCanvasCamera(*this, *camera);
            if (config) {
                // The far plane is a distance from the camera, which is placed at CameraPosZ just
                // below. With a far value of 100 and a camera z of -10, the distance is 100 -
                // (-10) = 110.
                camera->SetFarClipPlane(config->CameraFar() - config->CameraPosZ());
                engine::Transform& transform = camera->GetTransform();
                const engine::Vector3 position = transform.GetPosition();
                // Only z comes from the configuration; the scene's own x and y are kept.
                transform.SetPosition({position.x, position.y, config->CameraPosZ()});
            }
        } else {
            engine::Log::Error(engine::Str("NBDirector: '", cameraObject->GetName(), "' in scene '", scene.GetName(),
                                           "' is tagged \"MainCamera\" but has no Camera"));
        }
    }
    // Reached on the error paths too, so a callback has to allow for MainCamera() being nullptr.
    s_SceneIsReadyMethod.Run();
}

bool NBDirector::LoadScene(std::string_view sceneName) {
    if (engine::SceneManager::GetBuildIndex(sceneName) < 0) {
        engine::Log::Error(engine::Str("NBDirector.LoadScene: scene '", sceneName, "' is not in the build list"));
        return false;
    }
    NBEventManager::SP().ExecuteEvent(kExitCurrentScene);
    return engine::SceneManager::LoadScene(sceneName);
}

bool NBDirector::LoadScene(int sceneIndex) {
    // Valid indices run from 0 to the count minus one: with three scenes, 2 passes and 3 is
    // refused, before listeners are told that the scene is ending.
    if (sceneIndex < 0 || sceneIndex >= engine::SceneManager::GetSceneCountInBuildSettings()) {
        engine::Log::Error(engine::Str("NBDirector.LoadScene: build index ", sceneIndex, " is outside the build list"));
        return false;
    }
    NBEventManager::SP().ExecuteEvent(kExitCurrentScene);
    return engine::SceneManager::LoadScene(sceneIndex);
}

engine::RoutineHandle NBDirector::StartRoutine(engine::Routine routine, std::string name) {
    NBDirectorGo* root = Root();
    // Without a root there is nothing to run the routine on; the caller gets a default handle and
    // the routine is dropped.
    if (!root) return {};
    return root->StartRoutine(std::move(routine), std::move(name));
}

void NBDirector::StopRoutine(engine::RoutineHandle handle) {
    if (NBDirectorGo* root = Root()) root->StopRoutine(handle);
}

void NBDirector::StopRoutine(std::string_view name) {
    if (NBDirectorGo* root = Root()) root->StopRoutine(name);
}

void NBDirector::ForgetCallbacksAtTeardown() {
    static std::atomic<bool> registered{false};
    bool expected = false;
    // The exchange succeeds for one caller only, so threads adding their first callbacks together
    // register a single teardown step. That step resets the flag, and the next add after a
    // teardown registers again.
    if (registered.compare_exchange_strong(expected, true)) {
        SharedInstances::Register([] {
            s_SceneIsReadyMethod.Clear();
            s_EscapeButtonMethod.Clear();
            registered = false;
        });
    }
}

NBDirector::CallbackId NBDirector::AddSceneIsReadyMethod(SceneIsReadyHandle handle) {
    ForgetCallbacksAtTeardown();
    return s_SceneIsReadyMethod.Add(std::move(handle));
}

void NBDirector::RemoveSceneIsReadyMethod(CallbackId id) { s_SceneIsReadyMethod.Remove(id); }

NBDirector::CallbackId NBDirector::AddEscapeButtonMethod(EscapeButtonHandle handle) {
    ForgetCallbacksAtTeardown();
    return s_EscapeButtonMethod.Add(std::move(handle));
}

void NBDirector::RemoveEscapeButtonMethod(CallbackId id) { s_EscapeButtonMethod.Remove(id); }

// The order fixes what a frame sees: the bus is updated before scheduled handlers run, then audio,
// and back-key callbacks come last.
void NBDirector::Pump() {
    if (m_State == State::Created) return;
    NBEventManager::SP().Update();
    NBSchedule::SP().Update(engine::Time::GetDeltaTime());
    if (Hooks().updateAudio) Hooks().updateAudio(*this);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) s_EscapeButtonMethod.Run();
}

void NBDirector::PostLifecycle(const char* event) {
    if (m_State == State::Created) return;
    NBEventManager::SP().ExecuteEvent(event);
}

void NBDirector::NBDirectorGo::LateUpdate() {
    if (m_Director) m_Director->Pump();
}

void NBDirector::NBDirectorGo::OnApplicationPause(bool paused) {
    if (m_Director) m_Director->PostLifecycle(paused ? Application_EnterBackground : Application_EnterForeground);
}

void NBDirector::NBDirectorGo::OnApplicationFocus(bool focused) {
    // Regaining focus posts nothing; the foreground event comes from the end of a pause. Losing
    // focus and then quitting posts the background event twice, so listeners must accept repeats.
    if (m_Director && !focused) m_Director->PostLifecycle(Application_EnterBackground);
}

void NBDirector::NBDirectorGo::OnApplicationQuit() {
    if (m_Director) m_Director->PostLifecycle(Application_EnterBackground);
}

}  // namespace Nimbo
