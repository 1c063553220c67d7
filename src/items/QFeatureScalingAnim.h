#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace Qiro {

// The zoom of a close-up: forward, its picture (mTXRoot) grows from nothing to full size
// while its backdrop (mMaskRender) darkens to 0.7; backwards, the reverse, after which the
// backdrop's object is switched off. Each sequence is built the first time it plays and
// replayed from its start afterwards; each ends with its callback.
class QFeatureScalingAnim {
public:
    static constexpr float kSeconds = 0.4f;
    static constexpr float kMaskAlpha = 0.7f;

    QFeatureScalingAnim(engine::SpriteRenderer& mask, engine::Transform& txRoot, std::function<void()> forwardFunc,
                        std::function<void()> backwardsFunc);
    ~QFeatureScalingAnim();
    QFeatureScalingAnim(const QFeatureScalingAnim&) = delete;
    QFeatureScalingAnim& operator=(const QFeatureScalingAnim&) = delete;

    void PlayForward();
    void PlayBackwards();

private:
    engine::Sequence* Build(float scaleFrom, float scaleTo, float alphaFrom, float alphaTo, std::function<void()> done);

    engine::Ref<engine::SpriteRenderer> mMaskRender;
    engine::Ref<engine::Transform> mTXRoot;
    engine::Ref<engine::Tween> mForwordSequence;
    engine::Ref<engine::Tween> mBackwardsSequence;
    std::function<void()> mForwardFunc;
    std::function<void()> mBackwardsFunc;
};

}  // namespace Qiro
