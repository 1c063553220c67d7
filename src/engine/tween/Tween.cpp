#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Tween::Tween(float duration, Ease ease) : m_Duration(std::max(0.0f, duration)), m_Ease(ease) {}

Tween::~Tween() = default;

bool Tween::RefuseNested(const char* what) const {
    if (!m_Parent) return false;
    Log::Warning(Str("Tween: ", what, " of a tween inside a sequence is refused; control the sequence"));
    return true;
}

bool Tween::RefuseAfterStart(const char* what) const {
    if (!m_Started && !m_Parent) return false;
    Log::Warning(Str("Tween: ", what, " once the tween has started or joined a sequence is refused"));
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!RefuseAfterStart("SetDelay")) m_Delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (RefuseAfterStart("SetLoops")) return *this;
    m_Loops = loops < 0 ? -1 : std::max(1, loops);
    m_LoopType = type;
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

bool Tween::TargetAlive() const {
    if (!m_HasTarget) return true;
    const Object* target = m_Target.Get();
    return target && !target->IsDestroying();
}

float Tween::GetDuration(bool includeLoops) const {
    if (!includeLoops) return m_Duration;
    if (m_Loops < 0) return m_Duration > 0 ? std::numeric_limits<float>::infinity() : 0;
    return m_Duration * static_cast<float>(m_Loops);
}

float Tween::GetSpan() const { return m_Delay + GetDuration(true); }

float Tween::Eased(float position) const {
    if (m_Duration <= 0) return 0;
    return m_Duration * EaseValue(m_Ease, position / m_Duration);
}

void Tween::Assign(Slot Callbacks::*which, Callback callback) {
    if (!m_Callbacks) {
        if (!callback) return;
        m_Callbacks = std::make_unique<Callbacks>();
    }
    Slot& slot = (*m_Callbacks).*which;
    slot.callback = std::move(callback);
    ++slot.set;
}

bool Tween::Invoke(Slot Callbacks::*which) {
    if (!m_Callbacks) return !m_Killed;
    Slot& slot = (*m_Callbacks).*which;
    if (!slot.callback) return !m_Killed;
    // Run from a local: the callback may replace itself (or clear it) while it runs.
    Callback running = std::move(slot.callback);
    slot.callback = nullptr;
    const unsigned set = slot.set;
    running();
    if (slot.set == set) slot.callback = std::move(running);
    return !m_Killed;
}

void Tween::Play() {
    if (!RefuseNested("Play") && !m_Killed) m_Playing = true;
}

void Tween::Pause() {
    if (!RefuseNested("Pause") && !m_Killed) m_Playing = false;
}

void Tween::BeginIfNeeded() {
    if (m_Started) return;
    m_Started = true;
    m_Fresh = true;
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
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) position = m_Duration - position;
    return position;
}

void Tween::GotoTime(float time, bool jump) {
    const float total = GetDuration(true);
    time = std::clamp(time, 0.0f, total);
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
        m_CompletedLoops = loop;
        m_Completed = false;
        render(position, true);
        return;
    }

    int crossed = 0;
    while (!m_Killed && serial == m_Serial) {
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
        m_CompletedLoops = loop + 1;
        // The last advance reports its values before the tween completes.
        if (lastLoop && m_UpdateDue) {
            m_UpdateDue = false;
            if (!Invoke(&Callbacks::onUpdate) || serial != m_Serial) return;
        }
        if (!jump && !Invoke(&Callbacks::onStepComplete)) return;
        if (serial != m_Serial) return;
        if (lastLoop) {
            Finish();
            return;
        }
        if (time <= loopEnd) return;
        // Beyond kMaxLoopsPerAdvance, the loops one advance passes over are not played one
        // by one: play goes on in the loop that holds `time`, so that an advance's work
        // stays bounded whatever the duration and the number of loops.
        if (++crossed >= kMaxLoopsPerAdvance) m_CompletedLoops = std::max(m_CompletedLoops, LoopAt(time));
        if (m_LoopType == LoopType::Restart) render(0, true);
    }
}

void Tween::Finish() {
    m_Completed = true;
    m_Playing = false;
    const unsigned serial = m_Serial;
    if (!Invoke(&Callbacks::onComplete)) return;
    // A completion callback that restarted the tween keeps it.
    if (serial == m_Serial && m_AutoKill && !m_Parent) Kill();
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (m_Killed || !m_Playing || m_Completed || m_Parent) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    float delta = m_IgnoreTimeScale ? unscaledDelta : scaledDelta;
    if (m_DelayElapsed < m_Delay) {
        m_DelayElapsed += delta;
        if (m_DelayElapsed < m_Delay) return;
        delta = m_DelayElapsed - m_Delay;
        m_DelayElapsed = m_Delay;
    }
    BeginIfNeeded();
    if (m_Killed) return;
    const unsigned serial = m_Serial + 1;
    m_UpdateDue = true;
    GotoTime(m_Time + delta, false);
    const bool due = std::exchange(m_UpdateDue, false);
    if (due && !m_Killed && serial == m_Serial) Invoke(&Callbacks::onUpdate);
}

void Tween::GotoInParent(float localTime, bool jump) {
    m_TimeInParent = localTime;
    if (!m_Started) {
        if (localTime < m_Delay) return;
        BeginIfNeeded();
    }
    GotoTime(localTime - m_Delay, jump);
}

void Tween::Restart(bool includeDelay) {
    if (RefuseNested("Restart") || m_Killed) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    if (m_Started) GotoTime(0, true);
    ++m_Serial;
    m_Time = 0;
    m_CompletedLoops = 0;
    m_Completed = false;
    m_Fresh = true;
    m_DelayElapsed = includeDelay ? 0 : m_Delay;
    m_Playing = true;
}

void Tween::Rewind() {
    if (RefuseNested("Rewind") || m_Killed) return;
    Restart(true);
    m_Playing = false;
}

void Tween::Complete() {
    if (RefuseNested("Complete") || m_Killed || m_Completed || m_Loops < 0) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    m_DelayElapsed = m_Delay;
    BeginIfNeeded();
    if (!m_Killed) GotoTime(GetDuration(true), false);
}

void Tween::Goto(float time, bool andPlay) {
    if (RefuseNested("Goto") || m_Killed) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    m_DelayElapsed = m_Delay;
    BeginIfNeeded();
    if (m_Killed) return;
    GotoTime(time, true);
    if (!m_Killed) m_Playing = andPlay;
}

void Tween::Kill(bool complete) {
    if (RefuseNested("Kill") || m_Killed) return;
    if (complete) Complete();
    if (m_Killed) return;
    m_Killed = true;
    m_Playing = false;
    ++m_Serial;
    Invoke(&Callbacks::onKill);
}

}  // namespace engine
