// The player in a web page. The page's script (escape-web.js) mounts the data folder from
// the browser's storage, then starts this with the page's query as arguments:
//   escape.html                         the game, on the real clock
//   escape.html?scene=Hall&frames=60    that scene for 60 frames on a fixed clock, then still
//   escape.html?script=Walkthroughs/en.walk
//                                       plays the script from a fresh data folder; its
//                                       result goes into the page
//   escape.html?script=...&stored       the same from the browser's stored data folder
#include <emscripten/emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "Player.h"
#include "WalkRunner.h"
#include "WebPlayerBackend.h"
#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace escape_player {
namespace {

constexpr float kFixedFrameTime = 1.0f / 60.0f;

// The running game; it lives as long as the page.
struct PageGame {
    std::unique_ptr<WebPlayerBackend> backend;
    std::unique_ptr<GameSession> game;
    int framesLeft = -1;  // -1: no end
};
PageGame* g_Page = nullptr;

void Report(int status, const std::string& text) {
    EM_ASM({ Module.escapeReport($0, UTF8ToString($1)); }, status, text.c_str());
}

void Step() {
    PageGame& page = *g_Page;
    bool running = false;
    try {
        running = page.game->Runtime().Frame();
    } catch (const std::exception& error) {
        emscripten_cancel_main_loop();
        Report(1, std::string("escape: stopped by an error: ") + error.what());
        return;
    }
    if (page.framesLeft > 0) --page.framesLeft;
    if (running && page.framesLeft != 0) return;
    emscripten_cancel_main_loop();
    std::ostringstream text;
    text << "escape: " << (running ? "stopped after its frames" : "the game quit") << ", scene '"
         << engine::SceneManager::GetActiveScene().GetName() << "'";
    Report(0, text.str());
}

int Start(const std::vector<std::string>& args) {
    CLI::App app{"escape: the player in a page", "escape"};
    PlayerOptions options;
    options.content = "/content";
    options.data = "/data";
    std::string script;
    app.add_option("--scene", options.scene);
    app.add_option("--frames", options.frames)->check(CLI::PositiveNumber);
    app.add_option("--language", options.language);
    bool stored = false;
    app.add_option("--script", script);
    app.add_flag("--stored", stored, "a script plays from the browser's stored data folder, not a fresh one");
    std::ostringstream out;
    if (const auto status = escape_app::ParseCommandLine(app, args, out, out)) {
        Report(*status, out.str());
        return *status;
    }
    const bool fixedClock = !script.empty() || options.frames > 0;
    std::unique_ptr<engine::WebBackend> web = engine::WebBackend::Create(options.width, options.height, fixedClock ? kFixedFrameTime : 0);
    if (!web) {
        Report(1, "escape: this browser gives the page no WebGL");
        return 1;
    }
    auto backend = std::make_unique<WebPlayerBackend>(std::move(web), !fixedClock);
    if (!script.empty()) {
        // Scripts name their file below the content root, or by its whole path.
        options.script = script.front() == '/' ? std::filesystem::path(script) : options.content / script;
        // A fresh folder (removed at the end) unless the stored one is asked for.
        if (!stored) options.data.clear();
        const int status = RunWalkthrough(options, out, backend.get());
        Report(status, out.str());
        return status;
    }
    SessionOptions session{options.content, options.data, options.scene, engine::SystemLanguage::English};
    if (!options.language.empty() && !ParseLanguage(options.language, session.language, out)) {
        Report(2, out.str());
        return 2;
    }
    g_Page = new PageGame{std::move(backend), nullptr, options.frames};
    g_Page->game = std::make_unique<GameSession>(*g_Page->backend, std::move(session));
    if (!g_Page->game->Start()) {
        Report(1, "escape: " + g_Page->game->StartFailure());
        return 1;
    }
    emscripten_set_main_loop(Step, 0, 0);
    return 0;
}

}  // namespace
}  // namespace escape_player

extern "C" {

// The page is being left: the game goes to the background and writes its saves now, in
// this frame, before the page's storage is synchronised.
EMSCRIPTEN_KEEPALIVE void escape_web_leave() {
    escape_player::PageGame* page = escape_player::g_Page;
    if (!page || !page->game->IsRunning()) return;
    page->backend->SendToBackground();
    (void)page->game->Runtime().Frame();
}
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    // An exception nobody caught would leave the page silent; it is reported instead.
    try {
        return escape_player::Start(args);
    } catch (const std::exception& error) {
        escape_player::Report(1, std::string("escape: stopped by an error: ") + error.what());
        return 1;
    }
}
