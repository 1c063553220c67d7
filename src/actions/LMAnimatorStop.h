#pragma once
#include <string_view>

#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Animator;
}

namespace Lumo {

// Freezes the target's animator on a pose of `stateName`: plays it on `layer` (none: the
// first layer that has it) from `normalizedTime` (none: 0), applies that pose at once and
// disables the animator, so that the object keeps the pose. Finishes at once.
class LMAnimatorStop final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmString stateName;
    engine::FsmInt layer;
    engine::FsmFloat normalizedTime;

    void OnEnter() override;

    // The freeze itself, shared with LMAnimatorStopStart. No clip events fire.
    static void Freeze(engine::Animator& animator, std::string_view state, int layer, float normalizedTime);
    // The target's animator, or nullptr after a warning (no target: nullptr, no warning).
    static engine::Animator* FindAnimator(const engine::FsmStateAction& action, const engine::FsmOwnerDefault& target);
};

}  // namespace Lumo
