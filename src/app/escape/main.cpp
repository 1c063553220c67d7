// The player: loads a content root and plays its first scene (or the one named).
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

engine::SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            const engine::SystemLanguage language = engine::ParseSystemLanguage(value);
            if (language != engine::SystemLanguage::Unknown) return language;
        }
    }
    return engine::SystemLanguage::English;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"escape: plays an escape game from a content folder"};
    std::string content = "content";
    std::string scene;
    std::string data;
    std::string language;
    int frames = 600;
    app.add_option("--content", content, "content root folder")->check(CLI::ExistingDirectory);
    app.add_option("--scene", scene, "scene to start with (default: the first of the build list)");
    app.add_option("--frames", frames, "frames to run headless")->check(CLI::PositiveNumber);
    app.add_option("--data", data, "persistent data folder (default: the user's data folder for the game)");
    app.add_option("--language", language, "system language: a locale such as zh_CN or ja_JP, or a name such as Korean");
    CLI11_PARSE(app, argc, argv);

    engine::EngineOptions options;
    options.contentRoot = content;
    options.persistentDataPath = data;
    options.language = language.empty() ? LanguageFromEnvironment() : engine::ParseSystemLanguage(language);
    if (!language.empty() && options.language == engine::SystemLanguage::Unknown) {
        std::cerr << "escape: unknown language '" << language << "'\n";
        return 2;
    }

    engine::HeadlessBackend backend;
    auto game = engine::Engine::Create(options, backend);
    if (!game) return 1;
    engine::Runtime& runtime = game->GetRuntime();
    if (!runtime.Boot(scene)) return 1;

    std::cout << "escape: headless, scene '" << engine::SceneManager::GetActiveScene().GetName() << "', language "
              << engine::SystemLanguageName(options.language) << ", data in " << runtime.GetSettings().persistentDataPath.string()
              << "\n";
    int ran = 0;
    while (ran < frames && runtime.Frame()) ++ran;
    std::cout << "escape: ran " << ran << " frames (" << engine::Time::GetTime() << " s of game time), scene '"
              << engine::SceneManager::GetActiveScene().GetName() << "'\n";
    return 0;
}
