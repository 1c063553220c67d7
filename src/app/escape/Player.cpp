#include "Player.h"

#include <cstdlib>
#include <memory>
#include <ostream>

#include "GameSession.h"
#include "PlayerBackend.h"
#include "WalkRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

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

}  // namespace

bool ParseLanguage(const std::string& text, engine::SystemLanguage& language, std::ostream& out) {
    language = engine::ParseSystemLanguage(text);
    if (language != engine::SystemLanguage::Unknown) return true;
    out << "escape: unknown language '" << text << "'\n";
    return false;
}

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
    if (!options.script.empty()) return RunWalkthrough(options, out);
    SessionOptions session{options.content, options.data, options.scene, LanguageFromEnvironment()};
    if (!options.language.empty() && !ParseLanguage(options.language, session.language, out)) return 2;

    const BackendRequest request{options.headless ? ScreenChoice::Headless : ScreenChoice::Auto, options.width, options.height};
    const std::unique_ptr<PlayerBackend> backend = PlayerBackend::Open(request, out);
    GameSession game(*backend, session);
    if (!game.Start()) return 1;
    engine::Runtime& runtime = game.Runtime();
    const std::string mode = backend->Mode();
    const bool wantScreenshot = !options.screenshot.empty();

    int frames = options.frames;
    if (frames < 0 && mode != "window") frames = wantScreenshot && options.atFrame > 0 ? options.atFrame : 600;
    const int shotFrame = wantScreenshot ? (options.atFrame > 0 ? options.atFrame : frames) : -1;
    out << "escape: " << mode << ", " << options.width << "x" << options.height << ", scene '"
        << engine::SceneManager::GetActiveScene().GetName() << "', language " << engine::SystemLanguageName(session.language)
        << ", data in " << game.DataPath().string();
    if (frames >= 0) out << ", " << frames << " frames";
    out << "\n";

    int ran = 0;
    bool shot = !wantScreenshot;
    while ((frames < 0 || ran < frames) && runtime.Frame()) {
        ++ran;
        if (!shot && ran == shotFrame) {
            if (!backend->SaveScreenshot(options.screenshot)) return 1;
            out << "escape: wrote " << options.screenshot.string() << " at frame " << ran << "\n";
            shot = true;
        }
    }
    out << "escape: ran " << ran << " frames (" << engine::Time::GetTime() << " s of game time), scene '"
        << engine::SceneManager::GetActiveScene().GetName() << "'\n";
    if (!shot) {
        out << "escape: the run ended before frame " << shotFrame << "; no screenshot\n";
        return 1;
    }
    return 0;
}

}  // namespace escape_player
