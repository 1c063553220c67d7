#include "Player.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>

#include "SandboxTypes.h"
#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "EscapeSystem.h"
#if ESCAPE_WITH_SDL
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdlaudio/SdlAudioMixer.h"
#include "engine/sound/SoundModule.h"
#endif

namespace escape_player {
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

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != x && (text[i] < '0' || text[i] > '9')) return false;
    }
    if (x > 5 || text.size() - x - 1 > 5) return false;
    const int w = std::stoi(text.substr(0, x));
    const int h = std::stoi(text.substr(x + 1));
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

int RunPlayer(const PlayerOptions& options, std::ostream& out) {
    RegisterSandboxTypes();
    engine::EngineOptions engineOptions;
    engineOptions.contentRoot = options.content;
    engineOptions.persistentDataPath = options.data;
    engineOptions.language = options.language.empty() ? LanguageFromEnvironment() : engine::ParseSystemLanguage(options.language);
    if (!options.language.empty() && engineOptions.language == engine::SystemLanguage::Unknown) {
        out << "escape: unknown language '" << options.language << "'\n";
        return 2;
    }

    std::unique_ptr<engine::IBackend> backend;
    std::string mode;
    const bool wantScreenshot = !options.screenshot.empty();
#if ESCAPE_WITH_SDL
    engine::SdlBackend* sdl = nullptr;
    if (!options.headless) {
        if (HasDisplay()) {
            if (auto window = engine::SdlBackend::Create({options.width, options.height, false})) {
                sdl = window.get();
                backend = std::move(window);
                mode = "window";
            } else {
                out << "escape: no window could be opened; running without one\n";
            }
        } else {
            out << "escape: no display (DISPLAY and WAYLAND_DISPLAY are unset); running without a window\n";
        }
    }
    if (!backend && wantScreenshot) {
        if (auto offscreen = engine::SdlBackend::Create({options.width, options.height, true})) {
            sdl = offscreen.get();
            backend = std::move(offscreen);
            mode = "offscreen";
        } else {
            out << "escape: no offscreen surface; the screenshot cannot be taken\n";
            return 1;
        }
    }
#else
    if (wantScreenshot) {
        out << "escape: built without SDL; screenshots need the SDL backend\n";
        return 1;
    }
#endif
    if (!backend) {
        backend = std::make_unique<engine::HeadlessBackend>(options.width, options.height);
        mode = "headless";
    }

    auto game = engine::Engine::Create(engineOptions, *backend);
    if (!game) {
        out << "escape: the content in " << options.content.string() << " cannot be played (the errors above say why)\n";
        return 1;
    }
    escape_system::InstallEscapeSystem(*game);
    engine::Runtime& runtime = game->GetRuntime();
#if ESCAPE_WITH_SDL
    if (sdl) {
        if (auto* render = game->GetModule<engine::RenderSystem>()) sdl->SetDrawList(&render->GetDrawList());
    }
    // Sound is heard only in a window; headless and offscreen runs keep the virtual-clock mixer.
    if (mode == "window") {
        if (auto* sound = engine::SoundModule::Find()) sound->SetMixer(engine::CreateSdlAudioMixer());
    }
#endif
    const bool booted = runtime.Boot(options.scene);
    if (!engine::Application::GetFailure().empty()) {
        out << "escape: start-up failed: " << engine::Application::GetFailure() << "\n";
        return 1;
    }
    if (!booted) {
        out << "escape: no scene could be loaded (the errors above say why)\n";
        return 1;
    }

    int frames = options.frames;
    if (frames < 0 && mode != "window") frames = wantScreenshot && options.atFrame > 0 ? options.atFrame : 600;
    const int shotFrame = wantScreenshot ? (options.atFrame > 0 ? options.atFrame : frames) : -1;
    out << "escape: " << mode << ", " << options.width << "x" << options.height << ", scene '"
        << engine::SceneManager::GetActiveScene().GetName() << "', language " << engine::SystemLanguageName(engineOptions.language)
        << ", data in " << runtime.GetSettings().persistentDataPath.string();
    if (frames >= 0) out << ", " << frames << " frames";
    out << "\n";

    int ran = 0;
    bool shot = !wantScreenshot;
    while ((frames < 0 || ran < frames) && runtime.Frame()) {
        ++ran;
#if ESCAPE_WITH_SDL
        if (!shot && ran == shotFrame && sdl) {
            if (!sdl->SaveScreenshot(options.screenshot)) return 1;
            out << "escape: wrote " << options.screenshot.string() << " at frame " << ran << "\n";
            shot = true;
        }
#endif
    }
    out << "escape: ran " << ran << " frames (" << engine::Time::GetTime() << " s of game time), scene '"
        << engine::SceneManager::GetActiveScene().GetName() << "'\n";
    if (!engine::Application::GetFailure().empty()) {
        out << "escape: stopped: " << engine::Application::GetFailure() << "\n";
        return 1;
    }
    if (!shot) {
        out << "escape: the run ended before frame " << shotFrame << "; no screenshot\n";
        return 1;
    }
    return 0;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{"escape: plays an escape game from a content folder", "escape"};
    PlayerOptions options;
    std::string content = "content";
    std::string data;
    std::string screenshot;
    std::string size;
    // A named range: the default check of a positive number prints the range of a double.
    const CLI::Range frameCount(1, std::numeric_limits<int>::max(), "a frame count from 1");
    app.add_option("--content", content, "content root folder")->check(CLI::ExistingDirectory);
    app.add_option("--scene", options.scene, "scene to start with (default: the first of the build list)");
    app.add_option("--frames", options.frames, "frames to run (default: until the window closes; 600 without a window)")
        ->check(frameCount);
    app.add_option("--data", data, "persistent data folder (default: the user's data folder for the game)");
    app.add_option("--language", options.language, "system language: a locale such as zh_CN or ja_JP, or a name such as Korean");
    app.add_flag("--headless", options.headless, "run without a window even when a display exists");
    app.add_option("--screenshot", screenshot, "write a PNG of the screen (offscreen when there is no window)");
    app.add_option("--at-frame", options.atFrame, "frame after which the screenshot is taken (default: the last)")
        ->check(frameCount);
    app.add_option("--size", size, "screen size WxH in pixels (default 540x960)");

    if (const auto status = escape_app::ParseCommandLine(app, args, out, err)) return *status;
    options.content = content;
    options.data = data;
    options.screenshot = screenshot;
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        err << "escape: --size wants WxH, for example 540x960\n";
        return 2;
    }
    return RunPlayer(options, out);
}

}  // namespace escape_player
