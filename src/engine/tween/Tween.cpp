/*
 * Moves a tween through its delay and loops, handing eased fractions to the derived class's
 * Render. Runner steps enter through Advance, sequences through GotoInParent and user controls
 * directly; all of them reach GotoTime, which walks the loops and fires callbacks. A callback may
 * move or kill the tween while that walk runs, so GotoTime, Restart and Kill raise m_Serial, and
 * the code around a callback compares it before going on. Code that changes the life flags, the
 * delay or the loop must refresh the step limit, because AdvanceShowing decides by that limit
 * whether it may skip this path.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// The least float not below `value`.
float FloatNotBelow(double value) {
    const float nearest = static_cast<float>(value);
    // The nearest float can lie on either side: 0.7 becomes 0.69999999, which is below, so the
    // next float, 0.70000005, is returned.
    return nearest < value ? std::nextafter(nearest, std::numeric_limits<float>::infinity()) : nearest;
}

}  // namespace

Tween::Tween(float duration, Ease ease) : m_Ease(ease) { SetDuration(duration); }

Tween::~Tween() = default;

void* Tween::operator new(std::size_t size) { return TweenRunner::Get().m_Pool.Allocate(size); }

// The destructor is virtual, so `size` is that of the derived tween and matches what operator new
// was given.
void Tween::operator delete(void* block, std::size_t size) { TweenRunner::Get().m_Pool.Free(block, size); }

void Tween::SetDuration(float duration) {
    // The order of the arguments matters: a NaN compares false and gives 0, as a negative duration
    // does.
    m_Duration = std::max(0.0f, duration);
    SetCompletedLoops(m_CompletedLoops);
}

// For a Yoyo of 2 s with one loop done, start is 2 and end 4, so the origin is 4 and the slope
// -0.5: time 2 gives fraction 1, time 3 gives 0.5 and time 4 gives 0. Without a duration the end
// is -infinity, so such a tween is stepped by Advance.
void Tween::SetCompletedLoops(int loops) {
    m_CompletedLoops = loops;
    const double start = static_cast<double>(loops) * m_Duration;
    const double end = start + m_Duration;
    const bool backwards = m_LoopType == LoopType::Yoyo && loops % 2 == 1;
    m_LoopOrigin = backwards ? end : start;
    m_LoopSlope = m_Duration > 0 ? (backwards ? -1.0 : 1.0) / m_Duration : 0;
    // Rounded up, so that a float time is below it exactly when it is below the end.
    m_LoopEnd = m_Duration > 0 ? FloatNotBelow(end) : -std::numeric_limits<float>::infinity();
    UpdateStepLimit();
}

bool Tween::IsStepping() const {
    return m_Life.playing && m_Life.started && !m_Life.completed && !m_Life.killed && m_DelayElapsed >= m_Delay &&
           !m_Parent;
}

void Tween::UpdateStepLimit() { m_StepLimit = IsStepping() ? m_LoopEnd : -std::numeric_limits<float>::infinity(); }

bool Tween::RefuseNested(const char* what) const {
    if (!m_Parent) return false;
    Log::Warning(Str("Tween: ", what, " of a tween inside a sequence is refused; control the sequence"));
    return true;
}

bool Tween::RefuseAfterStart(const char* what) const {
    if (!m_Life.started && !m_Parent) return false;
    Log::Warning(Str("Tween: ", what, " once the tween has started or joined a sequence is refused"));
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!RefuseAfterStart("SetDelay")) m_Delay = std::max(0.0f, seconds);
    UpdateStepLimit();
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (RefuseAfterStart("SetLoops")) return *this;
    // Any negative count means endless and 0 plays once: -5 becomes -1, 0 becomes 1.
    m_Loops = loops < 0 ? -1 : std::max(1, loops);
    m_LoopType = type;
    // The loop type decides the direction, so the origin and slope must be worked out again.
    SetCompletedLoops(m_CompletedLoops);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    m_IgnoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    m_Target = Ref<Object>(target);
    // Kept apart from the Ref, which is empty both for no target and for one that is gone;
    // ReachTarget has to tell these apart.
    m_HasTarget = target != nullptr;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    Assign(&Callbacks::onStart, std::move(callback));
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    Assign(&Callbacks::onUpdate, std::move(callback));
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    Assign(&Callbacks::onStepComplete, std::move(callback));
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    Assign(&Callbacks::onComplete, std::move(callback));
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    Assign(&Callbacks::onKill, std::move(callback));
    return *this;
}

float Tween::GetDuration(bool includeLoops) const {
    if (!includeLoops) return m_Duration;
    // Endless loops without a duration total 0, which lets GotoTime return after one loop instead
    // of walking for ever.
    if (m_Loops < 0) return m_Duration > 0 ? std::numeric_limits<float>::infinity() : 0;
    // Rounded up: a total that rounded below the end of the last loop would hold the tween
    // short of that end for ever (0.2 s five times gives 1 as a float, the loops 1.0000000149).
    return FloatNotBelow(static_cast<double>(m_Loops) * m_Duration);
}

float Tween::GetSpan() const { return m_Delay + GetDuration(true); }

float Tween::Eased(float position) const {
    if (m_Duration <= 0) return 1;
    return EaseValue(m_Ease, position / m_Duration);
}

void Tween::Assign(Slot Callbacks::*which, Callback callback) {
    if (!m_Callbacks) {
        if (!callback) return;
        m_Callbacks = std::make_unique<Callbacks>();
    }
    Slot& slot = (*m_Callbacks).*which;
    slot.callback = std::move(callback);
    // Clearing counts as well, so Invoke does not put back a callback that cleared itself.
    ++slot.set;
}

// Returns whether the tween is still alive, so that callers can stop at once after a callback
// killed it.
bool Tween::Invoke(Slot Callbacks::*which) {
    if (!m_Callbacks) return !m_Life.killed;
    Slot& slot = (*m_Callbacks).*which;
    if (!slot.callback) return !m_Life.killed;
    // Run from a local: the callback may replace itself (or clear it) while it runs.
    Callback running = std::move(slot.callback);
    // A moved-from std::function has an unspecified state; emptying it ensures that the callback
    // does not run again from inside itself.
    slot.callback = nullptr;
    const unsigned set = slot.set;
    running();
    if (slot.set == set) slot.callback = std::move(running);
    return !m_Life.killed;
}

void Tween::Play() {
    if (!RefuseNested("Play") && !m_Life.killed) m_Life.playing = true;
    UpdateStepLimit();
}

void Tween::Pause() {
    if (!RefuseNested("Pause") && !m_Life.killed) m_Life.playing = false;
    UpdateStepLimit();
}

void Tween::BeginIfNeeded() {
    if (m_Life.started) return;
    // Set before Startup and OnStart, so that a control called from either does not start the
    // tween twice.
    m_Life.started = true;
    m_Fresh = true;
    UpdateStepLimit();
    Startup();
    Invoke(&Callbacks::onStart);
}

int Tween::LoopAt(float time) const {
    if (m_Duration <= 0) return 0;
    // In doubles and clamped before the conversion: a tiny duration gives more loops than an int holds.
    const double loop = std::floor(static_cast<double>(time) / m_Duration);
    const double last = m_Loops > 0 ? m_Loops - 1 : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(loop, 0.0, last));
}

// Loop index and position (before easing) of a time; the end of the last loop belongs
// to that loop.
float Tween::LoopPosition(float time, int& loop) const {
    loop = LoopAt(time);
    if (m_Duration <= 0) return 0;
    float position = std::clamp(static_cast<float>(time - static_cast<double>(loop) * m_Duration), 0.0f, m_Duration);
    // With 2 s loops, time 2.5 is 0.5 into loop 1, which plays backwards, so the position is 1.5.
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) position = m_Duration - position;
    return position;
}

void Tween::GotoTime(float time, bool jump) {
    const float total = GetDuration(true);
    time = std::clamp(time, 0.0f, total);
    // A nested move raises m_Serial past this copy, which tells the outer walk to stop.
    const unsigned serial = ++m_Serial;
    auto render = [&](float position, bool jumping) {
        const float eased = Eased(position);
        Render(m_Position, eased, jumping);
        m_Position = eased;
        m_Fresh = jumping;
    };

    if (time < m_Time) {
        // Backwards: a jump, nothing fires on the way.
        int loop;
        const float position = LoopPosition(time, loop);
        m_Time = time;
        SetCompletedLoops(loop);
        // A finished tween moved back can play again once it is set playing.
        m_Life.completed = false;
        UpdateStepLimit();
        render(position, true);
        return;
    }

    int crossed = 0;
    while (!m_Life.killed && serial == m_Serial) {
        const int loop = m_CompletedLoops;
        const double loopStart = static_cast<double>(loop) * m_Duration;
        const double loopEnd = loopStart + m_Duration;
        const bool lastLoop = m_Loops > 0 && loop >= m_Loops - 1;
        const bool backwards = m_LoopType == LoopType::Yoyo && loop % 2 == 1;
        // Within this loop; or held in it once the loops can no longer be counted.
        if (time < loopEnd || loop == std::numeric_limits<int>::max()) {
            const float position = std::clamp(static_cast<float>(time - loopStart), 0.0f, m_Duration);
            render(backwards ? m_Duration - position : position, jump);
            m_Time = time;
            return;
        }
        render(backwards ? 0.0f : m_Duration, jump);
        m_Time = static_cast<float>(loopEnd);
        // Counted before the callbacks, so they see this loop as completed.
        SetCompletedLoops(loop + 1);
        // The last advance reports its values before the tween completes.
        if (lastLoop && m_UpdateDue) {
            m_UpdateDue = false;
            if (!Invoke(&Callbacks::onUpdate) || serial != m_Serial) return;
        }
        // A jump skips the step callback, but one that reaches the end of the last loop still goes
        // on to Finish.
        if (!jump && !Invoke(&Callbacks::onStepComplete)) return;
        if (serial != m_Serial) return;
        if (lastLoop) {
            Finish();
            return;
        }
        // Landing exactly on the end leaves the end values showing; the next loop's values first
        // appear with the next advance.
        if (time <= loopEnd) return;
        // Beyond kMaxLoopsPerAdvance, the loops one advance passes over are not played one
        // by one: play goes on in the loop that holds `time`, so that an advance's work
        // stays bounded whatever the duration and the number of loops.
        if (++crossed >= kMaxLoopsPerAdvance) SetCompletedLoops(std::max(m_CompletedLoops, LoopAt(time)));
        // A Yoyo loop begins where the previous one ended and needs no such jump.
        if (m_LoopType == LoopType::Restart) render(0, true);
    }
}

void Tween::Finish() {
    // Set before the callback, so that a Restart made there is not overwritten.
    m_Life.completed = true;
    m_Life.playing = false;
    UpdateStepLimit();
    const unsigned serial = m_Serial;
    if (!Invoke(&Callbacks::onComplete)) return;
    // A completion callback that restarted the tween keeps it.
    if (serial == m_Serial && m_AutoKill && !m_Parent) Kill();
}

void Tween::Advance(const TweenStep& step) {
    if (m_Life.killed || !m_Life.playing || m_Life.completed || m_Parent) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    float delta = step.For(m_IgnoreTimeScale);
    if (m_DelayElapsed < m_Delay) {
        m_DelayElapsed += delta;
        if (m_DelayElapsed < m_Delay) return;
        // Time beyond the delay is played: with a 0.5 s delay, 0.4 elapsed and a 0.25 step, 0.15
        // remains.
        delta = m_DelayElapsed - m_Delay;
        m_DelayElapsed = m_Delay;
    }
    UpdateStepLimit();
    BeginIfNeeded();
    if (m_Life.killed) return;
    // GotoTime raises the serial once, so any other value afterwards means that a callback moved
    // the tween.
    const unsigned serial = m_Serial + 1;
    m_UpdateDue = true;
    GotoTime(m_Time + delta, false);
    // Already false when GotoTime reported the update ahead of completion, which keeps OnUpdate to
    // one call per advance.
    const bool due = std::exchange(m_UpdateDue, false);
    if (due && !m_Life.killed && serial == m_Serial) Invoke(&Callbacks::onUpdate);
    UpdateStepLimit();
}

void Tween::GotoInParent(float localTime, bool jump) {
    m_TimeInParent = localTime;
    if (!m_Life.started) {
        if (localTime < m_Delay) return;
        BeginIfNeeded();
    }
    // Once started, a time inside the delay is negative here and clamps to 0, showing the start
    // values.
    GotoTime(localTime - m_Delay, jump);
}

void Tween::Restart(bool includeDelay) {
    if (RefuseNested("Restart") || m_Life.killed) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    // A tween that has not started has captured no start values to go back to.
    if (m_Life.started) GotoTime(0, true);
    ++m_Serial;
    m_Time = 0;
    SetCompletedLoops(0);
    m_Life.completed = false;
    m_Fresh = true;
    // Without the delay it counts as already waited, so the next advance plays at once.
    m_DelayElapsed = includeDelay ? 0 : m_Delay;
    m_Life.playing = true;
    UpdateStepLimit();
}

void Tween::Rewind() {
    if (RefuseNested("Rewind") || m_Life.killed) return;
    Restart(true);
    // Restart left it playing with no delay elapsed, so a later Play waits for the delay again.
    m_Life.playing = false;
    UpdateStepLimit();
}

void Tween::Complete() {
    if (RefuseNested("Complete") || m_Life.killed || m_Life.completed || m_Loops < 0) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    m_DelayElapsed = m_Delay;
    UpdateStepLimit();
    BeginIfNeeded();
    // The total is rounded up, so the walk reaches the last loop's end. Outside an advance no
    // update is due, so OnUpdate stays silent.
    if (!m_Life.killed) GotoTime(GetDuration(true), false);
}

void Tween::Goto(float time, bool andPlay) {
    if (RefuseNested("Goto") || m_Life.killed) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    // The given time excludes the delay, which must count as over or the next advance would still
    // wait for it.
    m_DelayElapsed = m_Delay;
    UpdateStepLimit();
    BeginIfNeeded();
    if (m_Life.killed) return;
    GotoTime(time, true);
    if (!m_Life.killed) m_Life.playing = andPlay;
    UpdateStepLimit();
}

void Tween::Kill(bool complete) {
    if (RefuseNested("Kill") || m_Life.killed) return;
    if (complete) Complete();
    // Completing may already have killed the tween through auto-kill; OnKill must not fire twice.
    if (m_Life.killed) return;
    m_Life.killed = true;
    m_Life.playing = false;
    UpdateStepLimit();
    ++m_Serial;
    // The tween is only marked here; the runner frees it later, so callers further up the stack
    // can still read its flags.
    if (TweenRunner* runner = TweenRunner::Find()) runner->m_SweepDue = true;
    Invoke(&Callbacks::onKill);
}

}  // namespace engine
