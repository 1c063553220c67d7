/*
 * Lets a state machine start an animator state: the action resolves its target on entry, calls
 * Play and finishes at once, without waiting for the animation. It finishes even when there is no
 * target or no Animator on it.
 */
#include "engine/anim/AnimatorActions.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void PlayAnimatorState::OnEnter() {
    if (GameObject* target = ResolveTarget(gameObject)) {
        if (auto* animator = target->GetComponent<Animator>()) {
            // A disabled animator does not advance, so the chosen state would not show.
            if (!animator->IsEnabled()) animator->SetEnabled(true);
            // Unset inputs map to Play's own defaults: the first layer that has the state, and no
            // restart if it is already playing.
            animator->Play(stateName.GetValue(), layer.IsNone() ? -1 : layer.GetValue(),
                           normalizedTime.IsNone() ? Animator::kContinue : normalizedTime.GetValue());
        }
    }
    Finish();
}

void RegisterAnimatorActions() {
    TypeRegistry::Get()
        .Plain<PlayAnimatorState>("PlayAnimatorState")
        .Field("gameObject", &PlayAnimatorState::gameObject)
        .Field("stateName", &PlayAnimatorState::stateName)
        .Field("layer", &PlayAnimatorState::layer)
        .Field("normalizedTime", &PlayAnimatorState::normalizedTime);
}

}  // namespace engine
