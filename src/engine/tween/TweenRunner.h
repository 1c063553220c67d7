#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"

namespace engine {

class Object;
class Runtime;
class Tween;

// Owns the tweens of one runtime and advances them in the frame's tween step, after
// Update and the routines, with the frame's scaled (or unscaled) time. Tweens made while
// it advances start in the next frame. Killed tweens are freed at the end of its step.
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
        (m_Walking ? m_Added : m_Tweens).push_back(std::move(tween));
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
    template <class Fn>
    int ForEachLive(Fn&& fn);
    void Sweep();
    void MergeAdded();

    Runtime& m_Runtime;
    std::vector<std::unique_ptr<Tween>> m_Tweens;  // nullptr where a tween moved into a sequence
    std::vector<std::unique_ptr<Tween>> m_Added;   // made while advancing
    bool m_Walking = false;
};

}  // namespace engine
