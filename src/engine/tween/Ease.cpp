/*
 * Computes easing curves as pure functions of t. EaseValue settles both ends first and then picks
 * a formula, so the helpers only see values between 0 and 1. In-out forms join two half-size
 * curves at t = 0.5, where both halves give 0.5. EaseNames pairs each ease with its text name; a
 * new ease needs an entry there as well as a case in EaseValue.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own lowest point at 0, 0.75, 0.9375 and
// 0.984375. They meet at 1: at t = 1/d the first gives n / (d * d) = 1, since n is d squared, and
// the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// x to a small whole power, multiplied out: std::pow costs far more than the few products.
template <int Power>
float PowerOf(float x) {
    float product = x;
    for (int i = 1; i < Power; ++i) product *= x;
    return product;
}

// Mirrors the "in" curve in both directions, so it starts fast and slows towards 1: for power 3, t
// = 0.5 gives 1 - 0.125 = 0.875.
template <int Power>
float OutPower(float t) {
    return 1 - PowerOf<Power>(1 - t);
}

// In-out forms of the power eases: the "in" half scaled into 0..0.5, the mirrored half after.
template <int Power>
float InOutPower(float t) {
    // Makes the first half end at 0.5: for power 3 the scale is 4, and 4 * 0.125 = 0.5.
    constexpr float kInHalfScale = static_cast<float>(1 << (Power - 1));
    if (t < 0.5f) return kInHalfScale * PowerOf<Power>(t);
    return 1 - PowerOf<Power>(-2 * t + 2) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The formulas alone would miss the ends: InExpo at 0 would give 2^-10, about 0.001, and
    // OutExpo at 1 would fall short by as much.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOutPower<2>(t);
        case Ease::InCubic: return PowerOf<3>(t);
        case Ease::OutCubic: return OutPower<3>(t);
        case Ease::InOutCubic: return InOutPower<3>(t);
        case Ease::InQuart: return PowerOf<4>(t);
        case Ease::OutQuart: return OutPower<4>(t);
        case Ease::InOutQuart: return InOutPower<4>(t);
        case Ease::InQuint: return PowerOf<5>(t);
        case Ease::OutQuint: return OutPower<5>(t);
        case Ease::InOutQuint: return InOutPower<5>(t);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The squared term outweighs the cubic one at first, which pulls the value below 0: about
        // -0.088 at t = 0.5. At 1 the two leave (s + 1) - s = 1.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // The larger overshoot makes up for each half being drawn at half height: t = 0.25
            // gives about -0.1.
            constexpr float s2 = s * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((s2 + 1) * 2 * t - s2)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        // A sine wave under an exponential envelope, one swing per 0.3 of t. The phase offset puts
        // the sine at -1 at the resting end, so OutElastic starts at 1 - 1 = 0.
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // One swing takes 0.225 of t here. At t = 0.5 the sine is -1 and the envelope 1, so
            // both halves meet at 0.5.
            const float c = 2 * kPi / 4.5f;
            if (t < 0.5f) return -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
            return std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

const std::vector<std::pair<std::string, Ease>>& EaseNames() {
    static const std::vector<std::pair<std::string, Ease>> names = {
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
    };
    return names;
}

}  // namespace engine
