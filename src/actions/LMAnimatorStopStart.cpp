/*
 * Reuses the lookup and freeze of LMAnimatorStop with time 0; a missing animator is warned about
 * in FindAnimator.
 */
#include "actions/LMAnimatorStopStart.h"

#include "actions/LMAnimatorStop.h"
#include "engine/anim/Animator.h"

namespace Lumo {

void LMAnimatorStopStart::OnEnter() {
    if (engine::Animator* animator = LMAnimatorStop::FindAnimator(*this, gameObject)) {
        LMAnimatorStop::Freeze(*animator, stateName.GetValue(), layer.IsNone() ? -1 : layer.GetValue(), 0.0f);
    }
    Finish();
}

}  // namespace Lumo
