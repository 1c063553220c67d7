#pragma once
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Values between a start and an end; Back and Elastic eases give t outside 0..1.
template <class T>
T TweenInterpolate(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>) {
        return Lerp(a, b, t);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
    } else {
        return a + (b - a) * t;
    }
}

// A tween of one value from a start to an end. The start is the value the tween finds
// when it starts (after its delay), or the one given to SetFrom; Restart and Rewind go
// back to it. How the value is read and written is the accessor's business
// (AccessorTweener, made by Tweens).
template <class T>
class Tweener : public Tween {
public:
    // Starts from this value instead of the current one.
    Tweener& SetFrom(T start) {
        if (RefuseAfterStart("SetFrom")) return *this;
        m_Start = start;
        m_HasFrom = true;
        return *this;
    }
    // The start value (known once the tween has started, or given by SetFrom).
    const T& GetStartValue() const { return m_Start; }
    const T& GetEndValue() const { return m_End; }

protected:
    Tweener(T end, float duration) : Tween(duration, kDefaultEase), m_End(std::move(end)) {}

    T ValueAt(float eased) const { return TweenInterpolate(m_Start, m_End, eased); }

    T m_Start{};
    T m_End;
    bool m_HasFrom = false;
};

// A Tweener whose value an accessor reads and writes (see TweenAccessors.h): the accessor
// is known here, so that the common step sets the value with no call through a
// std::function or a second look at the target.
template <class T, class Accessor>
class AccessorTweener final : public Tweener<T> {
public:
    AccessorTweener(Accessor accessor, T end, float duration)
        : Tweener<T>(std::move(end), duration), m_Accessor(std::move(accessor)) {}

protected:
    friend class TweenRunner;

    void Startup() override {
        Object* target;
        if (!this->m_HasFrom && this->ReachTarget(target)) m_Accessor.Read(target, this->m_Start);
    }
    void Render(float, float to, bool) override {
        Object* target;
        if (this->ReachTarget(target)) m_Accessor.Write(target, this->ValueAt(to));
    }
    void Advance(const TweenStep& step) override {
        this->AdvanceShowing(step,
                             [this](Object* target, float eased) { m_Accessor.Write(target, this->ValueAt(eased)); });
    }

private:
    Accessor m_Accessor;
};

}  // namespace engine
