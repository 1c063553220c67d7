/*
 * Judges whether a puzzle in a loaded scene can be solved, without playing it. Solve looks up the
 * controller's table row, describes the cells below it and hands over what the solver chosen by
 * playType needs. Only the order-count kind needs inputs: these come from FedValues, which scans
 * state machines and animation clips, from the caller's extra values and from the cells that take
 * clicks.
 */
#include "minigames/RulePuzzleSolver.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmSendMessage.h"
#include "engine/fsm/FsmState.h"
#include "framework/MTAnswervo.h"
#include "minigames/GameAngeSolver.h"
#include "minigames/GameOrderCountSolver.h"
#include "minigames/GamePinTuSolver.h"
#include "minigames/GamePlayInput.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {
namespace {

bool FeedsPuzzle(std::string_view message) { return message == "UpdateItem" || message == "UpdateItemFunc"; }

// Only int arguments count as inputs; a message carrying another type adds nothing.
void AddValue(const engine::MessageValue& value, std::vector<int>& values) {
    if (const int* number = std::get_if<int>(&value)) values.push_back(*number);
}

}  // namespace

// Machines come first, then clips, and a value sent from two places is listed twice. Nothing is
// run: a send action counts even if its state would never be reached.
std::vector<int> RulePuzzleSolver::FedValues(const QGamePlayContext& controller) {
    std::vector<int> values;
    std::vector<engine::FsmComponent*> machines;
    controller.GetGameObject().GetComponentsInChildren(machines, true);
    for (const engine::FsmComponent* machine : machines) {
        for (const auto& state : machine->GetFsm().GetStates()) {
            for (const auto& action : state->GetActions()) {
                // Actions of other kinds give a null pointer here and are skipped.
                const auto* send = dynamic_cast<const engine::FsmSendMessage*>(action.get());
                if (send && FeedsPuzzle(send->method.GetValue())) AddValue(send->argument.ToMessage(), values);
            }
        }
    }
    std::vector<engine::Animator*> animators;
    controller.GetGameObject().GetComponentsInChildren(animators, true);
    for (const engine::Animator* animator : animators) {
        for (const engine::AnimationClip* clip : animator->GetClips()) {
            for (const engine::AnimationEvent& event : clip->GetEvents()) {
                if (FeedsPuzzle(event.functionName)) AddValue(event.parameter, values);
            }
        }
    }
    return values;
}

PuzzleVerdict RulePuzzleSolver::Solve(const QGamePlayContext& controller, const std::vector<int>& moreValues) {
    const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(controller.mtIndex);
    // Checked before playType, so a GameMms controller without a row is reported as a missing row,
    // not as a kind without rules.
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
            std::vector<int> inputs = FedValues(controller);
            // With fed values 1 and 2, one extra value 3 and two cells that take clicks, the
            // solver receives 1, 2, 3 and then kStep twice.
            inputs.insert(inputs.end(), moreValues.begin(), moreValues.end());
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
