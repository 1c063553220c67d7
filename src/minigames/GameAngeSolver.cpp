/*
 * Checks that a dial puzzle can be solved by playing it on a GameAnge. Solve first rejects
 * malformed rows, then turns the positions one after another to their answers, using only cells
 * that take clicks and noting a step for each dial turned. The verdict rests on the win callback,
 * not on a comparison of its own, so the judging rules are exercised too. The first obstacle ends
 * the run with its reason.
 */
#include "minigames/GameAngeSolver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/MTAnswervo.h"
#include "minigames/GameAnge.h"
#include "minigames/GamePlayInput.h"

namespace Qiro {

PuzzleVerdict GameAngeSolver::Solve(const MTAnswervo& row, const std::vector<PuzzleCellDescription>& cells) {
    const int count = row.AnswerTypeCount;
    if (count < 1) return PuzzleVerdict::Unsolvable(engine::Str("AnswerTypeCount is ", count, ": a dial needs at least one symbol"));
    // One position indexes the answers and the dials alike below, so the lengths have to agree.
    if (row.AnswerIntArray.size() != row.InitIntArray.size()) {
        return PuzzleVerdict::Unsolvable(engine::Str("AnswerIntArray has ", row.AnswerIntArray.size(), " values for ",
                                                     row.InitIntArray.size(), " cells (InitIntArray)"));
    }
    GameAnge dials(row);
    bool won = false;
    dials.winCallBack = [&won] { won = true; };
    std::vector<std::string> steps;
    for (std::size_t position = 0; position < row.AnswerIntArray.size(); ++position) {
        const int answer = row.AnswerIntArray[position];
        if (answer < 0 || answer >= count) {
            return PuzzleVerdict::Unsolvable(engine::Str("answer value ", answer, " at position ", position, " is not one of the ", count,
                                                         " symbols"));
        }
        // A dial already at its answer gets no clicks and no step line.
        if (dials.mTempArray[position] == answer) continue;
        // The cell that gets there in the fewest clicks (a dial may have an up and a down
        // button); a starting value outside the symbols comes into them by steps too.
        const int limit = count + kOutsideSteps;
        const PuzzleCellDescription* cell = nullptr;
        int clicks = 0;
        for (const PuzzleCellDescription& candidate : cells) {
            if (!candidate.isResponseClick || candidate.index != static_cast<int>(position)) continue;
            int value = dials.mTempArray[position];
            int needed = 0;
            // The bound ends the search for a cell that cannot arrive; it then leaves with limit +
            // 1, which the test after the loop recognises.
            while (value != answer && needed <= limit) {
                value = GameAnge::Step(value, candidate.isUp, count);
                ++needed;
            }
            // With 6 symbols, going from 1 to 5 takes four clicks up but two down (0, 5), so the
            // down button is chosen. On a tie the cell listed first stays.
            if (!cell || needed < clicks) {
                cell = &candidate;
                clicks = needed;
            }
        }
        if (!cell) return PuzzleVerdict::Unsolvable(engine::Str("no cell that takes clicks turns position ", position));
        if (clicks > limit) return PuzzleVerdict::Unsolvable(engine::Str(cell->name, " does not reach ", answer, " in ", limit, " clicks"));
        // The count above worked on a copy of the value; these inputs turn the real dial and, when
        // each input is judged, can raise the win.
        for (int i = 0; i < clicks; ++i) dials.UpdateItem(CellInput{cell->index, cell->isUp, CellInput::kStep}.ToArgs());
        steps.push_back(engine::Str("tap ", cell->name, " x", clicks));
    }
    // Inputs were not judged along the way, so one judgement follows once all dials are in place.
    if (!row.IsCheckATime) {
        dials.JudgeFunc();
        steps.emplace_back("judge (content calls JudgeFunc)");
    } else if (steps.empty()) {
        // Already in place: it is judged only after an input, so turn one dial all round.
        const auto cell = std::find_if(cells.begin(), cells.end(), [](const PuzzleCellDescription& c) { return c.isResponseClick; });
        if (cell == cells.end()) return PuzzleVerdict::Unsolvable("the dials start solved and no cell takes clicks to have them judged");
        // As many steps as symbols lead back to the start: with 4 symbols, a dial at 2 going up
        // passes 3, 0, 1 and 2. The last input is therefore judged with the answer in place.
        for (int i = 0; i < count; ++i) dials.UpdateItem(CellInput{cell->index, cell->isUp, CellInput::kStep}.ToArgs());
        steps.push_back(engine::Str("tap ", cell->name, " x", count));
    }
    // Also reached when the cell turned all round has an index that is no dial, since UpdateItem
    // then returns before judging.
    if (!won) return PuzzleVerdict::Unsolvable("the dials reach the answer but the rules never report it");
    return PuzzleVerdict::Solvable(std::move(steps));
}

}  // namespace Qiro
