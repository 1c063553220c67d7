#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TextReveal.h"
#include "engine/tween/TweenAccessors.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Graphic;
class SpriteRenderer;
class Text;

// Makes tweens. Each tween starts playing at once (in this frame's tween step when made
// before it) with the default ease OutQuad; tweens of an object have it as their target,
// so that destroying the object ends them.
class Tweens {
public:
    // World position.
    static Tweener<Vector3>& Move(Transform& transform, Vector3 to, float duration);
    static Tweener<Vector3>& LocalMove(Transform& transform, Vector3 to, float duration);
    static Tweener<Vector3>& Scale(Transform& transform, Vector3 to, float duration);
    static Tweener<Vector3>& Scale(Transform& transform, float to, float duration);
    // Euler angles in degrees, world and local; the angles are tweened as numbers, so
    // 0 to 360 turns once around.
    static Tweener<Vector3>& Rotate(Transform& transform, Vector3 to, float duration);
    static Tweener<Vector3>& LocalRotate(Transform& transform, Vector3 to, float duration);

    // A sprite renderer's or UI graphic's (image, text) colour alpha (Fade) or whole colour (Tint).
    static Tweener<float>& Fade(SpriteRenderer& renderer, float alpha, float duration);
    static Tweener<engine::Color>& Tint(SpriteRenderer& renderer, engine::Color color, float duration);
    static Tweener<float>& Fade(Graphic& graphic, float alpha, float duration);
    static Tweener<engine::Color>& Tint(Graphic& graphic, engine::Color color, float duration);
    // Types a text widget's text out: its visible characters grow from none to all
    // (markup does not count; see Text). Linear unless eased otherwise.
    static Tweener<float>& Reveal(Text& text, float duration);

    // Any value through a getter and setter of an object: the object is held by a Ref
    // and is the tween's target, e.g. Tweens::Property(camera, &Camera::GetOrthographicSize,
    // &Camera::SetOrthographicSize, 3.0f, 1.0f).
    template <class C, class V, class Arg>
    static Tweener<V>& Property(C& object, V (C::*getter)() const, void (C::*setter)(Arg), V to, float duration) {
        using Accessor = MemberAccessor<C, V, Arg>;
        auto& tween = TweenRunner::Get().Create<AccessorTweener<V, Accessor>>(
            Accessor{AccessedObject<C>(object), getter, setter}, to, duration);
        tween.SetTarget(&object);
        return tween;
    }

    // A value written in place, the cheapest tween: a field of `owner` (the tween's
    // target, which ends it when it goes away), or without an owner a value that outlives
    // the tween. T is a number, a vector or a colour.
    template <class T>
    static Tweener<T>& Value(T& value, std::type_identity_t<T> to, float duration, Object* owner = nullptr) {
        auto& tween = TweenRunner::Get().Create<AccessorTweener<T, FieldAccessor<T>>>(FieldAccessor<T>{&value}, to, duration);
        tween.SetTarget(owner);
        return tween;
    }

    // Any value through free accessors. With a target, the tween ends when it goes away.
    // NOTE: accessors must not hold raw pointers to scene objects (hold a Ref).
    template <class T>
    static Tweener<T>& To(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration,
                          Object* target = nullptr) {
        auto& tween = TweenRunner::Get().Create<AccessorTweener<T, FunctionAccessor<T>>>(
            FunctionAccessor<T>{std::move(getter), std::move(setter)}, to, duration);
        tween.SetTarget(target);
        return tween;
    }
    static Tweener<float>& Float(std::function<float()> getter, std::function<void(const float&)> setter, float to,
                                 float duration, Object* target = nullptr) {
        return To<float>(std::move(getter), std::move(setter), to, duration, target);
    }

    // Types `text` out through the setter (see TextReveal); Linear unless eased otherwise.
    static TextReveal& Reveal(std::function<void(const std::string&)> setter, std::string text, float duration,
                              Object* target = nullptr);

    static Sequence& NewSequence();

    // Kills the tweens whose target is `target`; returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
};

}  // namespace engine
