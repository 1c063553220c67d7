#include "minigames/RulePuzzleSolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/MTAnswervo.h"
#include "minigames/GameAngeSolver.h"
#include "minigames/GameOrderCountSolver.h"
#include "minigames/GamePinTuSolver.h"
#include "minigames/GamePlayInput.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {

PuzzleVerdict RulePuzzleSolver::Solve(const QGamePlayContext& controller, const std::vector<int>& fedValues) {
    const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(controller.mtIndex);
    if (!row) return PuzzleVerdict::Unsolvable(engine::Str("no row ", controller.mtIndex, " in Configs/MTAnswerCfg"));
    std::vector<QGamePlayCell*> found;
    controller.GetGameObject().GetComponentsInChildren(found, true);
    std::vector<PuzzleCellDescription> cells;
    for (const QGamePlayCell* cell : found) cells.push_back({cell->GetGameObject().GetName(), cell->index, cell->isUp, cell->isResponseClick});
    switch (controller.playType) {
        case PlayType::GameAnge:
            return GameAngeSolver::Solve(*row, cells);
        case PlayType::GamePinTu:
            return GamePinTuSolver::Solve(*row);
        case PlayType::GameOrderCount: {
            std::vector<int> inputs = fedValues;
            for (const PuzzleCellDescription& cell : cells) {
                if (cell.isResponseClick) inputs.push_back(CellInput::kStep);
            }
            return GameOrderCountSolver::Solve(*row, inputs);
        }
        case PlayType::GameMms:
            break;
    }
    return PuzzleVerdict::Unsolvable("GameMms has no rules: its inputs are ignored");
}

}  // namespace Qiro
