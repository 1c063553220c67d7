// The state-machine reader, with every action type of the system: the input is the
// "fsm" node of a machine in a small scene (beside an object it may name, with a
// collider); the scene loads and plays a few frames, so the states the machine reads are
// also entered and their actions run. Each input gets a game of its own, made and torn
// down as the player's sessions are, so that what one machine starts (a quit, a scene
// load, the system's singletons) never reaches the next.
#include <memory>
#include <optional>

#include "EscapeSystem.h"
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/serial/Json.h"

namespace {

constexpr int kFrames = 4;

engine::Json Scene(engine::Json fsm) {
    using engine::Json;
    return {{"objects", Json::array({
        {{"name", "Main Camera"}, {"components", Json::array({{{"type", "Camera"}}})}},
        {{"name", "Door"}, {"components", Json::array({{{"type", "BoxCollider2D"}},
                                                        {{"type", "FsmComponent"}, {"fsmName", "Door"},
                                                         {"fsm", {{"states", Json::array({{{"name", "Shut"}}})}}}}})}},
        {{"name", "Machine"}, {"components", Json::array({{{"type", "BoxCollider2D"}}, {{"type", "FsmComponent"}, {"fsm", std::move(fsm)}}})}},
    })}};
}

void Play(const escape_fuzz::FuzzFolder& content, const escape_fuzz::FuzzFolder& data, engine::Json fsm) {
    content.Write("Scenes/Fuzz.json", Scene(std::move(fsm)).dump());
    engine::HeadlessBackend backend{540, 960};
    engine::EngineOptions options;
    options.contentRoot = content.Path();
    options.persistentDataPath = data.Path();
    const std::unique_ptr<engine::Engine> game = engine::Engine::Create(options, backend);
    if (!game) return;
    escape_system::InstallEscapeSystem(*game);
    if (game->GetRuntime().Boot("Fuzz")) game->GetRuntime().RunFrames(kFrames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const escape_fuzz::FuzzFolder content, saves;
    static const bool prepared = [] {
        escape_fuzz::SilenceLog();
        content.Write("ProjectSettings.json", R"({"identifier": "com.fuzz.fsm", "scenes": ["Fuzz"],
            "sortingLayers": ["Default", "QiroLayer", "NBUILayer"], "fsmGlobals": [{"name": "LMGlobalCurStage", "type": "int", "value": 1}]})");
        return true;
    }();
    (void)prepared;
    std::optional<engine::Json> fsm = engine::ParseJson(escape_fuzz::AsText(data, size), "fuzz", [](engine::LogLevel, std::string_view) {});
    if (fsm) Play(content, saves, std::move(*fsm));
    return 0;
}
