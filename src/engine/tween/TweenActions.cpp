#include "engine/tween/TweenActions.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenTransform::OnEnter() {
    GameObject* target = ResolveTarget(gameObject);
    if (!target || !TweenRunner::Find()) {
        Finish();
        return;
    }
    Transform& transform = target->GetTransform();
    const Vector3 end = to.GetValue();
    const float seconds = duration.GetValue();
    Tween* tween = nullptr;
    switch (property) {
        case Property::LocalPosition: tween = &Tweens::LocalMove(transform, end, seconds); break;
        case Property::Position: tween = &Tweens::Move(transform, end, seconds); break;
        case Property::LocalScale: tween = &Tweens::Scale(transform, end, seconds); break;
        case Property::LocalEulerAngles: tween = &Tweens::LocalRotate(transform, end, seconds); break;
    }
    tween->SetEase(ease).SetDelay(delay.GetValue()).SetLoops(loops, loopType);
    m_Tween = Ref<Tween>(tween);
    if (!waitForEnd || loops < 0) {
        Finish();
        return;
    }
    // The machine's component owns this action: while it exists, so does the action.
    tween->OnComplete([this, owner = Ref<FsmComponent>(&GetFsmComponent()), handle = m_Tween.GetHandle()] {
        if (!owner || m_Tween.GetHandle() != handle || !IsEntered()) return;
        SendEvent(finishEvent);
        if (IsEntered()) Finish();
    });
}

void TweenTransform::OnExit() {
    if (Tween* tween = m_Tween.Get(); tween && tween->IsActive()) {
        if (killOnExit) {
            tween->Kill();
        } else {
            tween->OnComplete(nullptr);  // it plays on, but no longer reports here
        }
    }
    m_Tween.Reset();
}

void RegisterTweenActions() {
    TypeRegistry::Get()
        .Plain<TweenTransform>("TweenTransform")
        .Field("gameObject", &TweenTransform::gameObject)
        .EnumField("property", &TweenTransform::property,
                   {{"localPosition", TweenTransform::Property::LocalPosition},
                    {"position", TweenTransform::Property::Position},
                    {"localScale", TweenTransform::Property::LocalScale},
                    {"localEulerAngles", TweenTransform::Property::LocalEulerAngles}})
        .Field("to", &TweenTransform::to)
        .Field("duration", &TweenTransform::duration)
        .Field("delay", &TweenTransform::delay)
        .EnumField("ease", &TweenTransform::ease, EaseNames())
        .Field("loops", &TweenTransform::loops)
        .EnumField("loopType", &TweenTransform::loopType, {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}})
        .Field("waitForEnd", &TweenTransform::waitForEnd)
        .Field("killOnExit", &TweenTransform::killOnExit)
        .Field("finishEvent", &TweenTransform::finishEvent);
}

}  // namespace engine
