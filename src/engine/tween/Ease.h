#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The easing curves of tweens: Robert Penner's equations. Each maps a fraction of a
// tween's duration (0..1) to the fraction of the way from start to end value; Back and
// Elastic go beyond 0..1 on purpose.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease tweens get unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far Back eases overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

// t is clamped to 0..1; the result is exactly 0 at 0 and 1 at 1 for every ease.
float EaseValue(Ease ease, float t);

// "Linear", "OutQuad", ... as content writes them.
const std::vector<std::pair<std::string, Ease>>& EaseNames();

}  // namespace engine
