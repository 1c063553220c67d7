#pragma once
#include <string>

#include "engine/fsm/FsmStateAction.h"

namespace engine {
class FsmState;
}

namespace Qiro {

// Makes its machine persistent (one per machine, in any state): when the machine
// initialises, the action turns off its restart on re-enable, becomes its state-changed
// callback, and looks up the state recorded for its object; a scene object's machine is
// queued to be put into that state once the scene has loaded, a close-up object's
// (tagged "FeatureTag") is put there at once. From then on every change of state other
// than into the start state is recorded in memory. Entering its state only finishes it.
//
// Records are found by the object's path (its own name with at most its parent's and
// grandparent's before it) in the scene the object belongs to.
class QInitState : public engine::FsmStateAction {
public:
    void OnInit() override;
    void OnEnter() override { Finish(); }

    void InitObjPath();
    void InitWaitTime();
    void InitFSM();
    void OnStateChanged(const engine::FsmState& state);

    bool mIsSkipState = false;
    std::string mPathStr;
    std::string mStateStr;
    int mWaitTime = 1;
    bool mIsFeature = false;
    // The build index of the scene the object belongs to.
    int m_SceneIndex = -1;
};

}  // namespace Qiro
