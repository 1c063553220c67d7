#pragma once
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
};

// A walkthrough script: plain text, one command a line. A '#' that starts a word outside
// "quotes" begins a comment, to the end of the line; blank lines are ignored. A command
// is a verb of WalkVerbs and its arguments, separated by spaces.
struct WalkScript {
    std::string file;  // as the messages name it
    std::vector<WalkStep> steps;
};

// Every line that is not a well-formed command adds one "FILE:LINE: why" to `errors`
// (an unknown verb, a missing or extra argument, a number or a locale that is none).
WalkScript ParseWalkScript(std::string_view text, std::string file, std::vector<std::string>& errors);

}  // namespace escape_player
