/*
 * Tweens plain variables and a getter and setter pair, and checks where each tween starts, which
 * object it writes to and what ends it. The target decides only the tween's lifetime, so the
 * property tests change or remove it and then destroy objects to see whether the handle empties.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Ref;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace tween_test {
namespace {

TEST_F(TweenTest, AValueInPlaceStartsFromWhatItHoldsAndCanStartElsewhere) {
    Vector3 point{1, 1, 1};
    float level = 5;
    engine::Tweener<Vector3>& move = Tweens::Value(point, Vector3(3, 1, -1), 1.0f);
    move.SetEase(Ease::Linear);
    // SetFrom replaces the held 5 as the start. At 0.4 s of 0.5 s the value is 1 - 0.8 = 0.2.
    Tweens::Value(level, 0.0f, 0.5f).SetFrom(1).SetEase(Ease::Linear);
    Step(4);
    EXPECT_EQ(move.GetStartValue(), Vector3(1, 1, 1));
    EXPECT_NEAR(point.x, 1.8f, 1e-5f);
    EXPECT_NEAR(point.z, 0.2f, 1e-5f);
    EXPECT_NEAR(level, 0.2f, 1e-5f);
    // Both tweens are complete and freed by now, so the move reference must not be used after this
    // step.
    Step(6);
    EXPECT_EQ(point, Vector3(3, 1, -1));
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(runner.GetCount(), 0u);
}

// A tween of an object's property works on that object; its target says only when it ends.
TEST_F(TweenTest, APropertyTweenGivenAnotherTargetStillSetsItsObjectAndEndsWithTheTarget) {
    auto& gauge = engine::GameObject::Create("Gauge").AddComponent<Gauge>();
    engine::GameObject& room = engine::GameObject::Create("Room");
    Ref<Tween> tween(&Tweens::Property(gauge, &Gauge::GetLevel, &Gauge::SetLevel, 10.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetTarget(&room));
    Step(3);
    EXPECT_NEAR(gauge.GetLevel(), 3.0f, 1e-4f);
    // Only the target goes; the gauge lives on and keeps the 3 it had reached at 0.3 s.
    engine::Object::Destroy(&room);
    Step(2);
    EXPECT_FALSE(tween);
    EXPECT_NEAR(gauge.GetLevel(), 3.0f, 1e-4f);
}

TEST_F(TweenTest, APropertyTweenWithoutATargetSetsItsObjectWhileItLives) {
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    auto& gauge = holder.AddComponent<Gauge>();
    Ref<Tween> tween(&Tweens::Property(gauge, &Gauge::GetLevel, &Gauge::SetLevel, 10.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetTarget(nullptr));
    Step(2);
    EXPECT_NEAR(gauge.GetLevel(), 2.0f, 1e-4f);
    // The steps that follow run the tween with its object gone, so the test looks only at the
    // handle and no longer reads the gauge.
    engine::Object::Destroy(&holder);
    Step(3);
    EXPECT_TRUE(tween) << "nothing ends it: it has no target";
    EXPECT_TRUE(tween->IsPlaying());
}

}  // namespace
}  // namespace tween_test
