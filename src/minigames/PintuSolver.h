#pragma once
#include <string>
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class PintuManager;

// Whether a jigsaw can be dragged into its answer. The answer must hold the pieces of the
// start (GamePinTuSolver), and the drops the item table allows must reach it: two pieces
// swap when either one's UseTarget names the other, and swaps along a chain of allowed
// pairs exchange any two pieces of the chain, so the answer is reachable exactly when
// every group of pieces joined by allowed pairs fills the same slots in the start and in
// the answer. The steps (drags of one piece onto another) are played on the rule object.
class PintuSolver {
public:
    struct Piece {
        std::string name;
        // The names this piece may be dropped on.
        std::vector<std::string> targets;
    };

    static PuzzleVerdict Solve(const std::vector<Piece>& pieces, const std::vector<int>& start, const std::vector<int>& answer,
                               bool checkATime);
    // The jigsaw as its room would start: its layout, its pieces' rows and its row's answer.
    static PuzzleVerdict Solve(const PintuManager& manager);
};

}  // namespace Qiro
