/*
 * Checks two helpers that put a start value on their target at once and hand out a tween towards
 * an end value. The tests read the target before any frame has run, join the tween into a sequence
 * as a caller would, and step past its duration. They also check that the helpers' handles turn
 * null once their targets are destroyed.
 */
#include <gtest/gtest.h>

#include "actions/ActionsFixture.h"
#include "actions/QAnim_Fading.h"
#include "actions/QAnim_Scaling.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using engine::Color;
using engine::Vector3;

namespace {

class TweenHelpersTest : public actions_test::SceneTest {
protected:
    TweenHelpersTest() { Open("Machines"); }

    engine::SpriteRenderer& MakeSprite(Color color) {
        auto& renderer = engine::GameObject::Create("Picture").AddComponent<engine::SpriteRenderer>();
        renderer.SetColor(color);
        return renderer;
    }
};

TEST_F(TweenHelpersTest, FadingSetsTheFromAlphaAtOnceAndTweensToTheToAlphaKeepingTheColour) {
    engine::SpriteRenderer& sprite = MakeSprite({0.2f, 0.4f, 0.6f, 1.0f});
    Qiro::QAnim_Fading fading(sprite, 0.1f, 0.9f, 1.0f);
    EXPECT_EQ(sprite.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.1f}));
    // The cast gives access to the typed start and end values, and its success shows that a single
    // float is tweened, not the whole colour.
    auto* tween = dynamic_cast<engine::Tweener<float>*>(fading.GetTweener());
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->GetStartValue(), 0.1f);
    EXPECT_EQ(tween->GetEndValue(), 0.9f);
    EXPECT_EQ(tween->GetDuration(), 1.0f);
    EXPECT_EQ(fading.GetSpriteRenderer(), &sprite);

    // The caller joins it into its sequence; something else touches the alpha before it plays.
    engine::Tweens::NewSequence().Join(*tween);
    // After one frame a tween starting from the 0.5 it finds would be far above 0.2, while one
    // starting from 0.1 has barely moved.
    sprite.SetColor(sprite.GetColor().WithAlpha(0.5f));
    harness->Step();
    EXPECT_LT(sprite.GetColor().a, 0.2f) << "it starts from the from value, not from the alpha it finds";
    harness->StepSeconds(1.0f);
    EXPECT_EQ(sprite.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.9f}));
}

TEST_F(TweenHelpersTest, ScalingSetsTheFromScaleAtOnceTweensToTheToScaleAndReplaysFromTheFromScale) {
    engine::Transform& transform = engine::GameObject::Create("Box").GetTransform();
    Qiro::QAnim_Scaling scaling(transform, Vector3(0.0f), Vector3(1.0f, 2.0f, 1.0f), 0.4f);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(0.0f));
    auto* tween = dynamic_cast<engine::Tweener<Vector3>*>(scaling.GetTweener());
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->GetEndValue(), Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(tween->GetDuration(), 0.4f);

    engine::Sequence& sequence = engine::Tweens::NewSequence();
    // Auto-kill is switched off because the finished sequence is restarted below.
    sequence.Join(*tween).SetAutoKill(false);
    harness->StepSeconds(0.2f);
    const Vector3 halfway = transform.GetLocalScale();
    // The bounds are loose so that the check does not depend on the easing curve.
    EXPECT_GT(halfway.y, 0.5f);
    EXPECT_LT(halfway.y, 2.0f);
    // Together with the first 0.2 seconds this makes 0.5, past the duration of 0.4, so the end
    // value must be exact.
    harness->StepSeconds(0.3f);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(1.0f, 2.0f, 1.0f));

    sequence.Restart();
    // No frame runs in between, so Restart itself puts the start value back.
    EXPECT_EQ(transform.GetLocalScale(), Vector3(0.0f)) << "a replay starts from the from scale";
    harness->StepSeconds(0.5f);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(1.0f, 2.0f, 1.0f));
}

TEST_F(TweenHelpersTest, HandlesEmptyWhenTheTargetIsDestroyed) {
    engine::SpriteRenderer& sprite = MakeSprite(Color::White());
    engine::Transform& transform = engine::GameObject::Create("Box").GetTransform();
    Qiro::QAnim_Fading fading(sprite, 0, 1, 1);
    Qiro::QAnim_Scaling scaling(transform, Vector3(0.0f), Vector3(1.0f), 1);
    harness->Step();
    // Both tweens must be alive here, or the nulls below would prove nothing.
    ASSERT_NE(fading.GetTweener(), nullptr);
    ASSERT_NE(scaling.GetTweener(), nullptr);

    engine::Object::Destroy(&sprite.GetGameObject());
    engine::Object::Destroy(&transform.GetGameObject());
    // From here on sprite and transform refer to destroyed objects, so the helpers alone are
    // asked.
    harness->Step(2);
    EXPECT_EQ(fading.GetSpriteRenderer(), nullptr);
    EXPECT_EQ(scaling.GetTransform(), nullptr);
    EXPECT_EQ(fading.GetTweener(), nullptr) << "a tween whose target is gone is killed and freed";
    EXPECT_EQ(scaling.GetTweener(), nullptr);
}

}  // namespace
