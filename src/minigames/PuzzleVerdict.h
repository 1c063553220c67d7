#pragma once
#include <string>
#include <vector>

namespace Qiro {

// What a puzzle solver says about one puzzle: whether a player can solve it, with the
// reason when not, and one way to do it when so (steps a player would take, e.g. "tap
// Reel1 x3"), for the content checker to print.
struct PuzzleVerdict {
    bool solvable = false;
    std::string reason;
    std::vector<std::string> steps;

    static PuzzleVerdict Solvable(std::vector<std::string> steps) { return {true, {}, std::move(steps)}; }
    static PuzzleVerdict Unsolvable(std::string reason) { return {false, std::move(reason), {}}; }
};

}  // namespace Qiro
