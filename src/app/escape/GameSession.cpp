/*
 * Builds, runs and tears down the engine for one run after another on the same backend. Start is
 * the common end of the restarts that succeed: it frees the previous run, makes a new engine,
 * attaches the backend and boots the scene. The restarts differ only in how the old run ends
 * before that. Total played time is kept outside the engine, since each engine is destroyed with
 * its run.
 */
#include "GameSession.h"

#include "DataFolderSnapshot.h"
#include "EscapeSystem.h"
#include "PlayerBackend.h"
#include "SandboxTypes.h"
#include "engine/Engine.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/core/Log.h"
#include "engine/core/Application.h"
#include "engine/drive/Driver.h"

namespace escape_player {

GameSession::GameSession(PlayerBackend& backend, SessionOptions options) : m_Backend(backend), m_Options(std::move(options)) {}

GameSession::~GameSession() { Stop(); }

bool GameSession::Start() {
    Stop();
    RegisterSandboxTypes();
    engine::EngineOptions engineOptions;
    engineOptions.contentRoot = m_Options.content;
    engineOptions.persistentDataPath = m_Options.data;
    engineOptions.language = m_Options.language;
    m_Engine = engine::Engine::Create(engineOptions, m_Backend.Get());
    if (!m_Engine) {
        m_StartFailure = "the content in " + m_Options.content.string() + " cannot be played (the errors above say why)";
        return false;
    }
    escape_system::InstallEscapeSystem(*m_Engine);
    // A person at the window is asked before the back key leaves the game.
    if (engine::BridgeModule* bridge = engine::BridgeModule::Current()) bridge->SetAsksBeforeLeaving(std::string_view(m_Backend.Mode()) == "window");
    engine::Runtime& runtime = m_Engine->GetRuntime();
    // Read back from the runtime because the option may be empty; RestartKilled needs the folder
    // really in use.
    m_DataPath = runtime.GetSettings().persistentDataPath;
    m_Backend.Attach(*m_Engine);
    m_Driver = std::make_unique<engine::drive::Driver>(runtime, m_Backend.Pointer());
    const bool booted = runtime.Boot(m_Options.scene);
    // A recorded failure is looked at before the result of Boot, so its own text wins over the
    // general one about scenes.
    if (const std::string& failure = engine::Application::GetFailure(); !failure.empty()) {
        m_StartFailure = "start-up failed: " + failure;
    } else if (!booted) {
        m_StartFailure = "no scene could be loaded (the errors above say why)";
    } else {
        m_StartFailure.clear();
        return true;
    }
    Stop();
    return false;
}

void GameSession::Stop() {
    if (!m_Engine) return;
    // Time is added before the engine that holds it goes. After finished runs of 12 and 30
    // seconds, with the current one at 5, PlayedSeconds gives 47.
    m_FinishedRunsSeconds += m_Engine->GetRuntime().GetTime().unscaledTime;
    // The driver refers to the runtime and the backend may point at the engine's draw list, so
    // both let go before the engine is destroyed.
    m_Driver.reset();
    m_Backend.Detach();
    m_Engine.reset();
}

bool GameSession::Restart() {
    m_Backend.SendToBackground();
    // A true result means the game still runs after the background frame; only then is it asked to
    // quit and given the frame in which it does.
    if (Runtime().Frame()) {
        m_Backend.RequestQuit();
        (void)Runtime().Frame();
    }
    return Start();
}

// Success is a frame that returns false within the limit. When none does, the old run is left
// running, unlike after a failed Start.
bool GameSession::RestartFromBackKey() {
    // Enough for the back key to reach the game and a question to be answered.
    constexpr int kFramesToLeave = 10;
    m_Backend.PressBack();
    for (int frame = 0; frame < kFramesToLeave; ++frame) {
        if (!Runtime().Frame()) return Start();
        engine::BridgeModule* bridge = engine::BridgeModule::Current();
        engine::DesktopDialogPlugin* dialogs = bridge ? &bridge->GetDialogPlugin() : nullptr;
        // Only a dialog the plugin calls its own is answered, with true; it is looked up again
        // each frame because it may open some frames after the key.
        if (const auto* box = dialogs ? dialogs->GetTop() : nullptr; box && dialogs->IsOwn(box->id)) dialogs->Answer(box->id, true);
    }
    m_StartFailure = engine::Str("the back key did not leave the game (still running ", kFramesToLeave, " frames later)");
    return false;
}

bool GameSession::RestartKilled() {
    // The snapshot must come before Stop, whose teardown may write to the folder, and Restore must
    // come before Start reads it.
    const DataFolderSnapshot onDisk = DataFolderSnapshot::Take(m_DataPath);
    Stop();
    onDisk.Restore();
    return Start();
}

engine::Runtime& GameSession::Runtime() { return m_Engine->GetRuntime(); }

double GameSession::PlayedSeconds() const {
    return m_FinishedRunsSeconds + (m_Engine ? m_Engine->GetRuntime().GetTime().unscaledTime : 0);
}

}  // namespace escape_player
