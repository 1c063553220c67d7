/*
 * Checks the options, reads the whole walkthrough script and then plays its steps in order against
 * one game session. RunWalkthrough does all the checking before it makes a data folder or opens a
 * backend, so a wrong script has no effect on either. Play then starts the game only when a step
 * needs it, runs each step's verb with a shared context, and stops at the first failure. Both ways
 * out of Play print the pace, measured from the same starting time and write totals.
 */
#include "WalkRunner.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "GameSession.h"
#include "Player.h"
#include "PlayerBackend.h"
#include "ScratchFolder.h"
#include "WalkScript.h"
#include "WalkProgress.h"
#include "WalkScriptReader.h"
#include "WalkVerbs.h"
#include "engine/core/Log.h"
#include "framework/AtomicFile.h"

namespace escape_player {
namespace fs = std::filesystem;
namespace {

using engine::Str;

// The scene a `start scene` line names; empty without one.
std::string StartScene(const WalkScript& script) {
    // The first such line wins. The result serves only to compare the script with the --scene
    // option; the step itself still runs in Play.
    for (const WalkStep& step : script.steps) {
        if (step.verb->name == "start scene") return step.args[0];
    }
    return {};
}

// The first frame runs only if Start succeeded, and both must succeed before Play hands the game
// to a step.
bool StartGame(GameSession& game) { return game.Start() && RunFirstFrame(game); }

// How fast the script played: its game time over the wall time of the whole run, and of
// the frames and steps alone (without its screenshots and durable writes, which the disk
// and the picture encoder pace, not the game).
void PrintPace(std::ostream& out, const WalkContext& context, double real, const Nimbo::AtomicFile::Totals& writes) {
    // With 60 s played in 10 s, of which 1 s went to screenshots and 1 s to writes, this prints 6
    // times real time, and 7.5 times for the remaining 8 s. A time of zero or less prints 0
    // instead of being divided by.
    const double played = context.game.PlayedSeconds();
    const double alone = real - context.screenshotSeconds - writes.seconds;
    out << played << " s of game time in " << real << " s (" << (real > 0 ? played / real : 0) << " times real time); "
        << context.screenshots << " screenshots " << context.screenshotSeconds << " s, " << writes.writes << " durable writes "
        << writes.seconds << " s; frames and steps alone " << alone << " s (" << (alone > 0 ? played / alone : 0)
        << " times real time)\n";
}

// Plays the steps; the exit status.
int Play(const WalkScript& script, GameSession& game, PlayerBackend& backend, bool showProgress, std::ostream& out) {
    WalkContext context{game, backend, out};
    const auto startedAt = std::chrono::steady_clock::now();
    std::optional<WalkProgress> progress;
    // WalkProgress takes its starting time when it is constructed, so it is made here, beside
    // `startedAt`, and only when asked for.
    if (showProgress) progress.emplace(out);
    // The totals keep counting across runs, so those from before this script are subtracted later.
    const Nimbo::AtomicFile::Totals writesBefore = Nimbo::AtomicFile::GetTotals();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count(); };
    auto writes = [&] {
        const Nimbo::AtomicFile::Totals now = Nimbo::AtomicFile::GetTotals();
        return Nimbo::AtomicFile::Totals{now.writes - writesBefore.writes, now.seconds - writesBefore.seconds};
    };
    // Counts the steps that succeeded: a failure in the third of five prints "stopped after 2 of 5
    // steps".
    std::size_t done = 0;
    // Prints the failure and returns the exit status, so that a caller can return its result
    // directly. The time is taken first, which keeps the printing out of it.
    auto failed = [&](const std::string& where, const std::string& message) {
        const double real = elapsed();
        out << where << ": " << message << "\n";
        out << "escape: " << script.File() << " stopped after " << done << " of " << script.steps.size() << " steps, ";
        PrintPace(out, context, real, writes());
        return 1;
    };
    auto noStart = [&game] { return "expected the game to start, found " + game.StartFailure(); };
    for (const WalkStep& step : script.steps) {
        // Steps that do not play leave the game unstarted, so they can still set up its options.
        // The first one that plays starts it, and so would a later one that finds it not running.
        if (step.verb->plays && !game.IsRunning() && !StartGame(game)) return failed(script.Where(step), noStart());
        // Looked at before each step, so that the first scene counts too.
        if (progress) progress->Look(game);
        if (const engine::drive::Outcome outcome = step.verb->run(context, step); !outcome) {
            return failed(script.Where(step), outcome.Message());
        }
        ++done;
    }
    // A script that plays nothing still checks that the game starts.
    if (!game.IsRunning() && !StartGame(game)) {
        // A script without steps has no line to blame, so its first line is named.
        return failed(script.steps.empty() ? script.File() + ":1" : script.Where(script.steps.back()), noStart());
    }
    if (progress) {
        // The last step may have entered a scene that the look before it could not see. This has
        // to come before End, which names the scene seen last.
        progress->Look(game);
        progress->End();
    }
    const double real = elapsed();
    out << "escape: " << script.File() << " passed: " << script.steps.size() << " steps, ";
    PrintPace(out, context, real, writes());
    return 0;
}

}  // namespace

// Returns 2 for whatever is wrong with the options or the script, before anything is created; from
// the data folder on, a failure returns 1.
int RunWalkthrough(const PlayerOptions& options, std::ostream& out, PlayerBackend* platform) {
    if (options.frames >= 0 || options.atFrame > 0 || !options.screenshot.empty()) {
        out << "escape: --script plays its script to the end; --frames, --screenshot and --at-frame do not go with it "
               "(the verb screenshot FILE takes pictures)\n";
        return 2;
    }
    if (options.window && options.headless) {
        out << "escape: --window and --headless exclude each other\n";
        return 2;
    }
    // English holds unless a language option replaces it on the next line.
    SessionOptions session{options.content, options.data, options.scene, engine::SystemLanguage::English};
    if (!options.language.empty() && !ParseLanguage(options.language, session.language, out)) return 2;

    const std::string file = options.script.string();
    std::vector<std::string> errors;
    const WalkScript script = WalkScriptReader(options.content).Read(options.script, errors);
    // Both may name a scene as long as it is the same one. The disagreement joins the script's own
    // errors, so that all of them are printed together.
    if (const std::string scene = StartScene(script); !scene.empty() && !options.scene.empty() && scene != options.scene) {
        errors.push_back(Str("escape: --scene ", options.scene, " and the script's start scene ", scene, " disagree"));
    }
    for (const std::string& error : errors) out << error << "\n";
    if (!errors.empty()) {
        out << "escape: " << file << " has " << errors.size() << (errors.size() == 1 ? " error" : " errors") << "; nothing was played\n";
        return 2;
    }

    // Declared before the backend and the session, so it is destroyed after them and the folder
    // lasts as long as the game that uses it.
    std::optional<ScratchFolder> scratch;
    if (session.data.empty()) {
        scratch.emplace("escape-walk");
        if (scratch->Path().empty()) {
            out << "escape: no temporary data folder could be made; give one with --data\n";
            return 1;
        }
        session.data = scratch->Path();
    }
    const BackendRequest request{options.window ? ScreenChoice::Window : ScreenChoice::Headless, options.width, options.height, true};
    // Owns a backend only when the caller gave none; a platform passed in stays the caller's.
    const std::unique_ptr<PlayerBackend> opened = platform ? nullptr : PlayerBackend::Open(request, out);
    PlayerBackend* backend = platform ? platform : opened.get();
    if (!backend) return 1;
    // Printed before the session is moved into the game, since its data path is read here.
    out << "escape: " << backend->Mode() << ", " << options.width << "x" << options.height << ", script " << file << ", data in "
        << session.data.string() << (scratch ? " (removed at the end)" : "") << "\n";
    GameSession game(*backend, std::move(session));
    return Play(script, game, *backend, options.progress, out);
}

}  // namespace escape_player
