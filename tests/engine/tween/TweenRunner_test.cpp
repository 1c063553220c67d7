#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Ref;
using engine::Tween;
using engine::Tweens;

namespace tween_test {
namespace {

class TweenRunnerTest : public TweenTest {
protected:
    // Linear moves to x = 1 over 1 s, one after the other: one run of one kind.
    std::vector<Ref<Tween>> MoveAll(const std::vector<engine::Transform*>& movers) {
        std::vector<Ref<Tween>> tweens;
        for (engine::Transform* mover : movers) tweens.emplace_back(&Tweens::LocalMove(*mover, {1, 0, 0}, 1.0f).SetEase(Ease::Linear));
        return tweens;
    }
    std::vector<engine::Transform*> Movers(int count) {
        std::vector<engine::Transform*> movers;
        for (int i = 0; i < count; ++i) movers.push_back(&MakeObject("Mover"));
        return movers;
    }
};

TEST_F(TweenRunnerTest, ATweenWhoseTargetDiesEndsWhileTheOthersOfItsRunPlayOn) {
    const std::vector<engine::Transform*> movers = Movers(5);
    const std::vector<Ref<Tween>> tweens = MoveAll(movers);
    Step(3);
    engine::Object::Destroy(&movers[2]->GetGameObject());
    Step();
    EXPECT_FALSE(tweens[2]) << "killed in this step's walk and freed at its end";
    EXPECT_EQ(runner.GetCount(), 4u);
    Step(2);
    for (int i : {0, 1, 3, 4}) {
        ASSERT_TRUE(tweens[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(movers[static_cast<std::size_t>(i)]->GetLocalPosition().x, 0.6f, 1e-5f) << "mover " << i;
    }
}

TEST_F(TweenRunnerTest, AValueWhoseOwnerDiesIsNoLongerWritten) {
    float kept = 0;
    float owned = 0;
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    Tweens::Value(kept, 1.0f, 1.0f).SetEase(Ease::Linear);
    Ref<Tween> tween(&Tweens::Value(owned, 1.0f, 1.0f, &owner).SetEase(Ease::Linear));
    Step(2);
    EXPECT_NEAR(owned, 0.2f, 1e-6f);
    engine::Object::Destroy(&owner);
    Step(2);
    EXPECT_FALSE(tween);
    EXPECT_NEAR(owned, 0.2f, 1e-6f) << "not written once its owner was being destroyed";
    EXPECT_NEAR(kept, 0.4f, 1e-6f);
}

// The common step plays on only while nothing but OnUpdate can happen: each control used
// on a tween that is taking it (after frame 5, and a second one after frame 7) must hold,
// delay or move the tween exactly as it would on the general way, and the value shown at
// frame 10 must be the one a jump to the same time shows.
TEST_F(TweenRunnerTest, ControlsUsedBetweenCommonStepsTakeEffectAtTheNextStep) {
    struct Case {
        const char* name;
        float delay;
        std::function<void(Tween&)> atFive;
        std::function<void(Tween&)> atSeven;  // may be empty
        float elapsed;  // at frame 10
        bool playing;
    };
    auto play = [](Tween& tween) { tween.Play(); };
    const std::vector<Case> cases = {
        {"paused, then played", 0, [](Tween& tween) { tween.Pause(); }, play, 0.8f, true},
        {"restarted into its delay", 0.2f, [](Tween& tween) { tween.Restart(); }, nullptr, 0.3f, true},
        {"restarted past its delay", 0.2f, [](Tween& tween) { tween.Restart(false); }, nullptr, 0.5f, true},
        {"rewound, then played", 0, [](Tween& tween) { tween.Rewind(); }, play, 0.3f, true},
        {"sent into its second loop", 0, [](Tween& tween) { tween.Goto(1.2f, true); }, nullptr, 1.7f, true},
        {"sent to a time, paused", 0, [](Tween& tween) { tween.Goto(1.2f); }, nullptr, 1.2f, false},
        {"completed", 0, [](Tween& tween) { tween.Complete(); }, nullptr, 2.0f, false},
    };
    for (const Case& testCase : cases) {
        float stepped = 0;
        float jumped = 0;
        Tween& steps = Tweens::Value(stepped, 1.0f, 1.0f).SetEase(Ease::InOutQuad).SetLoops(2, engine::LoopType::Yoyo);
        steps.SetDelay(testCase.delay).SetAutoKill(false);
        Tween& jumps = Tweens::Value(jumped, 1.0f, 1.0f).SetEase(Ease::InOutQuad).SetLoops(2, engine::LoopType::Yoyo);
        jumps.SetAutoKill(false).Pause();
        for (int frame = 1; frame <= 10; ++frame) {
            Step();
            if (frame == 5) testCase.atFive(steps);
            if (frame == 7 && testCase.atSeven) testCase.atSeven(steps);
        }
        jumps.Goto(steps.GetElapsed());
        EXPECT_NEAR(steps.GetElapsed(), testCase.elapsed, 1e-5f) << testCase.name;
        EXPECT_EQ(steps.IsPlaying(), testCase.playing) << testCase.name;
        EXPECT_EQ(steps.GetCompletedLoops(), jumps.GetCompletedLoops()) << testCase.name;
        EXPECT_NEAR(stepped, jumped, 1e-6f) << testCase.name;
        steps.Kill();
        jumps.Kill();
    }
}

TEST_F(TweenRunnerTest, ATweenKilledBetweenCommonStepsIsNoLongerWritten) {
    float value = 0;
    Ref<Tween> tween(&Tweens::Value(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1));
    Step(3);
    tween->Kill();
    Step(2);
    EXPECT_FALSE(tween);
    EXPECT_NEAR(value, 0.3f, 1e-6f);
}

TEST_F(TweenRunnerTest, ATweenKilledFromItsOwnUpdateIsFreedAtTheEndOfThatStep) {
    const std::vector<engine::Transform*> movers = Movers(3);
    const std::vector<Ref<Tween>> tweens = MoveAll(movers);
    int updates = 0;
    tweens[1]->OnUpdate([&] {
        if (++updates == 3) tweens[1]->Kill();
    });
    Step(3);
    EXPECT_FALSE(tweens[1]);
    EXPECT_EQ(runner.GetCount(), 2u);
    Step(2);
    EXPECT_NEAR(movers[1]->GetLocalPosition().x, 0.3f, 1e-5f) << "left where its last update put it";
    EXPECT_NEAR(movers[0]->GetLocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(movers[2]->GetLocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenRunnerTest, ATweenMadeAndKilledInACallbackIsFreedAtTheEndOfTheNextStep) {
    engine::Transform& mover = MakeObject();
    Ref<Tween> stillborn;
    Tweens::LocalMove(mover, {1, 0, 0}, 0.1f).OnComplete([&] {
        stillborn = &Tweens::LocalMove(mover, {5, 0, 0}, 1.0f);
        stillborn->Kill();
    });
    Step();
    ASSERT_TRUE(stillborn);
    EXPECT_FALSE(stillborn->IsActive());
    Step();
    EXPECT_FALSE(stillborn);
    EXPECT_EQ(runner.GetCount(), 0u);
    EXPECT_EQ(mover.GetLocalPosition().x, 1.0f);
}

// Tweens live in the runner's pool: making many more must move none of those alive.
TEST_F(TweenRunnerTest, TweensAndTheirHandlesStayPutWhileThePoolGrows) {
    engine::Transform& first = MakeObject("First");
    Tween& firstTween = Tweens::LocalMove(first, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    const Ref<Tween> firstHandle(&firstTween);
    Step();
    const std::vector<Ref<Tween>> more = MoveAll(Movers(3 * static_cast<int>(engine::TweenPool::kBlocksPerChunk)));
    Step(2);
    EXPECT_EQ(firstHandle.Get(), &firstTween);
    EXPECT_NEAR(first.GetLocalPosition().x, 0.3f, 1e-5f);
    EXPECT_NEAR(firstTween.GetElapsed(), 0.3f, 1e-5f);
    for (const Ref<Tween>& tween : more) {
        ASSERT_TRUE(tween);
        EXPECT_NEAR(tween->GetElapsed(), 0.2f, 1e-5f);
    }
}

// A step back in time (a negative delta, as a game that rewinds its clock gives) takes
// every tween the general way, which plays it backwards and stops it at its start.
TEST_F(TweenRunnerTest, AStepBackInTimePlaysTheTweensBackToTheirStart) {
    float value = 0;
    Ref<Tween> tween(&Tweens::Value(value, 1.0f, 1.0f).SetEase(Ease::Linear));
    Step(5);
    runner.Advance(-0.2f, -0.2f);
    EXPECT_NEAR(value, 0.3f, 1e-6f);
    EXPECT_NEAR(tween->GetElapsed(), 0.3f, 1e-6f);
    runner.Advance(-1.0f, -1.0f);
    EXPECT_EQ(value, 0.0f);
    Step(2);
    EXPECT_NEAR(value, 0.2f, 1e-6f) << "plays on forward from its start";
}

// A tween that moves into a sequence leaves an empty slot in the middle of a run of its
// kind: the tweens after it in that run still advance in the same step.
TEST_F(TweenRunnerTest, ATweenMovedIntoASequenceLeavesTheRestOfItsRunPlaying) {
    const std::vector<engine::Transform*> movers = Movers(3);
    const std::vector<Ref<Tween>> tweens = MoveAll(movers);
    Tweens::NewSequence().Append(*tweens[1]).Pause();
    Step(3);
    EXPECT_NEAR(movers[0]->GetLocalPosition().x, 0.3f, 1e-5f);
    EXPECT_NEAR(movers[2]->GetLocalPosition().x, 0.3f, 1e-5f);
    EXPECT_EQ(movers[1]->GetLocalPosition().x, 0.0f) << "held by its paused sequence";
    EXPECT_EQ(runner.GetCount(), 3u) << "two tweens and the sequence";
}

}  // namespace
}  // namespace tween_test
