/*
 * Skips an animation to its end in one update on state entry, and finishes on every path, with or
 * without an animator or clip.
 */
#include "actions/QAnimatorEnd.h"

#include "actions/ActionSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Qiro {

void QAnimatorEnd::OnEnter() {
    if (auto* animator = GetOwner().GetComponent<engine::Animator>()) {
        const std::vector<engine::AnimationClip*> clips = animator->GetClips();
        if (clips.empty() || !clips.front()) {
            Lumo::WarnAction(*this, "its Animator's controller has no clip to jump to the end of");
        } else {
            engine::AnimationClip& clip = *clips.front();
            // Must precede the update, whose single step spans the whole clip.
            clip.ClearEvents();
            animator->Update(clip.GetLength());
            animator->SetEnabled(false);
        }
    }
    Finish();
}

}  // namespace Qiro
