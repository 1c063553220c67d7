#pragma once
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class MTAnswervo;

// Whether swaps lay a pieces puzzle out as its answer: the answer (compared over its own
// length) must hold the pieces of the start, each as often. The steps are the swaps of a
// selection sort, checked on the rule object. The jigsaw, whose layout starts from
// InitPosArray, asks with the arrays themselves.
class GamePinTuSolver {
public:
    static PuzzleVerdict Solve(const MTAnswervo& row);
    static PuzzleVerdict Solve(const std::vector<int>& start, const std::vector<int>& answer, bool checkATime);
};

}  // namespace Qiro
