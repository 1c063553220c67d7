/*
 * Turns a command line into options and plays the game they describe. Parsing fills a
 * PlayerOptions, which RunPlayer either hands to the walkthrough or monkey runner or plays itself:
 * it opens a backend, starts a session on it, steps the runtime frame by frame, then writes the
 * recording and settles the exit status. Usage errors give 2, failures of the run 1. The recording
 * is finished while the session is still alive, because its closing checks read the active scene.
 */
#include "Player.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>

#include "GameSession.h"
#include "Monkey.h"
#include "PlayerBackend.h"
#include "RecordingBackend.h"
#include "SessionRecorder.h"
#include "WalkRunner.h"
#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace escape_player {
namespace {

// Takes the first of the three variables that names a known language. One that is unset, empty or
// not recognised passes the choice on to the next, so LC_ALL=C still lets LANG decide if "C"
// parses as Unknown.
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

// On failure `language` has already been overwritten with Unknown, so a caller must not go on
// using it.
bool ParseLanguage(const std::string& text, engine::SystemLanguage& language, std::ostream& out) {
    language = engine::ParseSystemLanguage(text);
    if (language != engine::SystemLanguage::Unknown) return true;
    out << "escape: unknown language '" << text << "'\n";
    return false;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    // Both sides need at least one character: "x960" fails on x == 0, and "540x" on 3 + 1 >= 4.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The search found the first 'x', so a second one fails here as a non-digit, as do signs
        // and spaces.
        if (i != x && (text[i] < '0' || text[i] > '9')) return false;
    }
    // Five digits at most keep std::stoi within int, where a longer number could make it throw.
    // For "540x960" the lengths are 3 and 7 - 3 - 1 = 3. Leading zeros count as digits.
    if (x > 5 || text.size() - x - 1 > 5) return false;
    const int w = std::stoi(text.substr(0, x));
    const int h = std::stoi(text.substr(x + 1));
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    // The outputs are written once everything has passed, so a rejected text leaves the caller's
    // size as it was.
    width = w;
    height = h;
    return true;
}

int RunPlayer(const PlayerOptions& options, std::ostream& out) {
    // A script takes precedence over the other modes, which is why --progress can be refused just
    // below without looking at the script again.
    if (!options.script.empty()) return RunWalkthrough(options, out);
    if (options.progress) {
        out << "escape: --progress goes with --script\n";
        return 2;
    }
    if (options.monkeySeed) return RunMonkey(options, out);
    SessionOptions session{options.content, options.data, options.scene, LanguageFromEnvironment()};
    // An explicit language replaces the one from the environment; an unknown one ends the run
    // before any backend is opened.
    if (!options.language.empty() && !ParseLanguage(options.language, session.language, out)) return 2;

    // Neither choice insists on a window, the one case for which Open returns null, so the result
    // is used without a check.
    const BackendRequest request{options.headless ? ScreenChoice::Headless : ScreenChoice::Auto, options.width, options.height};
    const std::unique_ptr<PlayerBackend> backend = PlayerBackend::Open(request, out);
    // With --record the game gets its input through the recorder.
    SessionRecorder recorder(options.scene, options.language);
    // The wrapper keeps references to the backend and the recorder, and the session plays on one
    // of the two backends. Declared in this order, they are destroyed in reverse: session first,
    // backend last.
    RecordingBackend recording(*backend, recorder);
    PlayerBackend& played = options.record.empty() ? static_cast<PlayerBackend&>(*backend) : recording;
    GameSession game(played, session);
    if (!game.Start()) {
        out << "escape: " << game.StartFailure() << "\n";
        return 1;
    }
    engine::Runtime& runtime = game.Runtime();
    const std::string mode = backend->Mode();
    const bool wantScreenshot = !options.screenshot.empty();

    int frames = options.frames;
    // A negative count survives only in a window and means no limit. Without one, a screenshot at
    // frame 120 makes the run 120 frames long, and otherwise it is 600.
    if (frames < 0 && mode != "window") frames = wantScreenshot && options.atFrame > 0 ? options.atFrame : 600;
    // An explicit --frames is not stretched to reach the shot: 50 frames with --at-frame 120 end
    // without a picture, and the run returns 1.
    const int shotFrame = wantScreenshot ? (options.atFrame > 0 ? options.atFrame : frames) : -1;
    out << "escape: " << mode << ", " << options.width << "x" << options.height << ", scene '"
        << engine::SceneManager::GetActiveScene().GetName() << "', language " << engine::SystemLanguageName(session.language)
        << ", data in " << game.DataPath().string();
    if (frames >= 0) out << ", " << frames << " frames";
    out << "\n";

    int ran = 0;
    // Starts true when no screenshot is wanted, which switches off both the capture in the loop
    // and the complaint after it.
    bool shot = !wantScreenshot;
    // The limit is tested first, so no extra frame is played once it is reached. A call to Frame
    // that returns false ends the loop and is not counted in `ran`.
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
    // Comes before the failure check, so a session that stopped on an error still leaves its
    // script behind.
    if (!options.record.empty()) {
        std::string error;
        if (!recorder.Finish(options.record, error)) {
            out << "escape: cannot write " << options.record.string() << " (" << error << ")\n";
            return 1;
        }
        out << "escape: wrote " << options.record.string() << ", " << recorder.Steps().size() << " steps\n";
    }
    if (const std::string& failure = engine::Application::GetFailure(); !failure.empty()) {
        out << "escape: stopped: " << failure << "\n";
        return 1;
    }
    if (!shot) {
        out << "escape: the run ended before frame " << shotFrame << "; no screenshot\n";
        return 1;
    }
    return 0;
}

// The options are read into plain strings first and copied into PlayerOptions once parsing has
// succeeded.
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
    std::string script;
    app.add_option("--script", script, "play a walkthrough script (headless; exits 0 when every step held)")->check(CLI::ExistingFile);
    app.add_flag("--window", options.window, "with --script: play it in the window, input sent as the window's own mouse events");
    app.add_flag("--progress", options.progress, "with --script: print each scene reached, with the game time and the wall time to it");

    std::string record;
    // CLI11 looks up an excluded name at the moment of the call, so --script has to be registered
    // before this option, and likewise the four that --monkey excludes.
    app.add_option("--record", record, "write the session's input as a walkthrough script to FILE, aimed at the objects hit, "
                                       "ending with the states reached")
        ->excludes("--script");
    unsigned seed = 0;
    CLI::Option* monkey = app.add_option("--monkey", seed, "play as a monkey from this seed: random taps, drags, holds, back key, "
                                                           "background, restarts (headless; --frames, default 3600)");
    monkey->excludes("--script")->excludes("--window")->excludes("--screenshot")->excludes("--record");

    if (const auto status = escape_app::ParseCommandLine(app, args, out, err)) return *status;
    // Asks whether the option was given rather than looking at its value, so that seed 0 is a
    // valid seed.
    if (*monkey) options.monkeySeed = seed;
    options.record = record;
    options.content = content;
    options.data = data;
    options.screenshot = screenshot;
    options.script = script;
    // Without --size the defaults of PlayerOptions stand.
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        err << "escape: --size wants WxH, for example 540x960\n";
        return 2;
    }
    return RunPlayer(options, out);
}

}  // namespace escape_player
