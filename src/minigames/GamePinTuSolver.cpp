/*
 * Builds the answer slot by slot with swaps on a real GamePinTu, then asks whether its win
 * callback has run. The search works on the rule object's own mTempArray, so each swap is seen by
 * the next slot. The row overload passes its arrays on to the other one, which does the work.
 */
#include "minigames/GamePinTuSolver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/MTAnswervo.h"
#include "minigames/GamePinTu.h"
#include "minigames/GamePlayInput.h"

namespace Qiro {

PuzzleVerdict GamePinTuSolver::Solve(const MTAnswervo& row) { return Solve(row.InitIntArray, row.AnswerIntArray, row.IsCheckATime); }

PuzzleVerdict GamePinTuSolver::Solve(const std::vector<int>& start, const std::vector<int>& answer, bool checkATime) {
    if (answer.empty()) return PuzzleVerdict::Unsolvable("the answer is empty");
    if (answer.size() > start.size()) {
        return PuzzleVerdict::Unsolvable(engine::Str("the answer has ", answer.size(), " pieces, the start only ", start.size()));
    }
    MTAnswervo row;
    row.InitIntArray = start;
    row.AnswerIntArray = answer;
    row.IsCheckATime = checkATime;
    GamePinTu pieces(row);
    bool won = false;
    pieces.winCallBack = [&won] { won = true; };
    std::vector<std::string> steps;
    // Slots before this one are already right and are not searched, so no later swap disturbs them
    // and a repeated piece needs its own copy. Start 2 0 1 with answer 0 1 2: swapping slots 0 and
    // 1 gives 0 2 1, swapping 1 and 2 gives 0 1 2, and slot 2 needs nothing.
    for (std::size_t slot = 0; slot < answer.size(); ++slot) {
        const auto first = pieces.mTempArray.begin() + static_cast<std::ptrdiff_t>(slot);
        const auto found = std::find(first, pieces.mTempArray.end(), answer[slot]);
        if (found == pieces.mTempArray.end()) {
            return PuzzleVerdict::Unsolvable(engine::Str("piece ", answer[slot], " of the answer's slot ", slot, " is not in the start (or not as often)"));
        }
        if (found == first) continue;
        const auto other = static_cast<int>(found - pieces.mTempArray.begin());
        pieces.UpdateItem(SwapInput{static_cast<int>(slot), other}.ToArgs());
        steps.push_back(engine::Str("swap slots ", slot, " and ", other));
    }
    // With checkATime the last swap has already been judged; without it no swap was, so the win
    // has to be asked for here.
    if (!checkATime) {
        pieces.JudgeFunc();
        steps.emplace_back("judge (content calls JudgeFunc)");
    }
    if (!won) {
        // Laid out from the start: judged only after a move, so swap a pair and back.
        if (start.size() < 2) return PuzzleVerdict::Unsolvable("the pieces start solved and there is no pair to swap to have them judged");
        pieces.UpdateItem(SwapInput{0, 1}.ToArgs());
        pieces.UpdateItem(SwapInput{0, 1}.ToArgs());
        steps.emplace_back("swap slots 0 and 1, twice");
    }
    if (!won) return PuzzleVerdict::Unsolvable("the pieces reach the answer but the rules never report it");
    return PuzzleVerdict::Solvable(std::move(steps));
}

}  // namespace Qiro
