// The scene and template loader: the input is the scene file of a small content root
// (with a template, an animation and an animator controller to refer to); the scene is
// loaded and runs a frame, so that what it builds also starts, updates and draws.
#include <memory>

#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"

namespace {

class SceneLoader {
public:
    SceneLoader(const escape_fuzz::FuzzFolder& content, const escape_fuzz::FuzzFolder& data) : m_Content(content) {
        escape_fuzz::SilenceLog();
        m_Content.Write("ProjectSettings.json",
                        R"({"identifier": "com.fuzz.scene", "scenes": ["Fuzz"], "sortingLayers": ["Default", "Front"]})");
        m_Content.Write("Prefabs/Door.json", R"({"name": "Door", "components": [{"type": "Animator", "controller": "Animations/Door"}],
            "children": [{"name": "Leaf", "transform": {"localPosition": [1, 0, 0]}}]})");
        m_Content.Write("Animations/Open.anim", R"({"length": 1, "curves": [{"path": "Leaf", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]}],
            "events": [{"time": 0.5, "function": "Half"}]})");
        m_Content.Write("Animations/Door.controller", R"({"states": [{"name": "Open", "clip": "Animations/Open", "loop": true}]})");
        engine::EngineOptions options;
        options.contentRoot = m_Content.Path();
        options.persistentDataPath = data.Path();
        m_Engine = engine::Engine::Create(options, m_Backend);
    }

    void Load(std::string_view scene) {
        m_Content.Write("Scenes/Fuzz.json", scene);
        if (m_Engine->GetRuntime().Boot("Fuzz")) m_Engine->GetRuntime().Frame();
    }

private:
    const escape_fuzz::FuzzFolder& m_Content;
    engine::HeadlessBackend m_Backend{540, 960};
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const escape_fuzz::FuzzFolder content, saves;
    // The engine lives as long as the process: torn down among the statics at exit, it
    // would outlive the engine's own tables.
    static SceneLoader* const loader = new SceneLoader(content, saves);
    loader->Load(escape_fuzz::AsText(data, size));
    return 0;
}
