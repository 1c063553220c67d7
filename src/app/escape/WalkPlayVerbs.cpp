// The verbs that play: the device's language, the finger, time, restarts and pictures.
#include <ostream>

#include "GameSession.h"
#include "PlayerBackend.h"
#include "WalkScript.h"
#include "WalkVerbs.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/Driver.h"

namespace escape_player::walk_verbs {
namespace {

using engine::Str;
using engine::drive::Outcome;

// In seconds, for a WaitScene step that gives no timeout of its own.
constexpr float kSceneTimeout = 10;
// Longer than any simulated ad plays.
constexpr float kAdTimeout = 30;

// The restart has already been tried when this is called, and `started` is its result. The first
// frame runs only after a good start, so the step that follows finds a game that has been through
// a frame. Either failure takes its reason from StartFailure.
Outcome Restarted(GameSession& game, bool started) {
    if (started && RunFirstFrame(game)) return Outcome::Success();
    return Outcome::Failure("expected the game to start again, found " + game.StartFailure());
}

}  // namespace

// Changes the session's options and nothing else; the game is neither started nor restarted here.
Outcome Language(WalkContext& context, const WalkStep& step) {
    context.game.Options().language = engine::ParseSystemLanguage(step.args[0]);
    return Outcome::Success();
}

Outcome Tap(WalkContext& context, const WalkStep& step) {
    return Expected(Str("to tap ", step.args[0]), context.game.Driver().Tap(step.args[0]));
}

Outcome Drag(WalkContext& context, const WalkStep& step) {
    return Expected(Str("to drag ", step.args[0], " to ", step.args[1]), context.game.Driver().Drag(step.args[0], step.args[1]));
}

// The target is argument 0, so the seconds are argument 1; in Wait they are argument 0.
Outcome Hold(WalkContext& context, const WalkStep& step) {
    const float seconds = SecondsArg(step, 1);
    return Expected(Str("to hold ", step.args[0], " for ", seconds, " s"), context.game.Driver().Hold(step.args[0], seconds));
}

Outcome Wait(WalkContext& context, const WalkStep& step) {
    const float seconds = SecondsArg(step, 0);
    return Expected(Str("to wait ", seconds, " s"), context.game.Driver().Wait(seconds));
}

// Runs the game's frames until the condition below holds or the timeout passes, where ExpectScene
// looks only once.
Outcome WaitScene(WalkContext& context, const WalkStep& step) {
    const std::string& name = step.args[0];
    const float timeout = SecondsArg(step, 1, kSceneTimeout);
    const Outcome reached = context.game.Driver().StepUntil(
        [&name] {
            const std::string& active = engine::SceneManager::GetActiveScene().GetName();
            // The name alone is not enough: with another load pending, the next step could act on
            // a scene that is about to be replaced.
            if (active == name && !engine::SceneManager::HasPendingLoad()) return Outcome::Success();
            return Outcome::Failure(Str("scene ", active));
        },
        timeout);
    return Expected(Str("scene ", name, " within ", timeout, " s"), reached);
}

// The timeout may be left out of the script, in which case kAdTimeout applies.
Outcome CloseAd(WalkContext& context, const WalkStep& step) {
    const float timeout = SecondsArg(step, 0, kAdTimeout);
    return Expected("to close the full-screen ad", context.game.Driver().CloseAd(timeout));
}

// Only sets how a later video will end; none is played here. The word is checked before the module
// is looked up, so a misspelt outcome is reported as such even in a game without a bridge module.
Outcome NextVideo(WalkContext&, const WalkStep& step) {
    const auto outcome = engine::DesktopSdkSettings::ParseVideoOutcome(step.args[0]);
    if (!outcome) return Outcome::Failure(Str("expected complete, other or none, found '", step.args[0], "'"));
    engine::BridgeModule* platform = engine::BridgeModule::Current();
    if (!platform) return Outcome::Failure("expected the SDK stand-in, found no bridge module in this game");
    platform->GetSdkPlugin().SetNextVideoOutcome(*outcome);
    return Outcome::Success();
}

Outcome AnswerDialog(WalkContext& context, const WalkStep& step) {
    const std::string& answer = step.args[0];
    // The call below turns everything but "yes" into a no, so without this check a typing error
    // would quietly answer no.
    if (answer != "yes" && answer != "no") return Outcome::Failure(Str("expected yes or no, found '", answer, "'"));
    return Expected(Str("to answer the dialog box ", answer), context.game.Driver().AnswerDialog(answer == "yes"));
}

// This and the two verbs below differ only in the GameSession call that ends the old run. That
// call is evaluated first, as an argument, and Restarted then runs the first frame of the new run.
Outcome Restart(WalkContext& context, const WalkStep&) { return Restarted(context.game, context.game.Restart()); }

Outcome RestartKill(WalkContext& context, const WalkStep&) { return Restarted(context.game, context.game.RestartKilled()); }

Outcome RestartBack(WalkContext& context, const WalkStep&) { return Restarted(context.game, context.game.RestartFromBackKey()); }

Outcome Screenshot(WalkContext& context, const WalkStep& step) {
    const std::string& file = step.args[0];
    // The reason is left to the backend's own diagnostic, which the message points to. The line
    // written to the output on success names the file as the script gave it.
    if (!context.backend.SaveScreenshot(file)) {
        return Outcome::Failure(Str("expected to write ", file, ", found that it could not be written (see the diagnostic above)"));
    }
    context.out << "escape: wrote " << file << "\n";
    return Outcome::Success();
}

}  // namespace escape_player::walk_verbs
