#pragma once
#include <vector>

#include "app/escape-tool/validate/PuzzleCheckers.h"

namespace escape_tool {

struct ValidateOptions {
    // The game is said to be finished: every item is placed in some scene and play
    // reaches the walkthrough's last node. Without it, table rows of rooms not built yet
    // are left alone.
    bool complete = false;
    std::vector<PuzzleChecker> puzzles = PuzzleCheckers::Builtin();
};

}  // namespace escape_tool
