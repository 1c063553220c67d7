/*
 * Checks tweens against known poses, callback orders and lifetimes, using a real runner that the
 * test moves in steps of 0.1 s. A tween is made through a Tweens function, set up by chained calls
 * on the returned reference, then moved on by Step, or directly by Goto, Complete, Rewind or
 * Restart. Callbacks write to the fixture's shared log, so one list shows both how often and in
 * which order they ran. A tween that ends is freed by the runner unless SetAutoKill(false) keeps
 * it, so tests that look at one afterwards either switch that off or hold a Ref, which empties
 * when the tween goes.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Ref;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace tween_test {
namespace {

// A component with one float behind a getter and a setter. It gives Tweens::Property a target that
// is not a Transform, so the value can only be reached through the two member functions passed in.
class Gauge : public engine::Component {
public:
    float GetLevel() const { return m_Level; }
    void SetLevel(float level) { m_Level = level; }

private:
    float m_Level = 0;
};

TEST_F(TweenTest, MovesLinearlyAndCompletesOnceAtTheEnd) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {2, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(Record("complete"));
    Step(5);
    EXPECT_NEAR(mover.GetLocalPosition().x, 1.0f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(5);
    EXPECT_NEAR(mover.GetLocalPosition().x, 2.0f, 1e-6f);
    // These steps run past the end of the tween. They would show a second "complete" in the log,
    // or a position carried beyond 2.
    Step(3);
    EXPECT_EQ(log, (Lines{"complete"}));
    EXPECT_EQ(mover.GetLocalPosition(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {1, 0, 0}, 1.0f);
    EXPECT_EQ(tween.GetEase(), Ease::OutQuad);
    tween.Goto(0.5f);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.75f, 1e-6f);
}

TEST_F(TweenTest, ScaleWithOutBackOvershootsAtKnownPoint) {
    engine::Transform& box = MakeObject();
    box.SetLocalScale({0, 0, 0});
    // Auto-kill is off because the second Goto lands on the end of the tween, and the object has
    // to stay valid around that call.
    Tween& tween = Tweens::Scale(box, 1.0f, 0.3f).SetEase(Ease::OutBack).SetAutoKill(false);
    tween.Goto(0.15f);
    // OutBack at half time is 1 + 2.70158 x (-0.5)^3 + 1.70158 x (-0.5)^2 = 1 - 0.3376975 +
    // 0.425395 = 1.0876975, already past the target scale of 1. The end must still be exactly 1.
    EXPECT_NEAR(box.GetLocalScale().x, 1.0876975f, 1e-5f);
    tween.Goto(0.3f);
    EXPECT_EQ(box.GetLocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, HandleEmptiesOnceTheTweenIsKilledAndFreed) {
    engine::Transform& mover = MakeObject();
    // The Ref is what makes the later checks possible: a plain reference would dangle once the
    // runner frees the tween, while the Ref turns false.
    Ref<Tween> handle(&Tweens::LocalMove(mover, {1, 0, 0}, 1.0f));
    Step();
    ASSERT_TRUE(handle);
    handle->Kill();
    EXPECT_TRUE(handle) << "a killed tween is freed at the end of the runner's step";
    // Killing and freeing are two stages. Kill makes the tween inactive at once, but the object
    // stays reachable until the next step removes it from the runner.
    EXPECT_FALSE(handle->IsActive());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(runner.GetCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheDelayEnds) {
    engine::Transform& mover = MakeObject();
    Tweens::LocalMove(mover, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Record("start"));
    Step(3);
    EXPECT_EQ(mover.GetLocalPosition().x, 0.0f);
    mover.SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    // 0.3 s + 0.2 s uses up the delay exactly, so OnStart has fired but no tween time has passed.
    // The start is the 4 set during the delay, not the 0 at creation; half a second later the
    // value is 4 + (10 - 4) x 0.5 = 7.
    Step(2);
    EXPECT_EQ(log, (Lines{"start"}));
    EXPECT_NEAR(mover.GetLocalPosition().x, 4.0f, 1e-4f);
    Step(5);
    EXPECT_NEAR(mover.GetLocalPosition().x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, RestartLoopsFireEachStepAndCompleteOnce) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {1, 0, 0}, 0.4f)
                       .SetEase(Ease::Linear)
                       .SetLoops(3, LoopType::Restart)
                       .OnStepComplete(Record("step"))
                       .OnComplete(Record("complete"));
    Step(6);  // 0.6 s: in the second loop, halfway
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(tween.GetCompletedLoops(), 1);
    // 1.6 s in all, past the 3 x 0.4 = 1.2 s of the loops. The last loop fires its step callback
    // too, ahead of the single "complete", and the position stays at the end value instead of
    // returning to the start.
    Step(10);
    EXPECT_EQ(log, (Lines{"step", "step", "step", "complete"}));
    EXPECT_NEAR(mover.GetLocalPosition().x, 1.0f, 1e-6f);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {1, 0, 0}, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    tween.Goto(1.5f);  // half way back: InQuad of 0.5, read backwards from the end
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.25f, 1e-5f);
    tween.Goto(2.0f);
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.0f, 1e-6f);
    EXPECT_TRUE(tween.IsComplete());
}

// Rewound, or sent back into a loop that plays backwards, a yoyo tween shows the pose of
// that point: away from a loop's midpoint, reading it forwards would show another one.
TEST_F(TweenTest, YoyoTweensSentBackwardsShowThePoseOfThatPoint) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {1, 0, 0}, 1.0f).SetEase(Ease::InQuad).SetLoops(4, LoopType::Yoyo).SetAutoKill(false);
    struct Jump {
        float time, x;  // InQuad of the position in its loop, read backwards in odd loops
    };
    // The times fall from one jump to the next, so each Goto after the first goes backwards. At
    // 3.9 the tween is 0.9 into loop 3, which is odd: read backwards that is 0.1, and InQuad gives
    // 0.01. At 2.3 it is 0.3 into the even loop 2, giving 0.09.
    for (const Jump& jump : {Jump{3.9f, 0.01f}, Jump{3.2f, 0.64f}, Jump{2.3f, 0.09f}, Jump{1.1f, 0.81f}, Jump{0.7f, 0.49f}}) {
        tween.Goto(jump.time);
        EXPECT_NEAR(mover.GetLocalPosition().x, jump.x, 1e-5f) << "at " << jump.time;
    }
    // The rewind starts inside an odd loop, so the direction has to be reset along with the time:
    // the pose is that of loop 0 at its start.
    tween.Goto(3.8f);
    tween.Rewind();
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.0f, 1e-6f);
    EXPECT_EQ(tween.GetCompletedLoops(), 0);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, CompletingJumpsThroughEveryLoopWithItsCallbacks) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {1, 0, 0}, 0.5f).SetLoops(5).OnStepComplete(Record("step")).OnComplete(Record("complete"));
    // No Step is needed: the five step callbacks and the final one all run inside this call.
    tween.Complete();
    EXPECT_EQ(log, (Lines{"step", "step", "step", "step", "step", "complete"}));
}

// A tiny duration with endless loops, or billions of loops, used to take one turn per
// loop in a frame and overflow the loop counter: the advance ends, with a bounded number
// of step callbacks, in the loop that holds its time.
TEST_F(TweenTest, AdvancesThatCrossCountlessLoopsFinish) {
    int steps = 0;
    engine::Transform& mover = MakeObject();
    Tween& endless = Tweens::LocalMove(mover, {1, 0, 0}, 1e-30f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // One step of 0.1 s spans about 1e29 loops of 1e-30 s, far more than an int can count, so
    // neither a turn per loop nor a plain conversion of the count would work.
    Step(3);
    EXPECT_TRUE(endless.IsPlaying());
    // The loop count goes beyond the callback limit because skipped loops still count, while the
    // callbacks stay between one and kMaxLoopsPerAdvance a step. At this scale a float can't tell
    // where in a loop the time falls, so the position is only held to the range 0 to 1.
    EXPECT_GT(endless.GetCompletedLoops(), Tween::kMaxLoopsPerAdvance);
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 3 * Tween::kMaxLoopsPerAdvance);
    EXPECT_TRUE(mover.GetLocalPosition().x >= 0 && mover.GetLocalPosition().x <= 1);

    steps = 0;
    engine::Transform& other = MakeObject("Other");
    Tween& many = Tweens::LocalMove(other, {1, 0, 0}, 1e-6f).SetLoops(2000000000).OnStepComplete([&] { ++steps; }).OnComplete(Record("complete"));
    many.Complete();
    EXPECT_EQ(log, (Lines{"complete"}));
    // Complete crosses two billion loops in one call. The limit on step callbacks applies here as
    // well, with room for one more, and "complete" is still logged once.
    EXPECT_LE(steps, Tween::kMaxLoopsPerAdvance + 1);
    EXPECT_EQ(other.GetLocalPosition().x, 1.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    engine::Transform& hand = MakeObject();
    hand.SetLocalPosition({0, 400, 0});
    Tween& tween = Tweens::Move(hand, {0, 0, 0}, 1.0f).SetEase(Ease::InOutQuint).SetLoops(-1).OnComplete(Record("complete"));
    Step(25);  // 2.5 s: the third loop, halfway
    // InOutQuint is symmetric, so half way through a loop it gives 0.5: from 400 down to 0 that is
    // 200.
    EXPECT_NEAR(hand.GetPosition().y, 200.0f, 1e-2f);
    EXPECT_EQ(tween.GetCompletedLoops(), 2);
    tween.Complete();  // ignored: it has no end
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCompleting) {
    engine::GameObject& door = engine::GameObject::Create("Door");
    // This tween carries both callbacks, to show that losing the target runs OnKill but not
    // OnComplete. The rotation has none and is only watched through its handle.
    Ref<Tween> move(&Tweens::LocalMove(door.GetTransform(), {1, 0, 0}, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill")));
    Ref<Tween> turn(&Tweens::LocalRotate(door.GetTransform(), {0, 0, 90}, 1.0f));
    Step(2);
    engine::Object::Destroy(&door);
    Step();  // the door is being destroyed: the tweens end in this frame's tween step
    EXPECT_EQ(log, (Lines{"kill"}));
    EXPECT_FALSE(move);
    EXPECT_FALSE(turn);
}

TEST_F(TweenTest, PauseStopsPlayResumesRestartGoesBackToTheStart) {
    engine::Transform& mover = MakeObject();
    mover.SetLocalPosition({1, 0, 0});
    Tween& tween = Tweens::LocalMove(mover, {3, 0, 0}, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Step(2);
    tween.Pause();
    Step(3);
    // 0.2 s of the way from 1 to 3 is 1 + 2 x 0.2 = 1.4, and the three paused steps add nothing.
    // Three more after Play make 0.5 s, hence 2.0.
    EXPECT_NEAR(mover.GetLocalPosition().x, 1.4f, 1e-4f);
    tween.Play();
    Step(3);
    EXPECT_NEAR(mover.GetLocalPosition().x, 2.0f, 1e-4f);
    tween.Restart();
    // Restart writes the start pose at once, without a step. The start is the 1 the mover had when
    // the tween began, not its position at the time of the call.
    EXPECT_EQ(mover.GetLocalPosition().x, 1.0f);
    Step(10);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()) << "kept for replay";
    tween.Restart();
    Step(5);
    EXPECT_NEAR(mover.GetLocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, CompleteAndKillWithCompleteJumpToTheEnd) {
    engine::Transform& a = MakeObject("A");
    engine::Transform& b = MakeObject("B");
    Tween& first = Tweens::LocalMove(a, {5, 0, 0}, 1.0f).OnComplete(Record("a complete"));
    Tween& second = Tweens::LocalMove(b, {7, 0, 0}, 1.0f).OnComplete(Record("b complete")).OnKill(Record("b kill"));
    first.Complete();
    // Passing true runs the completion first: the target jumps to 7, then "b complete" is logged
    // ahead of "b kill".
    second.Kill(true);
    EXPECT_EQ(a.GetLocalPosition().x, 5.0f);
    EXPECT_EQ(b.GetLocalPosition().x, 7.0f);
    EXPECT_EQ(log, (Lines{"a complete", "b complete", "b kill"}));
    // Completing also ended this tween, as auto-kill was left on. Reading it is still valid
    // because no step has run since, and freeing waits for one.
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessToldToIgnoreIt) {
    engine::Transform& scaled = MakeObject("Scaled");
    engine::Transform& unscaled = MakeObject("Unscaled");
    Tweens::LocalMove(scaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMove(unscaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    // Four steps are 0.4 s of real time but 0.2 s at half scale. At scale 0 the first tween stands
    // still while the other goes on to 0.8.
    engine::Time::SetTimeScale(0.5f);
    Step(4);
    EXPECT_NEAR(scaled.GetLocalPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled.GetLocalPosition().x, 0.4f, 1e-4f);
    engine::Time::SetTimeScale(0);
    Step(4);
    EXPECT_NEAR(scaled.GetLocalPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled.GetLocalPosition().x, 0.8f, 1e-4f);
}

TEST_F(TweenTest, AnyFloatThroughAGetterAndSetterOfAComponent) {
    auto& gauge = engine::GameObject::Create("Gauge").AddComponent<Gauge>();
    gauge.SetLevel(2);
    // Only the end value is given; the start, 2, is read through the getter. Half way that makes 2
    // + (4 - 2) x 0.5 = 3.
    Tween& tween = Tweens::Property(gauge, &Gauge::GetLevel, &Gauge::SetLevel, 4.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(tween.GetTarget(), &gauge);
    Step(5);
    EXPECT_NEAR(gauge.GetLevel(), 3.0f, 1e-4f);

    float free = 10;
    // This form works on two callables and no component. They hold the local by reference, so it
    // must outlive the steps that move the tween.
    Tweens::Float([&] { return free; }, [&](const float& v) { free = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(free, 5.0f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    engine::Transform& a = MakeObject("A");
    engine::Transform& b = MakeObject("B");
    Tweens::LocalMove(a, {1, 0, 0}, 1.0f);
    Tweens::Scale(a, 2.0f, 1.0f);
    Tween& other = Tweens::LocalMove(b, {1, 0, 0}, 1.0f);
    // The count covers both tweens on A, the move and the scale. They are killed without
    // completing, so A stays at the origin, and the following step removes them from the runner.
    EXPECT_EQ(Tweens::Kill(a), 2);
    Step();
    EXPECT_EQ(runner.GetCount(), 1u);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(a.GetLocalPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, TweenMadeInACallbackStartsInTheNextFrame) {
    engine::Transform& mover = MakeObject();
    // The duration is one step, so this tween completes in the first Step and its callback adds a
    // new one while the runner is still at work. Had the new tween advanced in that same step, x
    // would already read 0.9 there instead of 1.
    Tweens::LocalMove(mover, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::LocalMove(mover, {0, 0, 0}, 1.0f).SetEase(Ease::Linear);
    });
    Step();
    EXPECT_EQ(mover.GetLocalPosition().x, 1.0f);
    Step();
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.9f, 1e-4f);
}

TEST_F(TweenTest, ACallbackRestartingItsOwnTweenReplaysIt) {
    engine::Transform& mover = MakeObject();
    int plays = 0;
    // Declared ahead of the tween so that the callback can capture it by reference; it is read
    // when the callback runs, after the assignment.
    Ref<Tween> tween;
    tween = &Tweens::LocalMove(mover, {1, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        if (++plays < 3) tween->Restart();
    });
    // A play lasts two steps, so five steps finish two plays and half of the third. A restart from
    // within OnComplete has to win over auto-kill; only the third completion, which doesn't
    // restart, lets the tween be freed.
    Step(5);
    EXPECT_EQ(plays, 2);
    EXPECT_TRUE(tween);
    Step(5);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(tween) << "the last play ends it";
}

}  // namespace
}  // namespace tween_test

namespace tween_test {
namespace {

TEST_F(TweenTest, ACallbackMayReplaceOrClearItselfWhileItRuns) {
    engine::Transform& mover = MakeObject();
    Tween& tween = Tweens::LocalMove(mover, {1, 0, 0}, 0.1f).SetLoops(3).SetAutoKill(false);
    // Each assignment replaces the function that is running at that moment, so the tween must keep
    // the running one alive until it returns. Loop one logs "first" and installs the inner
    // callback, loop two logs "second" and clears it, and loop three has nothing to call.
    tween.OnStepComplete([&] {
        log.push_back("first");
        tween.OnStepComplete([&] {
            log.push_back("second");
            tween.OnStepComplete(nullptr);
        });
    });
    Step(5);
    EXPECT_EQ(log, (Lines{"first", "second"}));
}

}  // namespace
}  // namespace tween_test
