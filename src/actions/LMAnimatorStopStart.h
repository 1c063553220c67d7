#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Freezes the target's animator on the first frame of `stateName` (see LMAnimatorStop,
// with the time fixed at 0). Finishes at once.
class LMAnimatorStopStart final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmString stateName;
    engine::FsmInt layer;

    void OnEnter() override;
};

}  // namespace Lumo
