/*
 * The scale is applied at construction, so the transform already shows `from` while the tween
 * waits in the caller's sequence.
 */
#include "actions/QAnim_Scaling.h"

#include "engine/tween/Tweens.h"

namespace Qiro {

QAnim_Scaling::QAnim_Scaling(engine::Transform& transform, engine::Vector3 from, engine::Vector3 to, float seconds)
    : mTrans(&transform) {
    transform.SetLocalScale(from);
    engine::Tweener<engine::Vector3>& tween = engine::Tweens::Scale(transform, to, seconds);
    tween.SetFrom(from);
    mTweener = engine::Ref<engine::Tween>(&tween);
}

}  // namespace Qiro
