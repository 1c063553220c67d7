#pragma once
#include <string>
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class MTAnswervo;

// A rule-puzzle cell as a solver sees it (the QGamePlayCell fields that matter).
struct PuzzleCellDescription {
    std::string name;  // the object, for the steps
    int index = 0;
    bool isUp = false;
    bool isResponseClick = true;
};

// Whether the dials of a puzzle row can be clicked into its answer: the answer as long as
// the starting values, every answer value one of the AnswerTypeCount symbols, and a cell
// that takes clicks at every position to turn. The steps are checked by playing them on
// the rule object itself. A row judged only when asked (IsCheckATime false) is solvable
// only if content calls the controller's "JudgeFunc"; the last step says so.
class GameAngeSolver {
public:
    // Clicks allowed beyond a full turn, for a starting value above the symbols.
    static constexpr int kOutsideSteps = 64;

    static PuzzleVerdict Solve(const MTAnswervo& row, const std::vector<PuzzleCellDescription>& cells);
};

}  // namespace Qiro
