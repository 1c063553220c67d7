#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drive/Outcome.h"

namespace escape_player {

class GameSession;
class PlayerBackend;
struct WalkStep;

// What a verb acts on while a script plays.
struct WalkContext {
    GameSession& game;
    PlayerBackend& backend;
    std::ostream& out;
};

// The words after a verb, as the parser checks them.
enum class WalkArg {
    Target,           // an object: a path, a unique name, or prefix:id
    Word,             // one word: a scene's or a state's name, a JSON path
    Locale,           // a language: zh_CN, en, Japanese
    Seconds,          // a number of seconds, 0 or more
    OptionalSeconds,  // the same, or nothing
    Text,             // the rest of the line; "quoted" keeps spaces at its ends
    Words,            // the rest of the line's words, none or more
};

// A verb runs its step and says how it went: a failure's message reads "expected …,
// found …". A later room's verb is one row here and one function.
using WalkAction = engine::drive::Outcome (*)(WalkContext& context, const WalkStep& step);
struct WalkVerb {
    std::string_view name;  // one word, or two ("wait scene")
    std::vector<WalkArg> args;
    std::string_view usage;
    WalkAction run;  // null for a line that reading the script replaces (include)
    // Needs the game running: the first run starts at the first such step.
    bool plays = true;
};

const std::vector<WalkVerb>& WalkVerbs();

// The longest wait a script may ask for, in game time: a longer one is a typo, and would
// keep a run stepping frames for hours before anyone learns of it.
inline constexpr float kMaxScriptSeconds = 3600;
// A Seconds argument, checked by the parser: a number from 0 to kMaxScriptSeconds.
bool ParseSeconds(std::string_view text, float& seconds);
// Argument `index` of a step as seconds; `fallback` when it was left out.
float SecondsArg(const WalkStep& step, std::size_t index, float fallback = 0);

// A run's first frame, before any step acts on it, as a player sees the screen before
// touching it: machines have started and the screen has been drawn.
bool RunFirstFrame(GameSession& game);

// `found` as it is when it succeeded, else "expected <what>, found <its message>".
engine::drive::Outcome Expected(std::string_view what, const engine::drive::Outcome& found);

// The verbs' functions.
namespace walk_verbs {
engine::drive::Outcome Language(WalkContext& context, const WalkStep& step);
engine::drive::Outcome StartScene(WalkContext& context, const WalkStep& step);
engine::drive::Outcome StartData(WalkContext& context, const WalkStep& step);
engine::drive::Outcome Tap(WalkContext& context, const WalkStep& step);
engine::drive::Outcome Drag(WalkContext& context, const WalkStep& step);
engine::drive::Outcome Hold(WalkContext& context, const WalkStep& step);
engine::drive::Outcome Wait(WalkContext& context, const WalkStep& step);
engine::drive::Outcome WaitScene(WalkContext& context, const WalkStep& step);
engine::drive::Outcome CloseAd(WalkContext& context, const WalkStep& step);
engine::drive::Outcome NextVideo(WalkContext& context, const WalkStep& step);
engine::drive::Outcome AnswerDialog(WalkContext& context, const WalkStep& step);
engine::drive::Outcome Restart(WalkContext& context, const WalkStep& step);
engine::drive::Outcome RestartKill(WalkContext& context, const WalkStep& step);
engine::drive::Outcome RestartBack(WalkContext& context, const WalkStep& step);
engine::drive::Outcome Screenshot(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectScene(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectState(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectActive(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectInactive(WalkContext& context, const WalkStep& step);
// Inactive, or not there at all (a panel made only when first shown).
engine::drive::Outcome ExpectHidden(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectText(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectDialog(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectBag(WalkContext& context, const WalkStep& step);
engine::drive::Outcome ExpectSave(WalkContext& context, const WalkStep& step);
}  // namespace walk_verbs

}  // namespace escape_player
