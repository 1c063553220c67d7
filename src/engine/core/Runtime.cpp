/*
 * Ties one running engine together: it publishes itself as the current instance, boots the first
 * scene, drives frames and takes everything down. Frame passes the backend's input and duration
 * through the clock, platform events, lifecycle lists, routines and registered steps in a fixed
 * order, and leaves destroys and scene loads until drawing is over. Boot comes before the first
 * Frame; Teardown may run early, as the destructor's repeated call does nothing.
 */
#include "engine/core/Runtime.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManagerState.h"

namespace engine {
namespace {
Runtime* g_CurrentRuntime = nullptr;
}  // namespace

Runtime::Runtime(RuntimeSettings settings, IBackend& backend)
    : m_Settings(std::move(settings)),
      m_Backend(backend),
      m_Resources(std::make_unique<ResourcesState>()),
      m_Scenes(std::make_unique<SceneManagerState>()) {
    assert(!g_CurrentRuntime && "only one Runtime may exist at a time");
    // Published before the two static calls at the end of this constructor, since static facades
    // find their state through Current().
    g_CurrentRuntime = this;
    m_Application.platform = m_Settings.platform;
    m_Application.systemLanguage = m_Settings.language;
    m_Application.identifier = m_Settings.identifier;
    m_Application.productName = m_Settings.productName;
    m_Application.persistentDataPath = m_Settings.persistentDataPath;
    m_Resources->root = m_Settings.contentRoot;
    m_Screen = m_Backend.GetScreen();
    m_Input.touches.reserve(16);
    Resources::RegisterCoreCategories();
    SceneManager::Reset();
}

Runtime::~Runtime() {
    Teardown();
    // Cleared only after Teardown, because OnDisable and OnDestroy handlers may still go through
    // Current().
    g_CurrentRuntime = nullptr;
}

void Runtime::Teardown() {
    if (m_TornDown) return;
    // Set before the work begins, so a nested call from a handler returns at once.
    m_TornDown = true;
    m_Routines.Clear();
    m_Lifecycle.FlushDestroys();
    SceneManager::DestroyAllScenes();
    m_Shutdown.Invoke();
    // Emptied after the scenes are destroyed and the handlers have run, so cached assets outlive
    // the objects that use them.
    m_Resources->cache.clear();
    m_Steps.fill(nullptr);
}

Runtime& Runtime::Current() {
    assert(g_CurrentRuntime && "no Runtime exists");
    return *g_CurrentRuntime;
}

bool Runtime::Exists() { return g_CurrentRuntime != nullptr; }

// Stores a borrowed pointer and replaces the stage's previous step; nullptr leaves the stage
// empty, and RunStep then skips it. The step must stay alive while registered.
void Runtime::SetFrameStep(FrameStage stage, IFrameStep* step) { m_Steps[static_cast<std::size_t>(stage)] = step; }

void Runtime::RunStep(FrameStage stage) {
    if (IFrameStep* step = m_Steps[static_cast<std::size_t>(stage)]) step->RunFrameStep();
}

bool Runtime::Boot(const std::string& firstScene) {
    // Hooks run before the build list is checked, so a hook can still fill it.
    m_BeforeFirstSceneLoad.Invoke();
    if (SceneManager::GetBuildList().empty()) {
        Log::Error("Boot: the build list is empty; there is no scene to load");
        return false;
    }
    const bool requested = firstScene.empty() ? SceneManager::LoadScene(0) : SceneManager::LoadScene(firstScene);
    if (!requested) return false;
    // LoadScene only records a request; it is carried out here rather than at the end of a frame.
    // An active scene with index -1 afterwards means that no listed scene was loaded.
    SceneManager::PerformPendingLoad();
    return SceneManager::GetActiveScene().GetBuildIndex() >= 0;
}

void Runtime::HandlePlatformEvents(const PlatformEvents& events) {
    // Losing the foreground reports focus before pause; coming back reports them the other way round.
    if (events.focusChanged && !events.focused) {
        m_Application.focused = false;
        m_Lifecycle.BroadcastFocus(false);
    }
    if (events.pauseChanged) {
        m_Application.paused = events.paused;
        m_Lifecycle.BroadcastPause(events.paused);
    }
    if (events.focusChanged && events.focused) {
        m_Application.focused = true;
        m_Lifecycle.BroadcastFocus(true);
    }
    if (events.quit && !m_Application.quitRequested) {
        m_Lifecycle.BroadcastQuit();
        m_Application.quitRequested = true;
    }
}

bool Runtime::Frame() {
    // 1. The backend hands over the frame's input and duration.
    PlatformEvents events;
    const float delta = m_Backend.BeginFrame(m_Input, events);
    m_Screen = m_Backend.GetScreen();
    // Advanced before the events are handled, so their handlers already see this frame's time; the
    // first frame has count 1.
    m_Time.Advance(delta);
    HandlePlatformEvents(events);
    RunStep(FrameStage::Platform);

    // 2. Start for components that have not started, then the event system.
    m_Lifecycle.RunStarts();
    RunStep(FrameStage::EventSystem);

    // 3. Update, routines, tweens, animators, trigger overlaps.
    m_Lifecycle.RunUpdates();
    m_Routines.RunFrame(m_Time.time, m_Time.realtime, m_Time.frameCount);
    RunStep(FrameStage::Tweens);
    RunStep(FrameStage::Animators);
    RunStep(FrameStage::Physics);

    // 4. LateUpdate; components with a high execution order (the director's root) run last.
    m_Lifecycle.RunLateUpdates();

    // 5. Cameras, then the overlay pass.
    RunStep(FrameStage::Render);
    m_Lifecycle.RunGUI();
    RunStep(FrameStage::Overlay);
    m_Backend.EndFrame();

    // 6. Deferred destroys, then a pending scene load.
    m_Lifecycle.RunDelayedDestroys(m_Time.time);
    m_Lifecycle.FlushDestroys();
    SceneManager::PerformPendingLoad();
    // Covers destroys requested while the pending load ran, which the flush before it could not
    // see.
    m_Lifecycle.FlushDestroys();

    // 7. A quit the game asked for: its handlers, then the end.
    if (m_Application.quitAsked && !m_Application.quitRequested) {
        m_Lifecycle.BroadcastQuit();
        m_Application.quitRequested = true;
    }
    return !m_Application.quitRequested;
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Frame()) return;
    }
}

}  // namespace engine
