/*
 * Decides whether a jigsaw can reach its answer with the drops its items allow, and records the
 * drags that do it. Allowed drops form an undirected graph of pieces; the answer is built slot by
 * slot, exchanging the piece that lies there with the wanted one along a path in that graph. The
 * swaps go through a real GamePinTu object, so the win is reported by the game's rules and not
 * assumed from the layout.
 */
#include "minigames/PintuSolver.h"

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/BagItemVo.h"
#include "framework/MTAnswervo.h"
#include "minigames/GamePinTu.h"
#include "minigames/GamePinTuSolver.h"
#include "minigames/GamePlayInput.h"
#include "minigames/PintuItem.h"
#include "minigames/PintuManager.h"

namespace Qiro {
namespace {

using Graph = std::vector<std::vector<bool>>;

// The result is symmetric, since a drop either way swaps the same two pieces. Targets are matched
// by name, so a name shared by several pieces allows them all.
Graph AllowedPairs(const std::vector<PintuSolver::Piece>& pieces) {
    Graph allowed(pieces.size(), std::vector<bool>(pieces.size(), false));
    const auto names = [](const PintuSolver::Piece& piece, const std::string& name) {
        return std::find(piece.targets.begin(), piece.targets.end(), name) != piece.targets.end();
    };
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (std::size_t q = 0; q < pieces.size(); ++q) {
            if (p != q && (names(pieces[p], pieces[q].name) || names(pieces[q], pieces[p].name))) allowed[p][q] = true;
        }
    }
    return allowed;
}

// The chain of allowed pairs from `from` to `to`, both included; empty when there is none.
std::vector<int> Chain(const Graph& allowed, int from, int to) {
    // Also serves as the visited mark: -1 means not reached. The start is its own predecessor,
    // which keeps it from being queued again.
    std::vector<int> previous(allowed.size(), -1);
    std::deque<int> queue{from};
    previous[static_cast<std::size_t>(from)] = from;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == to) break;
        for (std::size_t next = 0; next < allowed.size(); ++next) {
            if (!allowed[static_cast<std::size_t>(at)][next] || previous[next] >= 0) continue;
            previous[next] = at;
            queue.push_back(static_cast<int>(next));
        }
    }
    if (previous[static_cast<std::size_t>(to)] < 0) return {};
    // Predecessors lead backwards, so the path is collected from the end and reversed: {2, 1, 0}
    // is returned as {0, 1, 2}.
    std::vector<int> chain{to};
    while (chain.back() != from) chain.push_back(previous[static_cast<std::size_t>(chain.back())]);
    return {chain.rbegin(), chain.rend()};
}

// Plays drags on the rule object and writes each down as a step. The win callback captures this
// and m_Pieces is a reference, so a Player must stay where it was built and must not outlive the
// pieces.
class Player {
public:
    Player(const std::vector<PintuSolver::Piece>& pieces, const std::vector<int>& start, const std::vector<int>& answer, bool checkATime)
        : m_Pieces(pieces) {
        MTAnswervo row;
        row.InitIntArray = start;
        row.AnswerIntArray = answer;
        row.IsCheckATime = checkATime;
        m_Rules = std::make_unique<GamePinTu>(row);
        m_Rules->winCallBack = [this] { won = true; };
    }
    // Drags piece p onto piece q.
    void Swap(int p, int q) {
        const std::vector<int>& layout = m_Rules->mTempArray;
        // The rules take slots while the solver thinks in pieces, so each piece is looked up in
        // the current layout, which changes with every swap.
        const auto slotOf = [&layout](int piece) { return static_cast<int>(std::find(layout.begin(), layout.end(), piece) - layout.begin()); };
        m_Rules->UpdateItem(SwapInput{slotOf(p), slotOf(q)}.ToArgs());
        steps.push_back(engine::Str("drag ", m_Pieces[static_cast<std::size_t>(p)].name, " onto ", m_Pieces[static_cast<std::size_t>(q)].name));
    }
    const std::vector<int>& Layout() const { return m_Rules->mTempArray; }
    void Judge() {
        m_Rules->JudgeFunc();
        steps.emplace_back("judge (content calls JudgeFunc)");
    }

    bool won = false;
    std::vector<std::string> steps;

private:
    const std::vector<PintuSolver::Piece>& m_Pieces;
    std::unique_ptr<GamePinTu> m_Rules;
};

}  // namespace

PuzzleVerdict PintuSolver::Solve(const std::vector<Piece>& pieces, const std::vector<int>& start, const std::vector<int>& answer,
                                 bool checkATime) {
    if (start.size() != pieces.size()) return PuzzleVerdict::Unsolvable(engine::Str("the layout has ", start.size(), " slots for ", pieces.size(), " pieces"));
    PuzzleVerdict permutation = GamePinTuSolver::Solve(start, answer, checkATime);
    // The pieces of the answer must match those of the start before the loop below uses them as
    // indices.
    if (!permutation.solvable) return permutation;
    const Graph allowed = AllowedPairs(pieces);
    Player player(pieces, start, answer, checkATime);
    // Once a slot is right it stays right: the wanted piece and the one in its place both lie in
    // this slot or a later one, and each exchange moves only those two in the end.
    for (std::size_t slot = 0; slot < answer.size() && !player.won; ++slot) {
        const int wanted = answer[slot];
        const int there = player.Layout()[slot];
        if (wanted == there) continue;
        const std::vector<int> chain = Chain(allowed, wanted, there);
        if (chain.empty()) {
            return PuzzleVerdict::Unsolvable(engine::Str("no drops lead from ", pieces[static_cast<std::size_t>(wanted)].name, " to ",
                                                         pieces[static_cast<std::size_t>(there)].name,
                                                         " (UseTarget), so they cannot trade slot ", slot));
        }
        // Swapping along the chain and back exchanges its two ends and leaves the rest.
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) player.Swap(chain[k], chain[k + 1]);
        // For the chain A, B, C, the layout A B C becomes B A C, then C A B, and this way back
        // gives C B A. The chain has at least two pieces because wanted and there differ, so
        // size() - 2 cannot underflow; with exactly two, nothing is left to undo.
        for (std::size_t k = chain.size() - 2; k-- > 0;) player.Swap(chain[k], chain[k + 1]);
    }
    // Without checkATime, the solver asks for the judgement itself once the answer is laid out.
    if (!player.won && !checkATime) player.Judge();
    if (!player.won) {
        // Laid out solved from the start: judged only after a move, so a swap and back.
        for (std::size_t p = 0; p < pieces.size() && !player.won; ++p) {
            const auto q = std::find(allowed[p].begin(), allowed[p].end(), true);
            // A piece with no allowed partner cannot be used for the swap and back.
            if (q == allowed[p].end()) continue;
            player.Swap(static_cast<int>(p), static_cast<int>(q - allowed[p].begin()));
            player.Swap(static_cast<int>(p), static_cast<int>(q - allowed[p].begin()));
        }
    }
    if (!player.won) return PuzzleVerdict::Unsolvable("the pieces reach the answer but no swap has them judged");
    return PuzzleVerdict::Solvable(std::move(player.steps));
}

PuzzleVerdict PintuSolver::Solve(const PintuManager& manager) {
    const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(manager.mtIndex);
    if (!row) return PuzzleVerdict::Unsolvable(engine::Str("no row ", manager.mtIndex, " in Configs/MTAnswerCfg"));
    std::vector<Piece> pieces;
    for (const PintuItem* item : manager.Pieces()) {
        Piece piece{item->GetGameObject().GetName(), {}};
        // A piece without a row gets no targets, but it can still trade places if another piece
        // names it.
        if (const BagItemVo* itemRow = BagItemVoCfgMgr::SP().GetConfig(item->ItemID)) piece.targets = itemRow->UseTarget;
        pieces.push_back(std::move(piece));
    }
    std::string problem;
    // The problem text is dropped: the layout judged is the repaired one, just as the room would
    // show it.
    return Solve(pieces, manager.StartLayout(problem), row->AnswerIntArray, row->IsCheckATime);
}

}  // namespace Qiro
