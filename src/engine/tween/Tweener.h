#pragma once
#include <cmath>
#include <functional>
#include <type_traits>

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

// A tween of one value from a start to an end, read and written through accessors. The
// start is the value the getter gives when the tween starts (after its delay), or the one
// given to SetFrom; Restart and Rewind go back to it.
// NOTE: accessors of scene objects must not hold raw pointers; the builders in Tweens hold
// Refs and set the tween's target, so that a destroyed object ends the tween.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration, kDefaultEase), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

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
    void Startup() override {
        if (!m_HasFrom && m_Getter) m_Start = m_Getter();
    }
    void Render(float, float to, bool) override {
        if (!m_Setter || !TargetAlive()) return;
        const float duration = GetDuration(false);
        m_Setter(TweenInterpolate(m_Start, m_End, duration > 0 ? to / duration : 1.0f));
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
    bool m_HasFrom = false;
};

}  // namespace engine
