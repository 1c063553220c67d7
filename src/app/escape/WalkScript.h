#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace escape_player {

struct WalkVerb;

// One command of a script, checked against its verb.
struct WalkStep {
    const WalkVerb* verb = nullptr;
    std::vector<std::string> args;  // one per argument given, Words spread out
    int line = 0;
    std::size_t file = 0;  // of WalkScript::files
};

// A walkthrough script: plain text, one command a line. A '#' that starts a word outside
// "quotes" begins a comment, to the end of the line; blank lines are ignored. A command
// is a verb of WalkVerbs and its arguments, separated by spaces. An `include` line puts
// the steps of another file in its place, so the steps come from several files.
struct WalkScript {
    std::vector<std::string> files;  // as the messages name them; the script's own first
    std::vector<WalkStep> steps;

    const std::string& File() const { return files.front(); }
    // "FILE:LINE" of a step, as messages about it start.
    std::string Where(const WalkStep& step) const;
};

// Appends the steps of an `include` line (the step holds its FILE) to the script, adding
// their files, or adds to `errors` why it cannot.
using WalkInclude = std::function<void(const WalkStep& include, WalkScript& script, std::vector<std::string>& errors)>;

// Appends the steps of `text`, the contents of the script's file `file`, handing each
// `include` line to `include`. Every line that is not a well-formed command adds one
// "FILE:LINE: why" to `errors` (an unknown verb, a missing or extra argument, a number or
// a locale that is none).
void ParseWalkText(std::string_view text, std::size_t file, WalkScript& script, std::vector<std::string>& errors,
                   const WalkInclude& include);

// The `start` lines set up the first run, so they come before every step that plays, and
// each at most once; each one out of place adds an error.
void CheckWalkStart(const WalkScript& script, std::vector<std::string>& errors);

}  // namespace escape_player
