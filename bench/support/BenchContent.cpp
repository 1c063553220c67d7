/*
 * Builds a throwaway content root on disk and starts an engine on it. The constructor fills the
 * folder through Write, and a benchmark adds its own files the same way before calling
 * StartEngine. The destructor deletes the folder that serves as the engine's content root and data
 * path, so keep this object alive for as long as the returned engine.
 */
#include "support/BenchContent.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "engine/Engine.h"

namespace bench_support {
namespace fs = std::filesystem;

BenchContent::BenchContent(std::string_view name, std::string_view projectSettings)
    : m_Root(fs::temp_directory_path() / (std::string("escape-") + std::string(name) + "-" + std::to_string(std::random_device{}()))) {
    Write("ProjectSettings.json", projectSettings);
    Write("NBEngineConfig.json",
          R"({"type": "NBEngineConfig", "m_ReferenceResolution": [540, 960], "m_EngineEventSystem": true,
              "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Launch"})");
    Write("LMConfig.json", R"({"type": "LMConfig"})");
    for (const char* table : {"AnswerCfg", "BagItemCfg", "BagItemCombineCfg", "DialogCfg", "LevelCfg", "MTAnswerCfg", "TipCfg"}) {
        Write(fs::path("Configs") / (std::string(table) + ".json"), "[]");
    }
}

BenchContent::~BenchContent() {
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing out of the
    // destructor.
    fs::remove_all(m_Root, ec);
}

void BenchContent::Write(const fs::path& relative, std::string_view text) const {
    const fs::path file = m_Root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::unique_ptr<engine::Engine> BenchContent::StartEngine(engine::IBackend& backend,
                                                          const std::function<void(engine::Engine&)>& install) const {
    engine::EngineOptions options;
    options.contentRoot = m_Root;
    options.persistentDataPath = m_Root / "data";
    auto game = engine::Engine::Create(options, backend);
    if (!game) return nullptr;
    // Installing comes before Boot, so the subsystems are in place when the first frames run.
    install(*game);
    game->GetRuntime().Boot();
    game->GetRuntime().RunFrames(3);
    return game;
}

}  // namespace bench_support
