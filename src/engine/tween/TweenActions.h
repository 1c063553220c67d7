#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens the target's transform to `to` when its state is entered: its local position,
// world position, local scale or local Euler angles. It finishes at once, or when the
// tween ends with waitForEnd (then sending finishEvent); leaving the state kills the tween
// with killOnExit. Endless loops never end, so they only finish at once.
class TweenTransform final : public FsmStateAction {
public:
    enum class Property { LocalPosition, Position, LocalScale, LocalEulerAngles };

    FsmOwnerDefault gameObject;
    Property property = Property::LocalPosition;
    FsmVector3 to;
    FsmFloat duration = 1.0f;
    FsmFloat delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool waitForEnd = false;
    bool killOnExit = false;
    FsmEvent finishEvent;

    void OnEnter() override;
    void OnExit() override;

private:
    Ref<Tween> m_Tween;
};

// Registers the actions above ("TweenTransform").
void RegisterTweenActions();

}  // namespace engine
