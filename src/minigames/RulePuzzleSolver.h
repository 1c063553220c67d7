#pragma once
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class QGamePlayContext;

// The content checker's way into the rule-puzzle solvers: a puzzle controller as the
// loaded scene holds it (its row in the puzzle table by mtIndex, its cells below it,
// active or not), judged by the solver of its playType. `fedValues` are the values content
// feeds it for a sequence (the checker gathers them from the room's scripts).
class RulePuzzleSolver {
public:
    static PuzzleVerdict Solve(const QGamePlayContext& controller, const std::vector<int>& fedValues = {});
};

}  // namespace Qiro
