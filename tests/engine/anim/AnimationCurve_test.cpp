/*
 * Evaluates curves at chosen times and compares the results with values worked out by hand.
 * Covered are the shape between keys, the order of keys, the behaviour outside the first and last
 * key for each wrap mode, and steps made with infinite tangents. The curves stand alone, so no
 * engine is started.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::CurveWrap;
using engine::Keyframe;
using engine::kInfiniteTangent;

namespace {

TEST(AnimationCurveTest, HermiteSegmentsFollowTheTangents) {
    // A key is time, value, incoming tangent, outgoing tangent. Both tangents facing the segment
    // equal its slope of 2, so the curve is a straight line and 0.25 gives 0.5.
    AnimationCurve straight({{0, 0, 0, 2}, {1, 2, 2, 0}});
    EXPECT_NEAR(straight.Evaluate(0.25f), 0.5f, 1e-6f);
    // Flat tangents at both ends: smoothstep.
    AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Smoothstep is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(smooth.Evaluate(-1), 0.0f) << "clamped before the first key";
    EXPECT_EQ(smooth.Evaluate(3), 1.0f) << "clamped after the last key";
}

TEST(AnimationCurveTest, KeysAreSortedAndMakeLinearDrawsStraightLines) {
    // Given out of order on purpose. Once sorted, 1.5 lies between (1, 1) and (2, 4) and gives
    // 2.5.
    AnimationCurve curve({{2, 4}, {0, 0}, {1, 1}});
    curve.MakeLinear();
    EXPECT_EQ(curve.GetKeys().front().time, 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 2.5f, 1e-6f);
    curve.AddKey({3, 0});
    EXPECT_EQ(curve.GetEndTime(), 3.0f);
    // A curve without keys reads as 0, and one with a single key has that key's value at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve({{5, 7}}).Evaluate(-3), 7.0f);
}

struct WrapCase {
    CurveWrap wrap;
    float time;
    float expected;
};

class CurveWrapModes : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CurveWrapModes, RepeatOutsideTheKeys) {
    AnimationCurve ramp({{1, 0, 0, 1}, {3, 2, 1, 0}});  // straight from (1, 0) to (3, 2)
    ramp.SetWrap(GetParam().wrap);
    EXPECT_NEAR(ramp.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

// The keys span 1 to 3, a period of 2. Loop takes 3.5 back to 1.5, which gives 0.5, and the end
// time 3 itself back to 1. PingPong mirrors instead: 3.5 is read at 2.5, and 0.5, before the first
// key, at 1.5.
INSTANTIATE_TEST_SUITE_P(Curve, CurveWrapModes,
                         ::testing::Values(WrapCase{CurveWrap::Clamp, 5, 2}, WrapCase{CurveWrap::Clamp, 0, 0},
                                           WrapCase{CurveWrap::Loop, 3.5f, 0.5f}, WrapCase{CurveWrap::Loop, 0.5f, 1.5f},
                                           WrapCase{CurveWrap::Loop, 3, 0}, WrapCase{CurveWrap::PingPong, 3.5f, 1.5f},
                                           WrapCase{CurveWrap::PingPong, 5.5f, 0.5f}, WrapCase{CurveWrap::PingPong, 0.5f, 0.5f}));

// The reel of the rule puzzles: a looping ramp maps a phase to its fractional part, and a
// step curve is 1 below showCount / N and 0 from there (N = 5 faces, 3 shown).
TEST(AnimationCurveTest, ReelCurvesRepeatWithFractionalPhaseAndStepAtAnInfiniteSlope) {
    AnimationCurve position({{0, 0, 0, 1}, {1, 1, 1, 0}});
    position.SetWrap(CurveWrap::Loop);
    // The infinite incoming tangent at 0.6 holds the previous value of 1 right up to that key,
    // where 0 takes over.
    AnimationCurve scale({{0, 1, 0, 0}, {0.6f, 0, kInfiniteTangent, 0}, {1, 0, 0, 0}});
    scale.SetWrap(CurveWrap::Loop);
    EXPECT_NEAR(position.Evaluate(1.2f), 0.2f, 1e-5f);
    EXPECT_NEAR(position.Evaluate(-0.3f), 0.7f, 1e-5f);
    EXPECT_NEAR(position.Evaluate(1.0f), 0.0f, 1e-6f) << "a whole phase reads as 0";
    EXPECT_EQ(scale.Evaluate(0.4f), 1.0f);
    EXPECT_EQ(scale.Evaluate(0.59f), 1.0f) << "a step, not a ramp";
    EXPECT_EQ(scale.Evaluate(0.6f), 0.0f);
    EXPECT_EQ(scale.Evaluate(0.8f), 0.0f);
    // Time 1 wraps to phase 0, so the first key's value is read and not the last key's 0.
    EXPECT_EQ(scale.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(scale.Evaluate(1.2f), 1.0f);
}

}  // namespace
