#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
TweenRunner* g_Runner = nullptr;
}  // namespace

TweenRunner::TweenRunner(Runtime& runtime) : m_Runtime(runtime) {
    assert(!g_Runner && "only one TweenRunner may exist at a time");
    g_Runner = this;
    m_Tweens.reserve(64);
    m_Added.reserve(16);
    m_Runtime.SetFrameStep(FrameStage::Tweens, this);
}

TweenRunner::~TweenRunner() {
    if (Runtime::Exists() && &Runtime::Current() == &m_Runtime) m_Runtime.SetFrameStep(FrameStage::Tweens, nullptr);
    m_Tweens.clear();
    m_Added.clear();
    g_Runner = nullptr;
}

TweenRunner* TweenRunner::Find() { return g_Runner; }

TweenRunner& TweenRunner::Get() {
    assert(g_Runner && "no TweenRunner exists (the engine adds one)");
    return *g_Runner;
}

void TweenRunner::RunFrameStep() {
    const TimeState& time = m_Runtime.GetTime();
    Advance(time.deltaTime, time.unscaledDeltaTime);
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
    m_Walking = true;
    // In runs of one kind. By index: callbacks may move tweens into sequences (their slot
    // becomes empty); tweens they make wait in m_Added, so that m_Tweens stays in place.
    const TweenStep step{{scaledDelta, unscaledDelta}};
    const std::size_t count = m_Tweens.size();
    if (step.IsForward()) [[likely]] {
        for (std::size_t start = 0; start < count;) {
            Held* run = &m_Tweens[start];
            start += run->advance(run, count - start, step);
        }
    } else {
        // Time going back (or broken): the general step of every tween, which clamps it.
        for (std::size_t i = 0; i < count; ++i) {
            if (Tween* tween = m_Tweens[i].tween.get()) tween->Tween::Advance(step);
        }
    }
    m_Walking = false;
    Sweep();
}

void TweenRunner::Sweep() {
    if (std::exchange(m_SweepDue, false)) {
        std::erase_if(m_Tweens, [](const Held& held) { return !held.tween || held.tween->m_Life.killed; });
    }
    MergeAdded();
}

void TweenRunner::MergeAdded() {
    for (Held& added : m_Added) {
        if (!added.tween) continue;
        // Killed before it ever ran: swept, like any other, at the end of the next step.
        if (added.tween->m_Life.killed) m_SweepDue = true;
        m_Tweens.push_back(std::move(added));
    }
    m_Added.clear();
}

template <class Fn>
int TweenRunner::ForEachLive(Fn&& fn) {
    int count = 0;
    // Kill callbacks may make tweens; those land in m_Added while walking.
    const bool wasWalking = m_Walking;
    m_Walking = true;
    for (auto* list : {&m_Tweens, &m_Added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Tween* tween = (*list)[i].tween.get();
            if (tween && !tween->m_Life.killed && fn(*tween)) ++count;
        }
    }
    m_Walking = wasWalking;
    if (!m_Walking) MergeAdded();
    return count;
}

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    return ForEachLive([&](Tween& tween) {
        if (!tween.m_HasTarget || tween.m_Target.GetHandle() != target->GetHandle()) return false;
        tween.Kill(complete);
        return true;
    });
}

int TweenRunner::KillAll(bool complete) {
    return ForEachLive([&](Tween& tween) {
        tween.Kill(complete);
        return true;
    });
}

std::size_t TweenRunner::GetCount() const {
    auto live = [](const Held& held) { return held.tween != nullptr; };
    return static_cast<std::size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(), live) +
                                    std::count_if(m_Added.begin(), m_Added.end(), live));
}

std::unique_ptr<Tween> TweenRunner::Release(Tween& tween) {
    for (auto* list : {&m_Tweens, &m_Added}) {
        for (Held& held : *list) {
            if (held.tween.get() != &tween) continue;
            m_SweepDue = true;  // for the empty slot
            held.advance = &SkipEmpty;
            return std::move(held.tween);
        }
    }
    return nullptr;
}

}  // namespace engine
