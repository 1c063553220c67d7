/*
 * Schedules the target's destruction, raising a negative delay to 0: -2 becomes 0, 1.5 stays.
 */
#include "actions/LMDestroySelf.h"

#include "engine/core/GameObject.h"

namespace Lumo {

void LMDestroySelf::OnEnter() {
    if (engine::GameObject* target = ResolveTarget(gameObject)) {
        const float seconds = delay.GetValue();
        engine::Object::Destroy(target, seconds > 0 ? seconds : 0.0f);
    }
    Finish();
}

}  // namespace Lumo
