/*
 * Plans the moves that bring every disc to the goal pillar, then plays them on three real
 * QHanoiPillar objects to confirm that the rules accept them and report the win. Planning needs
 * only the pillar of each disc, while playing starts from the full stacks. The overload for a
 * manager just picks the position to solve.
 */
#include "minigames/HanoiSolver.h"

#include <array>

#include "engine/core/Log.h"
#include "minigames/MinigamesSaveStore.h"
#include "minigames/QHanoiManager.h"
#include "minigames/QHanoiPillar.h"

namespace Qiro {
namespace {

struct Move {
    int disc;
    int from;
    int to;
};

// Brings discs 0 … k onto `target`, appending the moves; `pillarOf` follows them.
void Plan(std::vector<int>& pillarOf, int k, int target, std::vector<Move>& moves) {
    // Disc 0 is the smallest, so below it nothing is left to move.
    if (k < 0) return;
    const int at = pillarOf[static_cast<std::size_t>(k)];
    if (at == target) {
        Plan(pillarOf, k - 1, target, moves);
        return;
    }
    // The pillar numbers add up to 3, so this is the third pillar: from 0 to 2 it is 1. Two discs
    // on pillar 0 bound for 2 give disc 0 to 1, disc 1 to 2, disc 0 to 2. The last call relies on
    // pillarOf showing where this one left the smaller discs.
    Plan(pillarOf, k - 1, 3 - at - target, moves);
    moves.push_back({k, at, target});
    pillarOf[static_cast<std::size_t>(k)] = target;
    Plan(pillarOf, k - 1, target, moves);
}

}  // namespace

PuzzleVerdict HanoiSolver::Solve(int discCount, const std::vector<std::vector<int>>& position) {
    if (discCount <= 0) return PuzzleVerdict::Unsolvable("there are no discs");
    if (discCount > kMaxDiscs) return PuzzleVerdict::Unsolvable(engine::Str(discCount, " discs: more than ", kMaxDiscs, " to list the moves of"));
    const std::string problem = QHanoiManager::PositionProblem(position, discCount);
    if (!problem.empty()) return PuzzleVerdict::Unsolvable("the position does not fit: " + problem);

    std::vector<int> pillarOf(static_cast<std::size_t>(discCount));
    for (std::size_t p = 0; p < position.size(); ++p) {
        // Disc ids index the array unchecked, so the position test above must come first.
        for (const int id : position[p]) pillarOf[static_cast<std::size_t>(id)] = static_cast<int>(p);
    }
    std::vector<Move> moves;
    const int goal = QHanoiManager::kGoalColumn;
    // Plan would return no moves for a full goal pillar, and with nothing judged won would stay
    // false. The smallest disc therefore leaves for pillar 0 and comes back.
    if (static_cast<int>(position[static_cast<std::size_t>(goal)].size()) == discCount) {
        moves = {{0, goal, 0}, {0, 0, goal}};
    } else {
        Plan(pillarOf, discCount - 1, goal, moves);
    }

    std::array<QHanoiPillar, 3> pillars;
    bool won = false;
    for (std::size_t p = 0; p < pillars.size(); ++p) {
        pillars[p].JudgeCallBack = [&](int count, QHanoiPillar& judged) {
            // Each judgement overwrites won, so the last one decides.
            won = &judged == &pillars[static_cast<std::size_t>(goal)] && count == discCount;
        };
        pillars[p].InitFunc(position[p]);
    }
    std::vector<std::string> steps;
    for (const Move& move : moves) {
        QHanoiPillar& from = pillars[static_cast<std::size_t>(move.from)];
        // The source must offer this very disc and the target must take it before it is popped, so
        // a refused move leaves the source as it was.
        if (from.GetHanoiItem() != move.disc || !pillars[static_cast<std::size_t>(move.to)].PushHanoiItem(move.disc)) {
            return PuzzleVerdict::Unsolvable(engine::Str("the rules refuse disc ", move.disc, " from pillar ", move.from, " to pillar ", move.to));
        }
        from.PopHanoiItem();
        pillars[static_cast<std::size_t>(move.to)].JudgeFunc();
        steps.push_back(engine::Str("drag disc ", move.disc, " from pillar ", move.from, " to pillar ", move.to));
    }
    if (!won) return PuzzleVerdict::Unsolvable("the moves end without the goal pillar holding every disc");
    return PuzzleVerdict::Solvable(std::move(steps));
}

PuzzleVerdict HanoiSolver::Solve(const QHanoiManager& manager) {
    if (manager.pillarRootPos.size() < 3) return PuzzleVerdict::Unsolvable("pillarRootPos needs 3 pillars");
    const int discCount = static_cast<int>(manager.itemArray.size());
    const QGameSaveDataManager* store = MinigamesSaveStore();
    const auto* saved = store && store->GetHnt() ? &*store->GetHnt() : nullptr;
    // A saved position that does not fit the present discs is passed over here; handed on, it
    // would make the tower unsolvable.
    if (saved && QHanoiManager::PositionProblem(*saved, discCount).empty()) return Solve(discCount, *saved);
    return Solve(discCount, manager.StartPosition());
}

}  // namespace Qiro
