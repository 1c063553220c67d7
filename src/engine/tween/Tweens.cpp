#include "engine/tween/Tweens.h"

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

Tweener<Vector3>& Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to, to, to), duration);
}

Tweener<Vector3>& Tweens::Rotate(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetEulerAngles, &Transform::SetEulerAngles, to, duration);
}

Tweener<Vector3>& Tweens::LocalRotate(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

TextReveal& Tweens::Reveal(std::function<void(const std::string&)> setter, std::string text, float duration, Object* target) {
    auto& tween = TweenRunner::Get().Create<TextReveal>(std::move(setter), std::move(text), duration);
    tween.SetTarget(target);
    return tween;
}

Sequence& Tweens::NewSequence() { return TweenRunner::Get().Create<Sequence>(); }

int Tweens::Kill(const Object& target, bool complete) { return TweenRunner::Get().KillTweensOf(&target, complete); }

int Tweens::KillAll(bool complete) { return TweenRunner::Get().KillAll(complete); }

}  // namespace engine
