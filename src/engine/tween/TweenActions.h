#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// What the tween actions share: when their state is entered they start a tween of the
// target with these settings. The action finishes at once, or when the tween ends with
// waitForEnd (then sending finishEvent first); leaving the state kills the tween with
// killOnExit, else lets it play on. Endless loops never end, so they finish at once.
class TweenAction : public FsmStateAction {
public:
    FsmOwnerDefault gameObject;
    FsmFloat duration = 1.0f;
    FsmFloat delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool waitForEnd = false;
    bool killOnExit = false;
    FsmEvent finishEvent;

    void OnEnter() final;
    void OnExit() final;

protected:
    // The tween for the target, or nullptr when it has nothing to tween.
    virtual Tween* Make(GameObject& target) = 0;

private:
    Ref<Tween> m_Tween;
};

// Tweens the target's transform to `to`: its local position, world position, local
// scale or local Euler angles.
class TweenTransform final : public TweenAction {
public:
    enum class Property { LocalPosition, Position, LocalScale, LocalEulerAngles };
    Property property = Property::LocalPosition;
    FsmVector3 to;

protected:
    Tween* Make(GameObject& target) override;
};

// Tweens the colour alpha of the target's sprite renderer, or else of its UI graphic.
class TweenFade final : public TweenAction {
public:
    FsmFloat alpha = 1.0f;

protected:
    Tween* Make(GameObject& target) override;
};

// Registers the actions above ("TweenTransform", "TweenFade").
void RegisterTweenActions();

}  // namespace engine
