#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace engine {

// Plays a state of the target's animator, enabling the animator first when it is
// disabled: on `layer` (none: the first layer that has the state) from `normalizedTime`
// (none: go on if the state already plays, else start it). Finishes at once.
class PlayAnimatorState final : public FsmStateAction {
public:
    FsmOwnerDefault gameObject;
    FsmString stateName;
    FsmInt layer;
    FsmFloat normalizedTime;

    void OnEnter() override;
};

// Registers the actions above ("PlayAnimatorState").
void RegisterAnimatorActions();

}  // namespace engine
