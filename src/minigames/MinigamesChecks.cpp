#include "minigames/MinigamesChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/SerialContext.h"
#include "framework/MTAnswervo.h"
#include "minigames/CutObjAnimCom.h"
#include "minigames/ExternalBtn.h"
#include "minigames/PasswordBtn.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordHuakuai.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {
namespace {

std::vector<std::string> NeedsLockParent(const engine::Component& button) {
    const engine::GameObject* parent = button.GetGameObject().GetParentObject();
    if (parent && parent->GetComponent<PasswordCtrlBase>()) return {};
    return {"no PasswordCtrl on its parent object: its presses go nowhere"};
}

}  // namespace

void MinigamesChecks::Puzzle(QGamePlayContext& controller, engine::ReadContext& ctx) {
    ctx.QueueCheck([&controller]() -> std::vector<std::string> {
        if (controller.playType == PlayType::GameMms) return {};
        const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(controller.mtIndex);
        if (!row) return {engine::Str("no row ", controller.mtIndex, " in Configs/MTAnswerCfg: the puzzle takes no input")};
        if (controller.playType == PlayType::GameOrderCount) return {};
        std::vector<std::string> problems;
        std::vector<QGamePlayCell*> cells;
        controller.GetGameObject().GetComponentsInChildren(cells, true);
        for (const QGamePlayCell* cell : cells) {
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
        const bool arrow = button.inputType == ExternalBtn::InputType::Add || button.inputType == ExternalBtn::InputType::Sub;
        if (!arrow) return NeedsLockParent(button);
        const engine::GameObject* parent = button.GetGameObject().GetParentObject();
        if (parent && parent->GetComponent<PasswordBtn>()) return {};
        return {"no PasswordBtn on its parent object: the arrow steps no wheel"};
    });
}

void MinigamesChecks::Slider(PasswordHuakuai& slider, engine::ReadContext& ctx) {
    if (slider.HKpoint.empty()) ctx.Error("HKpoint is empty: the slider has no stops");
    ctx.QueueCheck([&slider]() -> std::vector<std::string> {
        std::vector<std::string> problems = NeedsLockParent(slider);
        if (!slider.btn) problems.emplace_back("no btn: nothing moves the slider");
        return problems;
    });
}

}  // namespace Qiro
