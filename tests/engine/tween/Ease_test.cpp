/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. A table gives single
 * points worked out by hand, and loops over EaseNames test the rules shared by every curve. The
 * power curves are compared with their std::pow forms over the whole range, and the overshoot of
 * OutBack is measured by sampling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <vector>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Looks the ease up in the name table, so a failed case prints its name and time.
void PrintTo(const EasePoint& p, std::ostream* out) {
    for (const auto& [name, ease] : engine::EaseNames()) {
        if (ease == p.ease) *out << name;
    }
    *out << "(" << p.t << ")";
}

class EaseAtKnownPoints : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtKnownPoints, GivesThePennerValue) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f);
}

// The points can be checked by hand: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and InOutQuint at 0.25 is
// 16 * 0.25^5 = 0.015625. The last row is the time at which the first arc of the bounce reaches 1.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseAtKnownPoints,
    ::testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                      EasePoint{Ease::InQuad, 0.5f, 0.25f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                      EasePoint{Ease::InOutCubic, 0.75f, 0.9375f}, EasePoint{Ease::InOutQuint, 0.25f, 0.015625f},
                      EasePoint{Ease::InOutQuint, 0.75f, 0.984375f}, EasePoint{Ease::InOutQuint, 0.5f, 0.5f},
                      EasePoint{Ease::OutBack, 0.5f, 1.0876975f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
                      EasePoint{Ease::InSine, 0.5f, 0.29289322f}, EasePoint{Ease::InCirc, 0.5f, 0.13397460f},
                      EasePoint{Ease::InOutExpo, 0.25f, 0.015625f}, EasePoint{Ease::OutElastic, 0.5f, 1.015625f},
                      EasePoint{Ease::OutBounce, 0.5f, 0.765625f}, EasePoint{Ease::InBounce, 0.5f, 0.234375f},
                      EasePoint{Ease::OutBounce, 1 / 2.75f, 1.0f}));

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    std::set<Ease> seen;
    for (const auto& [name, ease] : engine::EaseNames()) {
        seen.insert(ease);
        // The ends are compared exactly, not with a tolerance, so a tween that finishes lands on
        // its target value.
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << name;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << name;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << name;
    }
    // The enum counts from 0 and InOutBounce must stay its last entry for this sum to hold. The
    // set drops repeats, so two names for one ease cannot hide a missing one.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1) << "every ease has a content name";
}

// The power eases are multiplied out; their textbook forms, with std::pow, are the reference.
TEST(EaseTest, PowerEasesEqualTheirPowFormsAcrossTheirRange) {
    struct PowerEases {
        Ease in, out, inOut;
        float power;
    };
    const PowerEases families[] = {{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 2},
                                   {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 3},
                                   {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, 4},
                                   {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, 5}};
    // Points close to the middle, where the in-out curves change formula, and close to both ends.
    std::vector<float> times = {0.4999f, 0.5001f, 1e-3f, 0.999f};
    for (int i = 0; i <= 64; ++i) times.push_back(static_cast<float>(i) / 64);
    for (const PowerEases& family : families) {
        const float p = family.power;
        for (float t : times) {
            // For power 2 this gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 0.5^2 / 2 = 0.875 at 0.75.
            const float inOut = t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
            EXPECT_NEAR(EaseValue(family.in, t), std::pow(t, p), 1e-6f) << "power " << p << " at " << t;
            EXPECT_NEAR(EaseValue(family.out, t), 1 - std::pow(1 - t, p), 1e-6f) << "power " << p << " at " << t;
            EXPECT_NEAR(EaseValue(family.inOut, t), inOut, 1e-6f) << "power " << p << " at " << t;
        }
    }
}

TEST(EaseTest, OutBackOvershootsByTenPercentBeforeSettling) {
    float peak = 0;
    // Takes the highest of 1001 samples. They are dense enough to find the peak within the
    // tolerance below.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, static_cast<float>(i) / 1000));
    EXPECT_NEAR(peak, 1.1f, 1e-4f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.9f), 1.0f);
}

}  // namespace
