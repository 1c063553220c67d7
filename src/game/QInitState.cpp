/*
 * Connects a state machine to its saved state. On initialisation it works out the object's path
 * and depth, looks up the record and either applies it or queues it. The state-changed callback
 * later writes records under the same path, list and scene index that the lookup used.
 */
#include "game/QInitState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmState.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QPMSaveDataManager.h"
#include "game/QPmStateManager.h"

namespace Qiro {

void QInitState::OnInit() {
    engine::Fsm& fsm = GetFsm();
    fsm.SetRestartOnEnable(false);
    fsm.SetStateChangedCallback([this](engine::FsmState& state) { OnStateChanged(state); });
    // The path and depth come first: InitFSM looks up by the one and queues with the other.
    InitObjPath();
    InitWaitTime();
    InitFSM();
}

// At most three names are kept, so "House/Room/Cabinet/Door" becomes "Room/Cabinet/Door". Objects
// of one scene that share those three names share one record.
void QInitState::InitObjPath() {
    mPathStr.clear();
    const engine::GameObject* object = GetFsm().GetOwner();
    if (!object) return;
    mPathStr = object->GetName();
    const engine::GameObject* parent = object->GetParentObject();
    if (!parent) return;
    mPathStr = parent->GetName() + "/" + mPathStr;
    if (const engine::GameObject* grandparent = parent->GetParentObject()) mPathStr = grandparent->GetName() + "/" + mPathStr;
}

// Counts depth, not time: an object with two ancestors gets 3, one with no parent gets 1.
void QInitState::InitWaitTime() {
    mWaitTime = 1;
    const engine::GameObject* object = GetFsm().GetOwner();
    for (const engine::GameObject* up = object ? object->GetParentObject() : nullptr; up; up = up->GetParentObject()) ++mWaitTime;
}

void QInitState::InitFSM() {
    engine::GameObject* object = GetFsm().GetOwner();
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    if (!object) return;
    if (!root) {
        engine::Log::Warning(engine::Str("QInitState on '", object->GetName(),
                                         "': there is no game root; the machine's state is neither restored nor recorded"));
        return;
    }
    const engine::Scene& scene = object->GetScene();
    m_SceneIndex = scene.GetBuildIndex();
    mIsFeature = object->CompareTag(QConst::O_FeatureTag);
    QPMSaveDataManager& saves = root->GetQPMSaveManager();
    mStateStr = mIsFeature ? saves.GetFeatureState(mPathStr) : saves.GetSaveState(mPathStr, m_SceneIndex);
    if (mStateStr.empty()) {
        mIsSkipState = false;
        return;
    }
    mIsSkipState = mStateStr != GetFsm().GetStartStateName();
    if (!mIsSkipState) return;
    QPmStateManager& states = root->GetQPmStateManager();
    // UpdateFSMState applies the queue when the scene has loaded, so a machine that wakes later
    // must be restored here; a queued entry would wait for a pass that has already run.
    if (mIsFeature || states.IsRestored(scene)) {
        QPmStateManager::Restore(GetFsmComponent(), mStateStr);
    } else {
        states.AddFSMState(mWaitTime, GetFsmComponent(), mStateStr);
    }
}

void QInitState::OnStateChanged(const engine::FsmState& state) {
    // Returning to the start state leaves an earlier record as it was.
    if (state.GetName() == GetFsm().GetStartStateName()) return;
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    if (!root || mPathStr.empty()) return;
    QPMSaveDataManager& saves = root->GetQPMSaveManager();
    if (mIsFeature) {
        saves.UpdateFeatureObjState(mPathStr, state.GetName());
    } else {
        saves.UpdateObjState(mPathStr, state.GetName(), m_SceneIndex);
    }
}

}  // namespace Qiro
