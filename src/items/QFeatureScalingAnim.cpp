/*
 * Zooms a picture in while its backdrop fades in, or both the other way round. Each direction has
 * its own sequence, made by Build on the first play and restarted after that. The backdrop's
 * object is switched on before a forward play and off once a backward play has ended.
 */
#include "items/QFeatureScalingAnim.h"

#include "actions/QAnim_Fading.h"
#include "actions/QAnim_Scaling.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Qiro {

QFeatureScalingAnim::QFeatureScalingAnim(engine::SpriteRenderer& mask, engine::Transform& txRoot, std::function<void()> forwardFunc,
                                         std::function<void()> backwardsFunc)
    : mMaskRender(&mask), mTXRoot(&txRoot), mForwardFunc(std::move(forwardFunc)), mBackwardsFunc(std::move(backwardsFunc)) {}

// The sequences' callbacks capture `this`, so both must be killed before the object goes.
QFeatureScalingAnim::~QFeatureScalingAnim() {
    if (engine::Tween* forward = mForwordSequence.Get()) forward->Kill();
    if (engine::Tween* backward = mBackwardsSequence.Get()) backward->Kill();
}

engine::Sequence* QFeatureScalingAnim::Build(float scaleFrom, float scaleTo, float alphaFrom, float alphaTo, std::function<void()> done) {
    engine::SpriteRenderer* mask = mMaskRender.Get();
    engine::Transform* picture = mTXRoot.Get();
    // With either object gone there is no sequence: the stored reference stays empty, the end
    // callback does not run, and the next play tries to build again.
    if (!mask || !picture) return nullptr;
    const QAnim_Scaling scaling(*picture, engine::Vector3(scaleFrom), engine::Vector3(scaleTo), kSeconds);
    const QAnim_Fading fading(*mask, alphaFrom, alphaTo, kSeconds);
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    // Join runs the fade alongside the scaling, so the whole takes kSeconds rather than twice
    // that, and `done` follows when both have ended.
    sequence.Append(*scaling.GetTweener()).Join(*fading.GetTweener()).AppendCallback(std::move(done));
    // Without this a finished sequence would be killed, and there would be nothing left to restart
    // on the next play.
    sequence.SetAutoKill(false).SetTarget(&picture->GetGameObject());
    return &sequence;
}

void QFeatureScalingAnim::PlayForward() {
    engine::SpriteRenderer* mask = mMaskRender.Get();
    if (!mask) return;
    // Needed on each forward play, not just the first, because a finished backward play leaves the
    // backdrop's object inactive.
    mask->GetGameObject().SetActive(true);
    if (mForwordSequence) {
        mForwordSequence.Get()->Restart(false);
        return;
    }
    // The scale goes from 0 to 1 and the backdrop's alpha from 0 to kMaskAlpha; PlayBackwards
    // passes the same pairs swapped.
    mForwordSequence = engine::Ref<engine::Tween>(Build(0, 1, 0, kMaskAlpha, [this] {
        if (mForwardFunc) mForwardFunc();
    }));
}

void QFeatureScalingAnim::PlayBackwards() {
    if (mBackwardsSequence) {
        mBackwardsSequence.Get()->Restart(false);
        return;
    }
    mBackwardsSequence = engine::Ref<engine::Tween>(Build(1, 0, kMaskAlpha, 0, [this] {
        // The callback is empty when the owner only waits for the forward direction. The backdrop
        // is hidden after it either way.
        if (mBackwardsFunc) mBackwardsFunc();
        if (engine::SpriteRenderer* mask = mMaskRender.Get()) mask->GetGameObject().SetActive(false);
    }));
}

}  // namespace Qiro
