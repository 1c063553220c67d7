/*
 * Reports content that would leave a puzzle, lock or mechanism unanswering. Tests of plain values
 * on the component itself go to ctx.Error at once. Tests that look at parents, children,
 * references or config tables are queued as lambdas, which return a list of problems that is empty
 * when nothing is wrong. The lambdas capture the component by reference, so it must still exist
 * when the queue runs.
 */
#include "minigames/MinigamesChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/SerialContext.h"
#include "framework/BagItemVo.h"
#include "framework/MTAnswervo.h"
#include "minigames/CutObjAnimCom.h"
#include "minigames/ExternalBtn.h"
#include "minigames/Level7_MoveByMouse.h"
#include "minigames/PasswordBtn.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordHuakuai.h"
#include "minigames/PintuItem.h"
#include "minigames/PintuManager.h"
#include "minigames/QHanoiManager.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {
namespace {

// Looks exactly one level up: a lock on a grandparent does not count. The test is for
// PasswordCtrlBase, not for PasswordCtrl itself.
std::vector<std::string> NeedsLockParent(const engine::Component& button) {
    const engine::GameObject* parent = button.GetGameObject().GetParentObject();
    if (parent && parent->GetComponent<PasswordCtrlBase>()) return {};
    return {"no PasswordCtrl on its parent object: its presses go nowhere"};
}

}  // namespace

void MinigamesChecks::Puzzle(QGamePlayContext& controller, engine::ReadContext& ctx) {
    ctx.QueueCheck([&controller]() -> std::vector<std::string> {
        // The play type decides how much is asked for: GameMms needs no row, GameOrderCount needs
        // the row but not matching cells, and the others need both.
        if (controller.playType == PlayType::GameMms) return {};
        const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(controller.mtIndex);
        if (!row) return {engine::Str("no row ", controller.mtIndex, " in Configs/MTAnswerCfg: the puzzle takes no input")};
        if (controller.playType == PlayType::GameOrderCount) return {};
        std::vector<std::string> problems;
        std::vector<QGamePlayCell*> cells;
        controller.GetGameObject().GetComponentsInChildren(cells, true);
        for (const QGamePlayCell* cell : cells) {
            // With four starting values, indexes 0 to 3 pass while 4 and -1 are reported. The sign
            // is tested before the cast to an unsigned type.
            if (cell->index >= 0 && static_cast<std::size_t>(cell->index) < row->InitIntArray.size()) continue;
            problems.push_back(engine::Str("cell '", cell->GetGameObject().GetName(), "' has index ", cell->index, "; row ", row->ID, " has ",
                                           row->InitIntArray.size(), " starting values"));
        }
        return problems;
    });
}

void MinigamesChecks::Reel(CutObjAnimCom& reel, engine::ReadContext& ctx) {
    ctx.QueueCheck([&reel]() -> std::vector<std::string> {
        const std::size_t children = reel.GetGameObject().GetChildren().size();
        // Two children are the least that work: one face and the frame.
        if (children >= 2) return {};
        return {engine::Str("a reel needs its faces and, last, a frame as children; it has ", children)};
    });
}

void MinigamesChecks::Lock(PasswordCtrl& lock, engine::ReadContext& ctx) {
    if (lock.rightPassword.empty()) ctx.Error("rightPassword is empty: the lock never opens");
}

void MinigamesChecks::LockButton(PasswordBtnBase& button, engine::ReadContext& ctx) {
    ctx.QueueCheck([&button] { return NeedsLockParent(button); });
}

void MinigamesChecks::ExtraButton(ExternalBtn& button, engine::ReadContext& ctx) {
    ctx.QueueCheck([&button]() -> std::vector<std::string> {
        // Add and Sub arrows sit under a wheel, so their parent must have a PasswordBtn; the other
        // kinds sit under the lock itself.
        const bool arrow = button.inputType == ExternalBtn::InputType::Add || button.inputType == ExternalBtn::InputType::Sub;
        if (!arrow) return NeedsLockParent(button);
        const engine::GameObject* parent = button.GetGameObject().GetParentObject();
        if (parent && parent->GetComponent<PasswordBtn>()) return {};
        return {"no PasswordBtn on its parent object: the arrow steps no wheel"};
    });
}

void MinigamesChecks::Slider(PasswordHuakuai& slider, engine::ReadContext& ctx) {
    if (slider.HKpoint.empty()) ctx.Error("HKpoint is empty: the slider has no stops");
    // Queued apart from the HKpoint test above, so a slider with several things wrong has each of
    // them reported.
    ctx.QueueCheck([&slider]() -> std::vector<std::string> {
        std::vector<std::string> problems = NeedsLockParent(slider);
        if (!slider.btn) problems.emplace_back("no btn: nothing moves the slider");
        return problems;
    });
}

void MinigamesChecks::Hanoi(QHanoiManager& manager, engine::ReadContext& ctx) {
    if (manager.itemArray.empty()) ctx.Error("itemArray is empty: there are no discs to move");
    // With three pillars 0, 1 and 2 pass; -1 and 3 are reported.
    if (manager.initColumnIndex < 0 || manager.initColumnIndex >= manager.mColumnCount) {
        ctx.Error(engine::Str("initColumnIndex ", manager.initColumnIndex, " is not a pillar (0 to 2): the discs start on pillar 0"));
    }
    if (manager.pillarRootPos.size() != static_cast<std::size_t>(manager.mColumnCount)) {
        ctx.Error(engine::Str("pillarRootPos has ", manager.pillarRootPos.size(), " pillars, not 3", 
                              manager.pillarRootPos.size() < 3 ? ": the tower is not set up" : ": the ones after the third are not used"));
    }
}

void MinigamesChecks::Jigsaw(PintuManager& manager, engine::ReadContext& ctx) {
    ctx.QueueCheck([&manager]() -> std::vector<std::string> {
        std::vector<std::string> problems;
        const QGamePlayContext* controller = manager.GetGameObject().GetComponentInParent<QGamePlayContext>(true);
        // All three must agree. Only the controller that GetComponentInParent returns is tested,
        // so one further up with the right mtIndex does not help.
        if (!controller || controller->playType != PlayType::GamePinTu || controller->mtIndex != manager.mtIndex) {
            problems.push_back(engine::Str("no QGamePlayContext of GamePinTu with mtIndex ", manager.mtIndex,
                                           " on it or above: swaps are not stored or judged"));
        }
        const std::size_t pieces = manager.Pieces().size();
        // A custom layout replaces the grid: with entries in mCustomPosArray their count is the
        // number of slots, otherwise 3 lines of 4 columns give 12. A negative product becomes 0
        // before the cast, which would otherwise wrap it to a huge count.
        const std::size_t slots = manager.mCustomPosArray.empty() ? static_cast<std::size_t>(std::max(manager.lineNum * manager.colNum, 0))
                                                                  : manager.mCustomPosArray.size();
        if (pieces != slots) problems.push_back(engine::Str(slots, " slots for ", pieces, " pieces (PintuItem children)"));
        const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(manager.mtIndex);
        std::string problem;
        // Called for the text it leaves in problem; the layout it returns is not used. Without a
        // row, problem stays empty and this test reports nothing.
        if (row) PintuManager::Repaired(row->InitPosArray, static_cast<int>(pieces), problem);
        if (!problem.empty()) problems.push_back(engine::Str("InitPosArray of row ", row->ID, " does not fit: ", problem));
        return problems;
    });
}

void MinigamesChecks::JigsawPiece(PintuItem& piece, engine::ReadContext& ctx) {
    ctx.QueueCheck([&piece]() -> std::vector<std::string> {
        if (BagItemVoCfgMgr::SP().GetConfig(piece.ItemID)) return {};
        return {engine::Str("no row ", piece.ItemID, " in Configs/BagItemCfg: the piece cannot be dragged")};
    });
}

void MinigamesChecks::Rail(Level7_MoveByMouse& slider, engine::ReadContext& ctx) {
    // UpdatePos applies maxX last: with minX 5 and maxX 2, an x of 3 is raised to 5 and then cut
    // to 2. Equal limits pass and pin the slider to one x.
    if (slider.minX > slider.maxX) ctx.Error(engine::Str("minX ", slider.minX, " is above maxX ", slider.maxX, ": the slider is held at maxX"));
}

}  // namespace Qiro
