/*
 * Looks up the animator once on entering and keeps a reference to it, which the repeated plays in
 * OnUpdate use until it no longer resolves.
 */
#include "actions/LMAnimatorPlay.h"

#include "actions/ActionSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Lumo {

void LMAnimatorPlay::Play(engine::Animator& animator) const {
    if (!animator.IsEnabled()) animator.SetEnabled(true);
    // A layer of -1 stands for none given: with no layer and a time of 0.5 the call is Play(state,
    // -1, 0.5).
    animator.Play(stateName.GetValue(), layer.IsNone() ? -1 : layer.GetValue(),
                  normalizedTime.IsNone() ? engine::Animator::kContinue : normalizedTime.GetValue());
}

void LMAnimatorPlay::OnEnter() {
    // Clears the animator of an earlier entry before the early returns below.
    m_Animator.Reset();
    engine::GameObject* target = ResolveTarget(gameObject);
    if (!target) {
        Finish();
        return;
    }
    auto* animator = target->GetComponent<engine::Animator>();
    if (!animator) {
        WarnAction(*this, engine::Str("'", target->GetName(), "' has no Animator to play '", stateName.GetValue(), "' on"));
        Finish();
        return;
    }
    m_Animator = engine::Ref<engine::Animator>(animator);
    Play(*animator);
    if (!everyFrame) Finish();
}

void LMAnimatorPlay::OnUpdate() {
    if (engine::Animator* animator = m_Animator.Get()) {
        Play(*animator);
    } else {
        Finish();
    }
}

}  // namespace Lumo
