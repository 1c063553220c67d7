/*
 * Runs coroutines on a component and checks in which frame they resume, how they are stopped and
 * when they end along with their object. The routines write frame numbers into marks, so a test
 * starts one, steps the engine and reads how far it came. The fixture sets every frame to 0.1
 * seconds, which is what the expected frame numbers are worked out from.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;

namespace {

class Clocked : public engine::Component {
public:
    std::vector<long long> marks;  // frame numbers at which the routine passed a step

    // Leaves no mark before the wait, so empty marks mean that it is still waiting.
    Routine Seconds(float seconds) {
        co_yield engine::WaitForSeconds(seconds);
        marks.push_back(Time::GetFrameCount());
    }
    Routine Frames(int frames) {
        marks.push_back(Time::GetFrameCount());
        co_yield engine::WaitForFrames(frames);
        marks.push_back(Time::GetFrameCount());
    }
    // Has no end of its own and adds a mark per frame, so marks that stop growing show that it was
    // ended from outside.
    Routine Forever() {
        for (;;) {
            marks.push_back(Time::GetFrameCount());
            co_yield engine::NextFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() { engine.Backend().SetFrameTime(0.1f); }
    testing_support::BareRuntime engine;
    // Creating an object needs the runtime, so this member must stay below engine.
    Clocked& clocked = GameObject::Create("Clock").AddComponent<Clocked>();
};

}  // namespace

TEST_F(RoutineTest, WaitForSecondsResumesInTheFirstFrameAtOrAfterTheDueGameTime) {
    clocked.StartRoutine(clocked.Seconds(0.35f));
    // Three frames make 0.3 seconds, short of 0.35; the fourth makes 0.4, so the routine resumes
    // in frame 4.
    engine.Step(3);
    EXPECT_TRUE(clocked.marks.empty());
    engine.Step(1);
    EXPECT_EQ(clocked.marks, (std::vector<long long>{4}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillWhileTheTimeScaleIsZero) {
    clocked.StartRoutine(clocked.Seconds(0.15f));
    Time::SetTimeScale(0);
    // Ten frames would be a full second at normal scale, far beyond the 0.15 asked for. After the
    // scale is back at 1, two frames make 0.2 and the wait ends.
    engine.Step(10);
    EXPECT_TRUE(clocked.marks.empty());
    Time::SetTimeScale(1);
    engine.Step(2);
    EXPECT_EQ(clocked.marks.size(), 1u);
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndFramesAreCounted) {
    clocked.StartRoutine(clocked.Frames(3));
    // The first mark is there before any step, so StartRoutine itself runs the body up to its
    // first yield.
    EXPECT_EQ(clocked.marks, (std::vector<long long>{0}));
    engine.Step(2);
    EXPECT_EQ(clocked.marks.size(), 1u);
    engine.Step(1);
    EXPECT_EQ(clocked.marks, (std::vector<long long>{0, 3}));
}

TEST_F(RoutineTest, StopByHandleByNameAndByDeactivation) {
    auto byHandle = clocked.StartRoutine(clocked.Forever());
    engine.Step(2);
    clocked.StopRoutine(byHandle);
    // The size right after the stop is the baseline; what matters is that later steps do not add
    // to it.
    const std::size_t afterHandleStop = clocked.marks.size();
    engine.Step(2);
    EXPECT_EQ(clocked.marks.size(), afterHandleStop);

    clocked.StartRoutine(clocked.Forever(), "tick");
    engine.Step(1);
    clocked.StopRoutine("tick");
    const std::size_t afterNameStop = clocked.marks.size();
    engine.Step(2);
    EXPECT_EQ(clocked.marks.size(), afterNameStop);

    clocked.StartRoutine(clocked.Forever());
    clocked.GetGameObject().SetActive(false);
    // No step lies between the two calls, so switching off for an instant is already enough to end
    // the routine.
    clocked.GetGameObject().SetActive(true);
    const std::size_t afterDeactivation = clocked.marks.size();
    engine.Step(2);
    EXPECT_EQ(clocked.marks.size(), afterDeactivation) << "a deactivated object's routines do not come back";
    // The ended routines are also removed from the runtime, not merely left idle.
    EXPECT_EQ(engine.Runtime().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponent) {
    clocked.StartRoutine(clocked.Forever());
    engine::Object::Destroy(&clocked.GetGameObject());
    engine.Step(2);
    // The component is freed by now, so the test asks the runtime and must not read marks.
    EXPECT_EQ(engine.Runtime().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    clocked.GetGameObject().SetActive(false);
    engine.Logs().Expect("is inactive");
    // The argument creates the routine, but none of its body runs: marks stays empty and the
    // returned handle tests false.
    EXPECT_FALSE(clocked.StartRoutine(clocked.Forever()));
    EXPECT_TRUE(clocked.marks.empty());
}
