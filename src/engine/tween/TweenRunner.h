#pragma once
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Object;
class Runtime;
class Tween;
struct TweenStep;

// Owns the tweens of one runtime and advances them in the frame's tween step, after
// Update and the routines, with the frame's scaled (or unscaled) time. Tweens made while
// it advances start in the next frame. Killed tweens are freed at the end of its step.
// It advances them in the order they were made; they live in its pool.
// NOTE: at most one runner exists at a time; tweens are made through it (Tweens).
class TweenRunner final : public EngineModule, public IFrameStep {
public:
    explicit TweenRunner(Runtime& runtime);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the running engine, or nullptr.
    static TweenRunner* Find();
    // The runner of the running engine; there must be one.
    static TweenRunner& Get();

    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto tween = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *tween;
        (m_Walking ? m_Added : m_Tweens).push_back({std::move(tween), &AdvanceEach<T>});
        return ref;
    }

    void RunFrameStep() override;
    void Advance(float scaledDelta, float unscaledDelta);

    // Kills the tweens whose target is `target`; returns how many.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens the runner holds (sequences count once; killed ones until they are freed).
    std::size_t GetCount() const;

    // Sequence use: hands over a tween the runner holds; nullptr when it holds none such.
    std::unique_ptr<Tween> Release(Tween& tween);

private:
    friend class Tween;

    struct Held;
    // Advances the held tweens from `held` on (`count` at most) as long as they are of one
    // kind; returns how many it advanced.
    using AdvanceRun = std::size_t (*)(Held* held, std::size_t count, const TweenStep& step);
    struct Held {
        std::unique_ptr<Tween> tween;  // nullptr where the tween moved into a sequence
        AdvanceRun advance;            // AdvanceEach of its kind; SkipEmpty once empty
    };

    // The kind is known here, so that each call is direct (every tween class is final) and
    // a tween's common step is compiled into the loop: a frame's tweens of one kind, made
    // one after the other, cost no call through a table each.
    template <class T>
    static std::size_t AdvanceEach(Held* held, std::size_t count, const TweenStep& step) {
        static_assert(std::is_final_v<T>, "a tween class the runner holds is final");
        std::size_t i = 0;
        for (; i < count && held[i].advance == &AdvanceEach<T>; ++i) {
            assert(held[i].tween && "an emptied slot advances through SkipEmpty");
            static_cast<T*>(held[i].tween.get())->Advance(step);
        }
        return i;
    }
    // The run of an emptied slot: one slot, nothing to advance.
    static std::size_t SkipEmpty(Held*, std::size_t, const TweenStep&) { return 1; }
    template <class Fn>
    int ForEachLive(Fn&& fn);
    void Sweep();
    void MergeAdded();

    Runtime& m_Runtime;
    TweenPool m_Pool;  // first in, last out: it outlives every tween
    std::vector<Held> m_Tweens;  // in the order they were made
    std::vector<Held> m_Added;   // made while advancing
    bool m_Walking = false;
    // A tween was killed or moved into a sequence since the last sweep: most steps have
    // nothing to sweep and skip the pass over every tween.
    bool m_SweepDue = false;
};

}  // namespace engine
