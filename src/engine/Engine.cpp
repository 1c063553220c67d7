/*
 * Builds a running engine from a content root and takes it apart again. Create reads the project
 * settings, registers the content types, makes the runtime with its data folder and identity, and
 * then adds the modules, so that a later one can use those made before it. Destruction goes the
 * other way: the runtime is torn down while the modules still exist, the modules are freed from
 * last to first, and the runtime object itself goes after them as a member.
 */
#include "engine/Engine.h"

#include <cstdlib>
#include <system_error>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimTypes.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/core/Log.h"
#include "engine/events/EventSystemModule.h"
#include "engine/events/EventTypes.h"
#include "engine/fsm/FsmModule.h"
#include "engine/fsm/FsmTypes.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/sound/SoundModule.h"
#include "engine/sound/SoundTypes.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTypes.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/WidgetsModule.h"

namespace engine {

// The flag lives as long as the process, so a second Engine reuses the registration of the first.
void RegisterEngineTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterSerialTypes();
    RegisterRenderTypes();
    RegisterPhysics2DTypes();
    RegisterEventTypes();
    RegisterWidgetTypes();
    RegisterFsmTypes();
    RegisterAnimTypes();
    RegisterSoundTypes();
    RegisterTweenTypes();
}

// A variable that is set but empty counts as unset. With neither one usable the folder lies under
// the system's temporary directory, whose contents may not last.
std::filesystem::path Engine::DefaultDataPath(const std::string& identifier) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / identifier;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / identifier;
    }
    return std::filesystem::temp_directory_path() / identifier;
}

std::unique_ptr<Engine> Engine::Create(const EngineOptions& options, IBackend& backend) {
    auto settings = ReadProjectSettings(options.contentRoot);
    if (!settings) return nullptr;
    RegisterEngineTypes();

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Engine> engine(new Engine());
    engine->m_Settings = std::move(*settings);
    RuntimeSettings runtime;
    runtime.contentRoot = options.contentRoot;
    runtime.persistentDataPath = options.persistentDataPath.empty() ? DefaultDataPath(engine->m_Settings.identifier)
                                                                    : options.persistentDataPath;
    std::error_code ec;
    // A folder that already exists is no error. A real failure is logged and startup goes on with
    // the same path.
    std::filesystem::create_directories(runtime.persistentDataPath, ec);
    if (ec) Log::Error(Str("the data folder ", runtime.persistentDataPath.string(), " cannot be created: ", ec.message()));
    runtime.language = options.language;
    runtime.platform = options.platform;
    runtime.identifier = engine->m_Settings.identifier;
    runtime.productName = engine->m_Settings.productName;
    engine->m_Runtime = std::make_unique<Runtime>(std::move(runtime), backend);
    InstallContent(*engine->m_Runtime, engine->m_Settings);
    // Engine modules add their per-runtime state below, bottom layer first.
    InstallRenderContent(engine->m_Settings.document);
    // The reference stays valid while m_Modules grows, because the vector holds pointers and the
    // modules themselves do not move.
    auto& renderer = engine->AddModule<RenderSystem>(*engine->m_Runtime);
    engine->AddModule<Physics2DModule>(*engine->m_Runtime);
    engine->AddModule<EventSystemModule>(*engine->m_Runtime);
    engine->AddModule<WidgetsModule>(&renderer);
    engine->AddModule<TweenRunner>(*engine->m_Runtime);
    engine->AddModule<FsmModule>().ReadGlobals(engine->m_Settings.document, "ProjectSettings.json");
    engine->AddModule<AnimModule>(*engine->m_Runtime);
    engine->AddModule<SoundModule>();
    engine->AddModule<BridgeModule>(*engine->m_Runtime, &renderer);
    return engine;
}

Engine::~Engine() {
    if (m_Runtime) m_Runtime->Teardown();
    // Top layer first: a module may hold on to one below it (the widgets to the renderer).
    while (!m_Modules.empty()) m_Modules.pop_back();
}

}  // namespace engine
