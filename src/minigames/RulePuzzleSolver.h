#pragma once
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class QGamePlayContext;

// The content checker's way into the rule-puzzle solvers: a puzzle controller as the
// loaded scene holds it (its row in the puzzle table by mtIndex, its cells below it,
// active or not), judged by the solver of its playType. A sequence's inputs are the values
// FedValues finds, a click's -1 when a cell takes clicks, and `moreValues` (what scripts
// elsewhere in the room feed it).
class RulePuzzleSolver {
public:
    static PuzzleVerdict Solve(const QGamePlayContext& controller, const std::vector<int>& moreValues = {});
    // The int values that the state machines and animation clips on the controller's
    // object and below it send as "UpdateItem" or "UpdateItemFunc" (a variable argument
    // counts with its starting value).
    static std::vector<int> FedValues(const QGamePlayContext& controller);
};

}  // namespace Qiro
