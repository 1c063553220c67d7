#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Plays `stateName` on the target's animator, enabling the animator first when it is
// disabled: on `layer` (none: the first layer that has the state) from `normalizedTime`
// (none: go on when the state already plays, else start it). Finishes at once unless
// `everyFrame`, which plays again with the same values every frame.
// A target without an animator is a warning; no target at all just finishes.
class LMAnimatorPlay final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmString stateName;
    engine::FsmInt layer;
    engine::FsmFloat normalizedTime;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Play(engine::Animator& animator) const;

    engine::Ref<engine::Animator> m_Animator;
};

}  // namespace Lumo
