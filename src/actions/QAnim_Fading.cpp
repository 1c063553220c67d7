/*
 * Puts the sprite at its starting alpha at once, then keeps a reference to a fade pinned to that
 * same start.
 */
#include "actions/QAnim_Fading.h"

#include "engine/tween/Tweens.h"

namespace Qiro {

QAnim_Fading::QAnim_Fading(engine::SpriteRenderer& sprite, float from, float to, float seconds) : mSP(&sprite) {
    sprite.SetColor(sprite.GetColor().WithAlpha(from));
    engine::Tweener<float>& tween = engine::Tweens::Fade(sprite, to, seconds);
    tween.SetFrom(from);
    mTweener = engine::Ref<engine::Tween>(&tween);
}

}  // namespace Qiro
