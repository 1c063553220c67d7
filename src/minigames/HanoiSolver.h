#pragma once
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class QHanoiManager;

// Whether the tower of Hanoi can be won from a position, in the fewest moves: each disc
// from the largest down either lies on the pillar it must reach or goes there once, after
// the smaller ones have been stacked on the third pillar out of its way (the known optimum
// for reaching a full tower). The moves are played through the pillars' own rules, so a
// step list is one the game accepts; a position already won takes two moves, as the game
// judges only a disc put on the goal.
class HanoiSolver {
public:
    // Above this the step list (2^n - 1 moves) is too long to print.
    static constexpr int kMaxDiscs = 16;

    // `position`: for each of the three pillars its disc ids, top first.
    static PuzzleVerdict Solve(int discCount, const std::vector<std::vector<int>>& position);
    // The manager's tower from the position its room would show: the saved one when it
    // fits, else the new-game one.
    static PuzzleVerdict Solve(const QHanoiManager& manager);
};

}  // namespace Qiro
