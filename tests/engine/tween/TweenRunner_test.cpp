#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tween_test
