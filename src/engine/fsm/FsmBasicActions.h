#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace engine {

// Waits `time` seconds of game time (or real time), then sends finishEvent and finishes.
class FsmWait final : public FsmStateAction {
public:
    FsmFloat time = 1.0f;
    FsmEvent finishEvent;
    bool realTime = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void End();
    double m_StartedAt = 0;
};

// Sends an event to a target, at once or after `delay` seconds of game time, then finishes.
class FsmSendEvent final : public FsmStateAction {
public:
    FsmEventTarget eventTarget;
    FsmEvent sendEvent;
    FsmFloat delay = 0.0f;

    void OnEnter() override;
    void OnUpdate() override;

private:
    double m_StartedAt = 0;
};

// Registers the actions above as "Wait" and "SendEvent".
void RegisterFsmBasicActions();

}  // namespace engine
