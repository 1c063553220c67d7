/*
 * Lets state machine states play tweens. On entry the shared base resolves the target, has the
 * concrete action make the tween, applies the common settings and keeps a Ref to it. The action
 * then finishes at once or from the tween's completion callback, while leaving the state kills the
 * tween or detaches that callback. The registration at the end gives the type registry the field
 * names.
 */
#include "engine/tween/TweenActions.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Graphic.h"

namespace engine {

void TweenAction::OnEnter() {
    GameObject* target = ResolveTarget(gameObject);
    // Tweens live in the runner's pool, so without a runner none is made. The action then finishes
    // without sending finishEvent, and the state is not held up.
    Tween* tween = target && TweenRunner::Find() ? Make(*target) : nullptr;
    if (!tween) {
        Finish();
        return;
    }
    // Make must return a tween that has not started, since SetDelay and SetLoops are refused
    // afterwards.
    tween->SetEase(ease).SetDelay(delay.GetValue()).SetLoops(loops, loopType);
    m_Tween = Ref<Tween>(tween);
    if (!waitForEnd || loops < 0) {
        Finish();
        return;
    }
    // The machine's component owns this action: while it exists, so does the action.
    tween->OnComplete([this, owner = Ref<FsmComponent>(&GetFsmComponent()), handle = m_Tween.GetHandle()] {
        // The owner is tested first because the other tests read this action's members. The handle
        // differs when the state was entered again with a newer tween.
        if (!owner || m_Tween.GetHandle() != handle || !IsEntered()) return;
        SendEvent(finishEvent);
        // The event may have left the state already, in which case there is nothing to finish.
        if (IsEntered()) Finish();
    });
}

void TweenAction::OnExit() {
    if (Tween* tween = m_Tween.Get(); tween && tween->IsActive()) {
        if (killOnExit) {
            tween->Kill();
        } else {
            // When the callback's own event leaves the state, this runs inside that callback; the
            // clearing counts as a set, so Invoke does not restore it.
            tween->OnComplete(nullptr);  // it plays on, but no longer reports here
        }
    }
    m_Tween.Reset();
}

Tween* TweenTransform::Make(GameObject& target) {
    Transform& transform = target.GetTransform();
    const Vector3 end = to.GetValue();
    const float seconds = duration.GetValue();
    switch (property) {
        case Property::LocalPosition: return &Tweens::LocalMove(transform, end, seconds);
        case Property::Position: return &Tweens::Move(transform, end, seconds);
        case Property::LocalScale: return &Tweens::Scale(transform, end, seconds);
        case Property::LocalEulerAngles: return &Tweens::LocalRotate(transform, end, seconds);
    }
    // Reached when `property` holds none of the listed values; OnEnter then finishes the action.
    return nullptr;
}

Tween* TweenFade::Make(GameObject& target) {
    // A sprite renderer wins when the object has both kinds.
    if (auto* renderer = target.GetComponent<SpriteRenderer>()) return &Tweens::Fade(*renderer, alpha.GetValue(), duration.GetValue());
    if (auto* graphic = target.GetComponent<Graphic>()) return &Tweens::Fade(*graphic, alpha.GetValue(), duration.GetValue());
    return nullptr;
}

namespace {

// The shared members belong to TweenAction but the builder is typed by the concrete action, hence
// the template. Returning the builder lets each action chain its own fields.
template <class T>
TypeBuilder<T>& TweenFields(TypeBuilder<T>& type) {
    return type.Field("gameObject", &TweenAction::gameObject)
        .Field("duration", &TweenAction::duration)
        .Field("delay", &TweenAction::delay)
        .EnumField("ease", &TweenAction::ease, EaseNames())
        .Field("loops", &TweenAction::loops)
        .EnumField("loopType", &TweenAction::loopType, {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}})
        .Field("waitForEnd", &TweenAction::waitForEnd)
        .Field("killOnExit", &TweenAction::killOnExit)
        .Field("finishEvent", &TweenAction::finishEvent);
}

}  // namespace

void RegisterTweenActions() {
    // Held in a variable because TweenFields takes the builder by non-const reference, which a
    // temporary cannot bind to.
    auto transform = TypeRegistry::Get().Plain<TweenTransform>("TweenTransform");
    TweenFields(transform)
        .EnumField("property", &TweenTransform::property,
                   {{"localPosition", TweenTransform::Property::LocalPosition},
                    {"position", TweenTransform::Property::Position},
                    {"localScale", TweenTransform::Property::LocalScale},
                    {"localEulerAngles", TweenTransform::Property::LocalEulerAngles}})
        .Field("to", &TweenTransform::to);
    auto fade = TypeRegistry::Get().Plain<TweenFade>("TweenFade");
    TweenFields(fade).Field("alpha", &TweenFade::alpha);
}

}  // namespace engine
