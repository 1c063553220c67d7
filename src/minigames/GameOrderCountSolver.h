#pragma once
#include <vector>

#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class MTAnswervo;

// Whether a sequence can be entered: its answer must not be empty and every value of it
// must be an input the room can give. The inputs are what content feeds the controller
// ("UpdateItemFunc", a cell's "UpdateItem" with a value), plus -1 when a cell takes clicks;
// the content checker gathers them from the scene.
class GameOrderCountSolver {
public:
    static PuzzleVerdict Solve(const MTAnswervo& row, const std::vector<int>& inputs);
};

}  // namespace Qiro
