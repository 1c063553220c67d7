/*
 * Builds tweens for common targets and hands back references to them. Each factory picks an
 * accessor that reads and writes the value, has the current TweenRunner create the tween, and
 * returns a reference while the runner keeps ownership. A runner must therefore exist before any
 * of these calls. The transform and tint factories go through Property, while Fade and Reveal
 * create their tweens directly.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"

namespace engine {

Tweener<Vector3>& Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetPosition, &Transform::SetPosition, to, duration);
}

Tweener<Vector3>& Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tweener<Vector3>& Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, to, duration);
}

// Only the end is uniform; each axis still starts from its own current scale. From (1, 2, 1) to 3,
// the halfway value is (2, 2.5, 2).
Tweener<Vector3>& Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to, to, to), duration);
}

// Each angle is interpolated as a plain number, so the turn does not take the shorter way round:
// from 350 to 10 the halfway value is 180, not 0.
Tweener<Vector3>& Tweens::Rotate(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetEulerAngles, &Transform::SetEulerAngles, to, duration);
}

Tweener<Vector3>& Tweens::LocalRotate(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

namespace {

template <class C>
Tweener<float>& FadeOf(C& target, float alpha, float duration) {
    auto& tween = TweenRunner::Get().Create<AccessorTweener<float, AlphaAccessor<C>>>(
        AlphaAccessor<C>{AccessedObject<C>(target)}, alpha, duration);
    tween.SetTarget(&target);
    return tween;
}

}  // namespace

Tweener<float>& Tweens::Fade(SpriteRenderer& renderer, float alpha, float duration) { return FadeOf(renderer, alpha, duration); }

Tweener<Color>& Tweens::Tint(SpriteRenderer& renderer, engine::Color color, float duration) {
    return Property(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color, duration);
}

Tweener<float>& Tweens::Fade(Graphic& graphic, float alpha, float duration) { return FadeOf(graphic, alpha, duration); }

Tweener<Color>& Tweens::Tint(Graphic& graphic, engine::Color color, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tweener<float>& Tweens::Reveal(Text& text, float duration) {
    Ref<Text> ref(&text);
    // The count is taken once, at this call, so text set later does not move the end value.
    const float count = static_cast<float>(text.GetCharacterCount());
    // The getter may be null because SetFrom below makes Startup skip the read. The lambda holds a
    // Ref, so a step after the widget is gone writes nothing. With the slack, a shown value of
    // 4.99995 still floors to 5.
    FunctionAccessor<float> visibleCharacters{nullptr, [ref](const float& shown) {
        // A little slack so that float steps never leave the last character out.
        if (Text* t = ref.Get()) t->SetVisibleCharacters(static_cast<int>(std::floor(shown + 1e-4f)));
    }};
    auto& tween = TweenRunner::Get().Create<AccessorTweener<float, FunctionAccessor<float>>>(std::move(visibleCharacters),
                                                                                             count, duration);
    tween.SetFrom(0).SetEase(Ease::Linear).SetTarget(&text);
    return tween;
}

// With a null target no object's life ends the tween, so whatever the setter captured must stay
// usable until the tween is gone.
TextReveal& Tweens::Reveal(std::function<void(const std::string&)> setter, std::string text, float duration, Object* target) {
    auto& tween = TweenRunner::Get().Create<TextReveal>(std::move(setter), std::move(text), duration);
    tween.SetTarget(target);
    return tween;
}

Sequence& Tweens::NewSequence() { return TweenRunner::Get().Create<Sequence>(); }

int Tweens::Kill(const Object& target, bool complete) { return TweenRunner::Get().KillTweensOf(&target, complete); }

// A sequence counts as one here, and tweens already killed but not yet freed are not counted
// again.
int Tweens::KillAll(bool complete) { return TweenRunner::Get().KillAll(complete); }

}  // namespace engine
