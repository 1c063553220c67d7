/*
 * Enters the answer value by value into a real GameOrderCount and takes its win callback as the
 * proof that the row can be solved. A value missing from the inputs ends the attempt at once, so a
 * solvable verdict lists one step per answer value.
 */
#include "minigames/GameOrderCountSolver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/MTAnswervo.h"
#include "minigames/GameOrderCount.h"
#include "minigames/GamePlayInput.h"

namespace Qiro {

PuzzleVerdict GameOrderCountSolver::Solve(const MTAnswervo& row, const std::vector<int>& inputs) {
    if (row.AnswerIntArray.empty()) return PuzzleVerdict::Unsolvable("the answer is empty");
    GameOrderCount sequence(row);
    bool won = false;
    sequence.winCallBack = [&won] { won = true; };
    std::vector<std::string> steps;
    for (const int value : row.AnswerIntArray) {
        if (std::find(inputs.begin(), inputs.end(), value) == inputs.end()) {
            return PuzzleVerdict::Unsolvable(engine::Str("the answer needs the input ", value, ", which nothing in the room gives"));
        }
        // UpdateItem reads only the value, so the cell index and direction here are fillers.
        sequence.UpdateItem(CellInput{0, false, value}.ToArgs());
        steps.push_back(engine::Str("input ", value));
    }
    if (!won) return PuzzleVerdict::Unsolvable("the answer entered is not reported");
    return PuzzleVerdict::Solvable(std::move(steps));
}

}  // namespace Qiro
