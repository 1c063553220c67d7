/*
 * Holds the freeze and the animator lookup as static functions, so that LMAnimatorStopStart can
 * use both without an instance.
 */
#include "actions/LMAnimatorStop.h"

#include "actions/ActionSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Lumo {

void LMAnimatorStop::Freeze(engine::Animator& animator, std::string_view state, int layer, float normalizedTime) {
    animator.Play(state, layer, normalizedTime);
    // A step of 0 seconds applies the pose without moving time on. It must stand between Play and
    // the disabling, or the pose would not be applied.
    animator.Update(0.0f);
    animator.SetEnabled(false);
}

engine::Animator* LMAnimatorStop::FindAnimator(const engine::FsmStateAction& action, const engine::FsmOwnerDefault& target) {
    engine::GameObject* object = action.ResolveTarget(target);
    if (!object) return nullptr;
    auto* animator = object->GetComponent<engine::Animator>();
    if (!animator) WarnAction(action, engine::Str("'", object->GetName(), "' has no Animator to stop"));
    return animator;
}

void LMAnimatorStop::OnEnter() {
    if (engine::Animator* animator = FindAnimator(*this, gameObject)) {
        // No time given means 0, not kContinue as in LMAnimatorPlay.
        Freeze(*animator, stateName.GetValue(), layer.IsNone() ? -1 : layer.GetValue(),
               normalizedTime.IsNone() ? 0.0f : normalizedTime.GetValue());
    }
    Finish();
}

}  // namespace Lumo
