#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Destroys the target (the machine's own object by default): at the end of this frame
// when `delay` is 0 or less, else after `delay` seconds of game time, whether or not the
// state is still active then. Finishes at once.
class LMDestroySelf final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmFloat delay = 0.0f;

    void OnEnter() override;
};

}  // namespace Lumo
