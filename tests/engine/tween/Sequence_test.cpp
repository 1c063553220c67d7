/*
 * Plays sequences in frames of 0.1 s and checks which callbacks ran, in what order, and where the
 * tweened transform stands at that moment. A test fills a sequence with tweens, callbacks and
 * intervals, then calls Step, which advances the bare runtime and with it the tween runner. Record
 * hands out callbacks that add a line to the fixture's log, so one comparison of the log checks
 * both order and count. Values in mid-tween are compared with a tolerance, since they come from
 * summed frame times, while resting values are compared exactly.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Ref;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace tween_test {
namespace {

class SequenceTest : public TweenTest {
protected:
    // c0 | A: x 0→1 over 1 s, joined by B: y 0→1 over 0.5 s | c1 | C: x 1→2 over 1 s | c2
    Sequence& Build(engine::Transform& mover) {
        Sequence& sequence = Tweens::NewSequence();
        // Placed at 0 s before any tween is added, so it must be logged ahead of the start
        // callbacks that share its time.
        sequence.InsertCallback(0, Record("c0"));
        sequence.Append(Tweens::LocalMove(mover, {1, 0, 0}, 1.0f)
                            .SetEase(Ease::Linear)
                            .OnStart(Record("A start"))
                            .OnComplete(Record("A complete")));
        // Join starts this tween together with A instead of after it. Its scale goes from 1 to 2
        // over 0 to 0.5 s, inside A's second, so it adds nothing to the length: 1 s for A and 1 s
        // for C make the 2 s the tests expect.
        sequence.Join(Tweens::Property(mover, &engine::Transform::GetLocalScale, &engine::Transform::SetLocalScale,
                                       Vector3(2, 2, 2), 0.5f)
                          .SetEase(Ease::Linear)
                          .OnStart(Record("B start"))
                          .OnComplete(Record("B complete")));
        // Lands at 1 s, the moment where A ends and C starts. The expected logs put it between the
        // two, so items that share a time have to run in the order they were added.
        sequence.AppendCallback(Record("c1"));
        // The end value is absolute. C must take its start from x when it begins, which is 1 after
        // A, and not from the 0 that x holds while the sequence is being built.
        sequence.Append(Tweens::LocalMove(mover, {2, 0, 0}, 1.0f)
                            .SetEase(Ease::Linear)
                            .OnStart(Record("C start"))
                            .OnComplete(Record("C complete")));
        sequence.AppendCallback(Record("c2"));
        sequence.OnComplete(Record("sequence complete"));
        return sequence;
    }
};

TEST_F(SequenceTest, JoinAppendAndCallbacksRunInTimelineOrder) {
    engine::Transform& mover = MakeObject();
    Sequence& sequence = Build(mover);
    EXPECT_EQ(sequence.GetDuration(), 2.0f);
    EXPECT_EQ(runner.GetCount(), 1u) << "the sequence holds its tweens";

    // At 0.3 s x is 0.3 of the way along A, and the joined scale is 0.3 / 0.5 = 0.6 of its way
    // from 1 to 2, hence 1.6.
    Step(3);
    EXPECT_EQ(log, (Lines{"c0", "A start", "B start"}));
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.3f, 1e-4f);
    EXPECT_NEAR(mover.GetLocalScale().x, 1.6f, 1e-4f);
    Step(3);
    EXPECT_EQ(log.back(), "B complete");
    EXPECT_EQ(mover.GetLocalScale(), Vector3(2, 2, 2));
    // Fifteen frames in all make 1.5 s: A is over and C is half way from 1 to 2.
    Step(9);
    EXPECT_EQ(log, (Lines{"c0", "A start", "B start", "B complete", "A complete", "c1", "C start"}));
    EXPECT_NEAR(mover.GetLocalPosition().x, 1.5f, 1e-4f) << "C starts where A left the value";
    // The total is now 2.1 s, one frame past the end, so rounding in the summed frame times cannot
    // leave the last items unplayed.
    Step(6);
    EXPECT_EQ(log, (Lines{"c0", "A start", "B start", "B complete", "A complete", "c1", "C start", "C complete", "c2",
                          "sequence complete"}));
    EXPECT_EQ(mover.GetLocalPosition().x, 2.0f);
}

TEST_F(SequenceTest, OneLargeStepStillRunsEverythingInOrder) {
    engine::Transform& mover = MakeObject();
    Build(mover);
    // A single frame of 5 s covers the whole 2 s timeline. The log must match the one from small
    // steps, and x ends at 2 only if C is applied after A, since both write the same position.
    engine.Backend().SetFrameTime(5.0f);
    Step();
    EXPECT_EQ(log, (Lines{"c0", "A start", "B start", "B complete", "A complete", "c1", "C start", "C complete", "c2",
                          "sequence complete"}));
    EXPECT_EQ(mover.GetLocalPosition().x, 2.0f);
}

TEST_F(SequenceTest, AKeptSequenceReplaysFromTheStartValuesOfItsEarliestTweens) {
    engine::Transform& mover = MakeObject();
    // Without auto-kill off, the sequence would be freed on completing and the handle would be
    // empty, leaving nothing to restart.
    Ref<Tween> sequence(&Build(mover).SetAutoKill(false));
    Step(25);
    ASSERT_TRUE(sequence);
    EXPECT_TRUE(sequence->IsComplete());
    // Drops the first play's lines so that the next comparison sees the replay alone.
    log.clear();

    // The values are checked before any further step, so Restart itself has to put them back. A
    // and C both own a start value for x, 0 and 1, and A's must be the one that remains.
    sequence->Restart();
    EXPECT_EQ(mover.GetLocalPosition().x, 0.0f) << "A's start, not C's";
    EXPECT_EQ(mover.GetLocalScale(), Vector3(1, 1, 1));
    Step(25);
    EXPECT_EQ(log, (Lines{"c0", "B complete", "A complete", "c1", "C complete", "c2", "sequence complete"}))
        << "tweens start once; their completion fires on every play";
    EXPECT_EQ(mover.GetLocalPosition().x, 2.0f);
}

TEST_F(SequenceTest, IntervalsAndInsertPlaceItemsInTime) {
    engine::Transform& mover = MakeObject();
    Sequence& sequence = Tweens::NewSequence();
    // The interval moves the end of the sequence to 0.5 s, so the appended move runs from 0.5 to 1
    // s. The inserted scale runs from 0.2 to 0.4 s and the callback sits at 0.3 s. Neither reaches
    // past the move, so the duration stays 1 s.
    sequence.AppendInterval(0.5f);
    sequence.Append(Tweens::LocalMove(mover, {1, 0, 0}, 0.5f).SetEase(Ease::Linear));
    sequence.Insert(0.2f, Tweens::Property(mover, &engine::Transform::GetLocalScale, &engine::Transform::SetLocalScale,
                                           Vector3(3, 3, 3), 0.2f)
                              .SetEase(Ease::Linear));
    sequence.InsertCallback(0.3f, Record("at 0.3"));
    EXPECT_EQ(sequence.GetDuration(), 1.0f);
    // At 0.3 s the scale tween is 0.1 s into its 0.2 s, half way from 1 to 3.
    Step(3);
    EXPECT_EQ(log, (Lines{"at 0.3"}));
    EXPECT_NEAR(mover.GetLocalScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(mover.GetLocalPosition().x, 0.0f) << "the move waits for the interval";
    // At 0.7 s the move has run 0.2 s of its 0.5 s, which gives 0.4.
    Step(4);
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.4f, 1e-4f);
}

TEST_F(SequenceTest, YoyoSequencePassesItsCallbacksBothWays) {
    engine::Transform& mover = MakeObject();
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMove(mover, {1, 0, 0}, 1.0f).SetEase(Ease::Linear));
    sequence.InsertCallback(0.5f, Record("middle"));
    // The first loop runs forward from 0 to 1 s and the second backward from 1 to 2 s. The
    // callback at 0.5 s is therefore passed at 0.5 s and again at 1.5 s, with the step callback
    // between them at the turn.
    sequence.SetLoops(2, LoopType::Yoyo).OnStepComplete(Record("turn"));
    Step(15);
    EXPECT_EQ(log, (Lines{"middle", "turn", "middle"}));
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.5f, 1e-4f);
    Step(6);
    EXPECT_EQ(mover.GetLocalPosition().x, 0.0f);
}

TEST_F(SequenceTest, ATweenInsideASequenceIsControlledOnlyThroughIt) {
    engine::Transform& mover = MakeObject();
    Tween& move = Tweens::LocalMove(mover, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(move);
    EXPECT_TRUE(move.IsInSequence());
    // Registered before the calls that cause the message. Kill and Pause are both turned down, so
    // the move stays active and reaches 0.5 after five frames as if neither had been called.
    engine.Logs().Expect("inside a sequence is refused");
    move.Kill();
    move.Pause();
    Step(5);
    EXPECT_TRUE(move.IsActive());
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.5f, 1e-4f);

    engine.Logs().Expect("once the tween has started");
    // The sequence has already played, so it takes no more items and its count stays at 1. This
    // refusal is the third one counted below, after those of Kill and Pause.
    sequence.Append(Tweens::LocalMove(mover, {5, 0, 0}, 1.0f));
    EXPECT_EQ(sequence.GetItemCount(), 1u);
    EXPECT_EQ(engine.Logs().Count("is refused"), 3);
}

TEST_F(SequenceTest, ADestroyedTargetInsideASequenceIsSkippedAndTheRestPlaysOn) {
    engine::GameObject& doomed = engine::GameObject::Create("Doomed");
    engine::Transform& survivor = MakeObject("Survivor");
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMove(doomed.GetTransform(), {1, 0, 0}, 1.0f));
    sequence.Join(Tweens::LocalMove(survivor, {1, 0, 0}, 1.0f).SetEase(Ease::Linear));
    sequence.AppendCallback(Record("done"));
    // The target is destroyed at 0.2 s, in the middle of its move. The ten frames after that carry
    // the sequence past 1 s, where the joined move ends and the callback is due.
    Step(2);
    engine::Object::Destroy(&doomed);
    Step(10);
    EXPECT_EQ(log, (Lines{"done"}));
    EXPECT_EQ(survivor.GetLocalPosition().x, 1.0f);
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneItem) {
    engine::Transform& mover = MakeObject();
    // On its own timeline the inner sequence has a callback at 0 s, a move up to 0.5 s and a
    // callback at 0.5 s. The outer interval shifts all of it by 0.5 s, so the whole lasts 1 s.
    Sequence& inner = Tweens::NewSequence();
    inner.AppendCallback(Record("inner start"));
    inner.Append(Tweens::LocalMove(mover, {1, 0, 0}, 0.5f).SetEase(Ease::Linear));
    inner.AppendCallback(Record("inner end"));
    Sequence& outer = Tweens::NewSequence();
    outer.AppendInterval(0.5f);
    outer.Append(inner);
    outer.AppendCallback(Record("outer end"));
    EXPECT_EQ(outer.GetDuration(), 1.0f);
    // At 0.7 s the inner sequence has played 0.2 s of its 0.5 s move, hence 0.4.
    Step(7);
    EXPECT_EQ(log, (Lines{"inner start"}));
    EXPECT_NEAR(mover.GetLocalPosition().x, 0.4f, 1e-4f);
    // Both end callbacks fall at 1 s, and the inner one must come first because the nested item
    // finishes before the callback appended after it.
    Step(4);
    EXPECT_EQ(log, (Lines{"inner start", "inner end", "outer end"}));
}

}  // namespace
}  // namespace tween_test
