/*
 * Runs coroutines that belong to components, one step at a time. Start runs the first step at
 * once, and a routine that yields is kept until RunFrame finds its wait over and steps it again.
 * Routine code can call Start and Stop from inside its step, so while RunFrame walks m_Running new
 * routines go to m_Starting and ended ones are only marked. Sweep settles both after the walk.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    if (!owner.GetGameObject().IsActiveInHierarchy() || owner.IsDestroying()) {
        Log::Error(Str("StartRoutine: '", owner.GetGameObject().GetName(),
                       "' is inactive or being destroyed; the routine is not started"));
        return {};
    }
    Running running{Ref<Component>(&owner), &owner, std::move(name), RoutineHandle{++m_NextId}, std::move(routine)};
    const TimeState& time = Runtime::Current().GetTime();
    // A routine that ends in its first step is never stored; its handle is still returned but
    // matches nothing in the lists.
    if (!Step(running, time.time, time.realtime, time.frameCount)) return running.handle;
    const RoutineHandle handle = running.handle;
    (m_Walking > 0 ? m_Starting : m_Running).push_back(std::move(running));
    return handle;
}

bool RoutineRunner::Step(Running& running, double gameTime, double realTime, long long frame) {
    if (!running.routine.Resume()) return false;
    const Wait& wait = running.routine.CurrentWait();
    switch (wait.kind) {
        case Wait::Kind::NextFrame: running.resumeFrame = frame + 1; break;
        // At least one frame: a wait of 0 frames yielded in frame 7 is due in frame 8.
        case Wait::Kind::Frames: running.resumeFrame = frame + std::max(1, wait.frames); break;
        // Counted from the time of this step, not from when the last wait ran out: resumed at
        // 10.52 instead of 10.5, a wait of 0.5 seconds ends at 11.02.
        case Wait::Kind::Seconds: running.resumeAt = gameTime + wait.seconds; break;
        case Wait::Kind::RealSeconds: running.resumeAt = realTime + wait.seconds; break;
        case Wait::Kind::Until: break;
    }
    return true;
}

bool RoutineRunner::Due(const Running& running, double gameTime, double realTime, long long frame) {
    const Wait& wait = running.routine.CurrentWait();
    switch (wait.kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::Frames: return frame >= running.resumeFrame;
        case Wait::Kind::Seconds: return gameTime >= running.resumeAt;
        case Wait::Kind::RealSeconds: return realTime >= running.resumeAt;
        // Evaluated once per walk until it holds; an empty condition counts as met.
        case Wait::Kind::Until: return !wait.condition || wait.condition();
    }
    return true;
}

// An owner found inactive ends its routine for good: RunFrame marks it stopped, and activating the
// object later does not bring it back.
bool RoutineRunner::OwnerGone(const Running& running) {
    const Component* owner = running.owner.Get();
    return !owner || owner->IsDestroying() || !owner->GetGameObject().IsActiveInHierarchy();
}

void RoutineRunner::RunFrame(double gameTime, double realTime, long long frame) {
    ++m_Walking;
    for (std::size_t i = 0; i < m_Running.size(); ++i) {
        Running& running = m_Running[i];
        if (running.stopped) continue;
        if (OwnerGone(running)) {
            running.stopped = true;
            continue;
        }
        // Only ever sets the mark, so a Stop that the routine calls on itself stands even though
        // Step returns true.
        if (Due(running, gameTime, realTime, frame) && !Step(running, gameTime, realTime, frame)) running.stopped = true;
    }
    --m_Walking;
    Sweep();
}

void RoutineRunner::Sweep() {
    std::erase_if(m_Running, [](const Running& r) { return r.stopped; });
    // A routine stopped while still in m_Starting moves over with its mark; the next walk skips it
    // and the Sweep after that erases it.
    for (Running& running : m_Starting) m_Running.push_back(std::move(running));
    m_Starting.clear();
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto* list : {&m_Running, &m_Starting}) {
        for (Running& running : *list) {
            if (running.handle == handle) running.stopped = true;
        }
    }
    if (m_Walking == 0) Sweep();
}

void RoutineRunner::Stop(const Component& owner, std::string_view name) {
    for (auto* list : {&m_Running, &m_Starting}) {
        for (Running& running : *list) {
            if (running.ownerKey == &owner && running.name == name) running.stopped = true;
        }
    }
    if (m_Walking == 0) Sweep();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto* list : {&m_Running, &m_Starting}) {
        for (Running& running : *list) {
            if (running.ownerKey == &owner) running.stopped = true;
        }
    }
    if (m_Walking == 0) Sweep();
}

void RoutineRunner::Clear() {
    m_Running.clear();
    m_Starting.clear();
}

}  // namespace engine
