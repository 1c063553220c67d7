#pragma once
#include <filesystem>

#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"
#include "app/escape-tool/validate/PuzzleCheckers.h"

namespace escape_tool {

// Plays every scene of the build list headless for a moment, each in an engine of its
// own on an empty data folder, and instantiates every template once; every diagnostic the
// engine and the system write on the way is a finding. Nothing is pressed, so what the
// scenes do on their own (their machines' first states, their start-up) is what runs.
// Once each scene has started, the puzzle checkers judge what it holds.
class LoadCheck {
public:
    static void Run(const ContentIndex& index, const std::vector<PuzzleChecker>& puzzles, Findings& findings);

    // Frames each scene runs after it has loaded: a second of game time, enough for the
    // machines' first states and the start-up routines to have run.
    static constexpr int kFramesPerScene = 60;
    // Frames before the puzzles are judged: the scene's objects have all started.
    static constexpr int kFramesBeforePuzzles = 2;
};

}  // namespace escape_tool
