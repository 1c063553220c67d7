/*
 * Defines the script language as a table, one row for each verb with its argument kinds, usage
 * line and function, plus the helpers those functions share. Reading a script and playing it both
 * work from the same rows. Times go through ParseSeconds twice, once as the parser's check and
 * again in SecondsArg when a step needs the number.
 */
#include "WalkVerbs.h"

#include <charconv>
#include <cmath>

#include "GameSession.h"
#include "WalkScript.h"
#include "engine/drive/Driver.h"
#include "engine/core/Log.h"

namespace escape_player {

// The table is built on the first call and never changes, so pointers and references to its rows
// stay valid for later calls.
const std::vector<WalkVerb>& WalkVerbs() {
    using A = WalkArg;
    namespace v = walk_verbs;
    // Longer verbs stand before the verb they begin with ("wait scene" before "wait", "restart
    // kill" before "restart"); keep this order for a lookup that takes the first match. Rows that
    // leave out the last field get plays = true.
    static const std::vector<WalkVerb> verbs = {
        {"language", {A::Locale}, "language LOCALE", v::Language, false},
        {"start scene", {A::Word}, "start scene NAME", v::StartScene, false},
        {"start data", {A::Text}, "start data DIR", v::StartData, false},
        // Replaced by the included file's steps as the script is read.
        {"include", {A::Text}, "include FILE", nullptr, false},
        {"tap", {A::Target}, "tap TARGET", v::Tap},
        {"drag", {A::Target, A::Target}, "drag FROM TO", v::Drag},
        {"hold", {A::Target, A::Seconds}, "hold TARGET SECONDS", v::Hold},
        {"wait scene", {A::Word, A::OptionalSeconds}, "wait scene NAME [SECONDS]", v::WaitScene},
        {"wait", {A::Seconds}, "wait SECONDS", v::Wait},
        {"close ad", {A::OptionalSeconds}, "close ad [SECONDS]", v::CloseAd},
        {"next video", {A::Word}, "next video complete|other|none", v::NextVideo},
        {"answer dialog", {A::Word}, "answer dialog yes|no", v::AnswerDialog},
        {"restart kill", {}, "restart kill", v::RestartKill},
        {"restart back", {}, "restart back", v::RestartBack},
        {"restart", {}, "restart", v::Restart},
        {"screenshot", {A::Text}, "screenshot FILE", v::Screenshot},
        {"expect scene", {A::Word}, "expect scene NAME", v::ExpectScene},
        {"expect state", {A::Target, A::Word}, "expect state TARGET STATE", v::ExpectState},
        {"expect active", {A::Target}, "expect active TARGET", v::ExpectActive},
        {"expect inactive", {A::Target}, "expect inactive TARGET", v::ExpectInactive},
        {"expect hidden", {A::Target}, "expect hidden TARGET", v::ExpectHidden},
        {"expect text", {A::Target, A::Text}, "expect text TARGET TEXT", v::ExpectText},
        {"expect dialog", {A::Text}, "expect dialog MESSAGE", v::ExpectDialog},
        {"expect bag", {A::Words}, "expect bag ID[xCOUNT]...", v::ExpectBag},
        {"expect save", {A::Word, A::Text}, "expect save PATH VALUE", v::ExpectSave},
    };
    return verbs;
}

// Ignores ParseSeconds's verdict, because the parser has already checked the argument. For "close
// ad" with no number, index 0 is past the end and `fallback` is returned.
float SecondsArg(const WalkStep& step, std::size_t index, float fallback) {
    float seconds = fallback;
    if (index < step.args.size()) ParseSeconds(step.args[index], seconds);
    return seconds;
}

// Steps the driver only when the game is running; false means that it was not, or that the step
// failed.
bool RunFirstFrame(GameSession& game) { return game.IsRunning() && game.Driver().Step(); }

engine::drive::Outcome Expected(std::string_view what, const engine::drive::Outcome& found) {
    if (found) return found;
    return engine::drive::Outcome::Failure(engine::Str("expected ", what, ", found ", found.Message()));
}

// The whole text must be the number, so "5s" fails, as do "3601" and the "inf" and "nan" that
// from_chars accepts. `seconds` can be overwritten even when the result is false: "-1" stores -1.
bool ParseSeconds(std::string_view text, float& seconds) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0 &&
           seconds <= kMaxScriptSeconds;
}

}  // namespace escape_player
