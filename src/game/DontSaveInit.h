#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// For machines that are not persisted but must keep their state when their object is
// disabled and enabled again: turns off the machine's restart on re-enable. Entering its
// state only finishes it.
class DontSaveInit : public engine::FsmStateAction {
public:
    void OnInit() override;
    void OnEnter() override { Finish(); }
};

}  // namespace Qiro
