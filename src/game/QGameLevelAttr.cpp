/*
 * Gives the level attribute actions their shared entry step: fetch the record from the game root,
 * run the derived class's set or test, then finish. Without a root the step is skipped with a
 * warning.
 */
#include "game/QGameLevelAttr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmState.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"

namespace Qiro {
namespace {

// The progress record's level attributes; nullptr, with a diagnostic naming the action,
// when the game root is not there.
GameLevelAttrData* LevelData(const engine::FsmStateAction& action) {
    if (QCatPuzzleGame* root = QCatPuzzleGame::Instance()) return &root->GetGameLevelData();
    engine::Log::Warning(engine::Str("level attribute in state '", action.GetState().GetName(), "' of state machine '",
                                     action.GetFsm().GetName(), "' on '", action.GetOwner().GetName(),
                                     "': there is no game root, so no progress record to change"));
    return nullptr;
}

}  // namespace

void QGameLevelAttr::OnEnter() {
    if (GameLevelAttrData* data = LevelData(*this)) {
        SetFunc(*data);
        Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_SaveData);
    }
    // Finish stands outside the check so that a missing record does not leave the action
    // unfinished.
    Finish();
}

void QGameLevelAttr_Get::OnEnter() {
    GameLevelAttrData* data = LevelData(*this);
    // The test runs before Event is checked, so a counter is clamped and a save posted even when
    // no event is set.
    if (data && JudgeFunc(*data) && !Event.IsNone()) SendEvent(Event);
    Finish();
}

// With cap 3, a counter of 2 gives false and is left alone; 5 becomes 3 and gives true. A counter
// already at 3 also posts a save.
bool QGameLevelAttr_Get::ReachedCap(int& counter, int cap) {
    if (counter < cap) return false;
    counter = cap;
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_SaveData);
    return true;
}

}  // namespace Qiro
