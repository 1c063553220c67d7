#pragma once
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Sequence;
class TweenRunner;

// The time one runner step advances its tweens by: the scaled delta, and the unscaled one
// for tweens that ignore the time scale, picked by that flag as an index rather than a
// branch. Passed by reference: a step's loop reads it from memory, where the calls of
// each tween's step leave it alone.
struct TweenStep {
    float deltas[2];

    float For(bool ignoreTimeScale) const { return deltas[ignoreTimeScale]; }
    // Neither delta negative nor NaN: the only steps the common step takes (see AdvanceShowing).
    bool IsForward() const { return deltas[0] >= 0 && deltas[1] >= 0; }
};

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// Something that changes over time: a value tween (Tweener) or a Sequence of them. A
// tween waits for its delay, then plays its duration once per loop; the runner advances
// it every frame with the game's scaled time (or the unscaled time when asked). Settings
// return the tween so that they chain:
//     Tweens::LocalMove(door, {2, 0, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(open);
//
// A tween is an engine object: keep it as a Ref<Tween>, which empties once the tween has
// been killed and freed (at the end of the runner's next step). A finished tween kills
// itself unless SetAutoKill(false), which keeps it for Restart.
// A tween that was given a target (every tween of a scene object is) is killed, without
// its completion callbacks, once that target is being destroyed.
// NOTE: a tween placed in a sequence belongs to the sequence: its own controls (play,
// pause, kill...) are refused; control the sequence.
// Tweens live in their runner's pool (TweenPool): they are made only through a runner.
class Tween : public Object {
public:
    using Callback = std::function<void()>;
    // Loops one advance plays through one by one, each with its step callback; the rest
    // of a longer advance is skipped to the loop it ends in.
    static constexpr int kMaxLoopsPerAdvance = 64;

    ~Tween() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times the duration plays; -1 forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    // Advance with unscaled time, so that the tween plays while the game is paused.
    Tween& SetIgnoreTimeScale(bool ignore);
    // The object whose destruction ends the tween; nullptr for none.
    Tween& SetTarget(Object* target);

    // Called when the tween leaves its delay for the first time.
    Tween& OnStart(Callback callback);
    // Called after every advance of the values (the last one before OnComplete).
    Tween& OnUpdate(Callback callback);
    // Called at the end of every loop, the last one included.
    Tween& OnStepComplete(Callback callback);
    // Called once when the last loop ends.
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    // Back to the start values and plays again; includeDelay waits for the delay again.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind();
    // Jumps to the end, firing the callbacks on the way. Ignored for endless loops.
    void Complete();
    // Ends the tween where it is (or at its end with complete). Its Refs empty at the end
    // of the runner's step.
    void Kill(bool complete = false);
    // Jumps to a time (after the delay, across loops) without callbacks on the way.
    void Goto(float time, bool andPlay = false);

    bool IsActive() const { return !m_Life.killed; }
    bool IsPlaying() const { return !m_Life.killed && m_Life.playing && !m_Life.completed; }
    bool IsComplete() const { return m_Life.completed; }
    bool IsInSequence() const { return m_Parent != nullptr; }
    // One loop's duration, or every loop's (infinity for endless loops); without the delay.
    // Every loop's is never shorter than the loops played one after the other.
    float GetDuration(bool includeLoops = true) const;
    // Time played after the delay, across loops.
    float GetElapsed() const { return m_Time; }
    int GetCompletedLoops() const { return m_CompletedLoops; }
    float GetDelay() const { return m_Delay; }
    Ease GetEase() const { return m_Ease; }
    int GetLoops() const { return m_Loops; }
    Object* GetTarget() const { return m_Target.Get(); }

protected:
    Tween(float duration, Ease ease);

    // Puts the values at an eased fraction of one loop (0..1, beyond for Back and Elastic;
    // 1 when the loop takes no time). `from` is where the previous call left off; `jump`
    // says that nothing on the way must fire (sequences use both).
    virtual void Render(float from, float to, bool jump) = 0;
    // Called once, when the tween first leaves its delay: capture start values here.
    virtual void Startup() {}
    // Runner use: advance by this frame's time, the general way. Tweens with a cheaper
    // common step override it with AdvanceShowing.
    virtual void Advance(const TweenStep& step);
    // Advance whose common step (playing on inside the current loop) only eases the time
    // and calls show(target, eased) to put the values there, without the walk over loops
    // or a second look at the target; every other step takes the general way. Only for a
    // forward step: the runner sends the others the general way itself.
    template <class Show>
    void AdvanceShowing(const TweenStep& step, Show&& show);

    // Whether the values can still be set (the target exists).
    bool TargetAlive() const {
        Object* target;
        return ReachTarget(target);
    }
    // The target, or nullptr for a tween without one; false when it has one that is gone
    // or being destroyed, whose values must no longer be set.
    bool ReachTarget(Object*& target) const {
        target = nullptr;
        if (!m_HasTarget) return true;
        target = m_Target.Get();
        return target && !target->IsDestroying();
    }

    // True until a render that was not a jump: callbacks placed exactly at `from` fire.
    bool IsFresh() const { return m_Fresh; }
    void SetDuration(float duration);
    bool HasStarted() const { return m_Life.started; }
    // Refuses a change once the tween has started; returns whether it was refused.
    bool RefuseAfterStart(const char* what) const;

    // Sequence use: this tween's span in its parent, delay included.
    float GetSpan() const;
    // Sequence use: puts a nested tween at a local time (delay included) of its span.
    void GotoInParent(float localTime, bool jump);
    float GetTimeInParent() const { return m_TimeInParent; }
    // Sequence use: whether a callback just changed where this tween is (restart, kill...),
    // so that a running render must stop.
    unsigned GetSerial() const { return m_Serial; }

private:
    friend class Sequence;
    friend class TweenRunner;

    void BeginIfNeeded();
    void GotoTime(float time, bool jump);
    // The loop that plays at `time` (the last one for times beyond it).
    int LoopAt(float time) const;
    // Enters a loop (the count of loops completed) and sets the window a step inside it reads.
    void SetCompletedLoops(int loops);
    float LoopPosition(float time, int& loop) const;
    // Playing, started, neither complete nor killed, out of its delay, not in a sequence.
    bool IsStepping() const;
    // Recomputes m_StepLimit; called by everything that changes what IsStepping reads or the loop.
    void UpdateStepLimit();
    // The eased fraction of a position (0..duration) in a loop.
    float Eased(float position) const;
    bool RefuseNested(const char* what) const;
    // A callback and how often it was set, so that one running can tell it was replaced.
    struct Slot {
        Callback callback;
        unsigned set = 0;
    };
    // Kept apart from the timing fields, made when the first callback is set: most
    // tweens of a frame have none, and the fields they do read stay close together.
    struct Callbacks {
        Slot onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    bool Invoke(Slot Callbacks::*which);
    void Assign(Slot Callbacks::*which, Callback callback);
    void Finish();

    // What the common step reads and writes starts on a cache line of its own (the pool
    // starts every tween on a line), followed by the fields of the tween's kind (start,
    // end, accessor): for a float tween in place the step reads that one line and nothing
    // else. The object's own fields and the rest of the tween's come before it.
    struct Life {
        bool playing = true;
        bool started = false;
        bool completed = false;
        bool killed = false;
    };
    Life m_Life;
    bool m_AutoKill = true;
    bool m_UpdateDue = false;  // an advance has yet to report its values (OnUpdate)
    float m_Delay = 0;
    float m_DelayElapsed = 0;
    // The current loop as a step inside it sees it: the un-eased fraction is
    // (time - origin) * slope (the slope negative for a loop played backwards), and
    // the loop ends at the first float time not below its end, or never for no duration.
    float m_LoopEnd = 0;
    float m_Duration;
    int m_Loops = 1;
    int m_CompletedLoops = 0;
    LoopType m_LoopType = LoopType::Restart;
    float m_TimeInParent = -1;
    unsigned m_Serial = 0;
    Sequence* m_Parent = nullptr;  // NOTE: the parent owns this tween; the pointer lives as long as it
    Ref<Object> m_Target;          // read only when m_HasTarget

    alignas(TweenPool::kCacheLine) float m_Time = 0;  // after the delay, across loops
    // m_LoopEnd while the tween plays on in its loop, out of its delay (IsStepping);
    // -infinity otherwise, so that one comparison sends every other step the general way.
    float m_StepLimit = -std::numeric_limits<float>::infinity();
    double m_LoopOrigin = 0;
    double m_LoopSlope = 0;
    std::unique_ptr<Callbacks> m_Callbacks;
    float m_Position = 0;  // eased fraction of the current loop, as last rendered
    Ease m_Ease;
    bool m_IgnoreTimeScale = false;
    bool m_HasTarget = false;
    bool m_Fresh = true;
};

template <class Show>
void Tween::AdvanceShowing(const TweenStep& step, Show&& show) {
    assert(step.IsForward() && "the runner takes backward and NaN steps the general way");
    const float time = m_Time + step.For(m_IgnoreTimeScale);
    Object* target = nullptr;
    assert(!m_Parent && "the runner holds no tween of a sequence");
    // Playing on inside the loop it plays, with nothing but OnUpdate to fire; the time
    // needs no clamping (a loop ends within the total), and a forward step never takes it
    // below where it was.
    if (!(time < m_StepLimit) || !ReachTarget(target)) [[unlikely]] {
        Tween::Advance(step);
        return;
    }
    assert(IsStepping() && "the step limit is open only while the tween plays on in a loop");
    // Stored before the values are shown, so that a setter that restarts or moves the
    // tween wins; and before the ease, so that the time need not be kept across its call.
    m_Time = time;
    // EaseValue clamps the fraction into 0..1.
    const float eased = EaseValue(m_Ease, static_cast<float>((time - m_LoopOrigin) * m_LoopSlope));
    m_Position = eased;
    m_Fresh = false;
    if (!m_Callbacks) [[likely]] {
        show(target, eased);
        return;
    }
    const unsigned serial = m_Serial;
    show(target, eased);
    if (!m_Life.killed && serial == m_Serial) Invoke(&Callbacks::onUpdate);
}

}  // namespace engine
