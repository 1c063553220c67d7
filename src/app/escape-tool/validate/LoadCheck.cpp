#include "app/escape-tool/validate/LoadCheck.h"

#include <memory>

#include "EscapeSystem.h"
#include "SandboxTypes.h"
#include "ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/serial/Instantiate.h"

namespace escape_tool {
namespace fs = std::filesystem;
namespace {

// Every warning and error of the diagnostic log while it lives; the debug log (game code's
// own messages) is not content's fault.
class DiagnosticsInto {
public:
    explicit DiagnosticsInto(Findings& findings)
        : m_Previous(engine::Log::SetSink([&findings](const engine::LogRecord& record) {
              if (record.channel == engine::LogChannel::Diagnostic && record.level != engine::LogLevel::Info)
                  findings.AddDiagnostic(record.text);
          })) {}
    ~DiagnosticsInto() { engine::Log::SetSink(std::move(m_Previous)); }
    DiagnosticsInto(const DiagnosticsInto&) = delete;
    DiagnosticsInto& operator=(const DiagnosticsInto&) = delete;

private:
    engine::Log::Sink m_Previous;
};

// One engine with the whole system on the content, as the player makes it; nullptr when
// the project settings do not start (the diagnostics say why).
std::unique_ptr<engine::Engine> MakeEngine(const fs::path& root, const fs::path& data, engine::HeadlessBackend& backend) {
    // Without a folder of its own the engine would take the user's data folder for the game.
    if (data.empty()) {
        engine::Log::Error("escape-tool: no temporary data folder could be made; the scenes were not played");
        return nullptr;
    }
    escape_player::RegisterSandboxTypes();
    engine::EngineOptions options;
    options.contentRoot = root;
    options.persistentDataPath = data;
    auto made = engine::Engine::Create(options, backend);
    if (made) escape_system::InstallEscapeSystem(*made);
    return made;
}

}  // namespace

void LoadCheck::Run(const ContentIndex& index, const std::vector<PuzzleChecker>& puzzles, Findings& findings) {
    const DiagnosticsInto diagnostics(findings);
    for (const std::string& scene : index.BuildList()) {
        if (!index.Scene(scene)) continue;
        // An empty data folder of its own: the checker never reads or writes a player's saves.
        const escape_player::ScratchFolder data("escape-validate");
        engine::HeadlessBackend backend;
        auto made = MakeEngine(index.Root(), data.Path(), backend);
        if (!made) return;
        if (!made->GetRuntime().Boot(scene)) continue;
        made->GetRuntime().RunFrames(kFramesBeforePuzzles);
        PuzzleCheckers::Run(engine::SceneManager::GetActiveScene(), "Scenes/" + scene + ".json", puzzles, findings);
        made->GetRuntime().RunFrames(kFramesPerScene - kFramesBeforePuzzles);
    }
    // Templates are built in the first scene, one at a time, each removed before the next.
    const escape_player::ScratchFolder data("escape-validate");
    engine::HeadlessBackend backend;
    auto made = MakeEngine(index.Root(), data.Path(), backend);
    if (!made || index.BuildList().empty() || !made->GetRuntime().Boot(index.BuildList().front())) return;
    for (const ContentFile& file : index.Files()) {
        if (file.scene) continue;
        const std::string path = file.file.substr(0, file.file.size() - 5);
        if (engine::GameObject* object = engine::InstantiateTemplate(path)) engine::Object::Destroy(object);
        made->GetRuntime().Frame();
    }
}

}  // namespace escape_tool
