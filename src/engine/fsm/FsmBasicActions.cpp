/*
 * Two actions that wait by comparing clocks rather than by timers. OnEnter stores the start time
 * and completes at once when the wait is zero or negative; otherwise OnUpdate measures the elapsed
 * time until it is reached. The registration ties content names to the fields.
 */
#include "engine/fsm/FsmBasicActions.h"

#include "engine/core/Time.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace {

double Now(bool realTime) { return realTime ? Time::GetRealtimeSinceStartup() : Time::GetTime(); }

}  // namespace

// The finish event goes first: when it changes state, FINISHED has nothing more to do.
void FsmWait::End() {
    SendEvent(finishEvent);
    if (IsEntered()) Finish();
}

void FsmWait::OnEnter() {
    m_StartedAt = Now(realTime);
    if (time.GetValue() <= 0) End();
}

void FsmWait::OnUpdate() {
    // The 1e-6 absorbs rounding so the wait doesn't run one update longer: with time 0.5 and
    // 0.4999995 elapsed, the sum passes 0.5. The parameter is read each update, so a changed
    // variable moves the end.
    if (Now(realTime) - m_StartedAt + 1e-6 < time.GetValue()) return;
    End();
}

void FsmSendEvent::OnEnter() {
    m_StartedAt = Time::GetTime();
    if (delay.GetValue() <= 0) {
        SendEvent(eventTarget, sendEvent);
        Finish();
    }
}

void FsmSendEvent::OnUpdate() {
    if (Time::GetTime() - m_StartedAt + 1e-6 < delay.GetValue()) return;
    SendEvent(eventTarget, sendEvent);
    Finish();
}

void RegisterFsmBasicActions() {
    TypeRegistry::Get()
        .Plain<FsmWait>("Wait")
        .Field("time", &FsmWait::time)
        .Field("finishEvent", &FsmWait::finishEvent)
        .Field("realTime", &FsmWait::realTime);
    TypeRegistry::Get()
        .Plain<FsmSendEvent>("SendEvent")
        .Field("eventTarget", &FsmSendEvent::eventTarget)
        .Field("sendEvent", &FsmSendEvent::sendEvent)
        .Field("delay", &FsmSendEvent::delay);
}

}  // namespace engine
