#include "app/escape-tool/validate/LoadCheck.h"

#include <memory>
#include <random>

#include "EscapeSystem.h"
#include "SandboxTypes.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/serial/Instantiate.h"

namespace escape_tool {
namespace fs = std::filesystem;
namespace {

// An empty persistent data folder for one run, removed afterwards: the checker never
// reads or writes a player's saves.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        m_Path = fs::temp_directory_path() / ("escape-tool-validate-" + std::to_string(seed()));
        fs::create_directories(m_Path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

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
        const ScratchFolder data;
        engine::HeadlessBackend backend;
        auto made = MakeEngine(index.Root(), data.Path(), backend);
        if (!made) return;
        if (!made->GetRuntime().Boot(scene)) continue;
        made->GetRuntime().RunFrames(kFramesBeforePuzzles);
        PuzzleCheckers::Run(engine::SceneManager::GetActiveScene(), "Scenes/" + scene + ".json", puzzles, findings);
        made->GetRuntime().RunFrames(kFramesPerScene - kFramesBeforePuzzles);
    }
    // Templates are built in the first scene, one at a time, each removed before the next.
    const ScratchFolder data;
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
