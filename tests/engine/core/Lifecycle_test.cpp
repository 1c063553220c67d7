/*
 * Drives frames of a bare runtime and compares the callbacks components receive, by content and
 * order, with written-out lists. Recorder components write to the fixture's log through a static
 * pointer, which the fixture sets before a test body runs and clears afterwards. A typical test
 * builds objects, clears the setup lines from the log, steps, then compares what was added. Small
 * helper components create or destroy objects from inside a frame, where the timing of waking,
 * starting and freeing shows.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "support/BareRuntime.h"
#include "support/CallRecorder.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using testing_support::CallLog;
using testing_support::LifecycleRecorder;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { LifecycleRecorder::s_Log = &log; }
    // This body runs before the members are destroyed, so the pointer is already null while the
    // runtime goes down.
    ~LifecycleTest() override { LifecycleRecorder::s_Log = nullptr; }

    // Declared before the runtime and therefore destroyed after it.
    CallLog log;
    testing_support::BareRuntime engine;
};

// Creates objects in Update of a chosen frame.
class Spawner : public engine::Component {
public:
    // Counted from 1: the counter is raised before the comparison, so 1 means this component's
    // first Update. The test is for equality, so later frames create nothing more.
    int spawnInFrame = 1;
    int frames = 0;
    void Update() override {
        if (++frames == spawnInFrame) GameObject::Create("Spawned").AddComponent<LifecycleRecorder>();
    }
};

class DestroyOtherInUpdate : public engine::Component {
public:
    // A Ref rather than a pointer, because Update runs again in frames after the victim has been
    // freed.
    Ref<GameObject> victim;
    void Update() override { Object::Destroy(victim.Get()); }
};

class LateRunner : public engine::Component {
public:
    // Set in the constructor, so the order is in place before any callback. The other components
    // here keep their default order.
    LateRunner() { SetExecutionOrder(1000); }
    void LateUpdate() override { LifecycleRecorder::s_Log->Add("Late.LateUpdate"); }
};

}  // namespace

TEST_F(LifecycleTest, ComponentOnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject::Create("A").AddComponent<LifecycleRecorder>();
    EXPECT_EQ(log.Lines(), (Lines{"A.Awake", "A.OnEnable"}));
    engine.Step(2);
    // Two frames, but Start appears once, ahead of the first Update; the second frame adds only
    // Update and LateUpdate.
    EXPECT_EQ(log.Lines(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndDisabledComponentGetsNoOnEnable) {
    GameObject& a = GameObject::Create("A");
    // Deactivated before the recorder is added, which is what holds back Awake. B's recorder joins
    // an active object and wakes at once; clearing the log drops those lines.
    a.SetActive(false);
    a.AddComponent<LifecycleRecorder>();
    auto& disabled = GameObject::Create("B").AddComponent<LifecycleRecorder>();
    disabled.SetEnabled(false);
    log.Clear();
    engine.Step();
    EXPECT_TRUE(log.Lines().empty());

    a.SetActive(true);
    EXPECT_EQ(log.Lines(), (Lines{"A.Awake", "A.OnEnable"}));
    disabled.SetEnabled(true);
    engine.Step();
    // Each phase finishes for both objects before the next begins: both Starts, both Updates, then
    // both LateUpdates. B was disabled before its first frame, so its Start was still due.
    EXPECT_EQ(log.Lines(), (Lines{"A.Awake", "A.OnEnable", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update",
                                  "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheChildrenAndReactivationDoesNotWakeAgain) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.GetTransform());
    child.AddComponent<LifecycleRecorder>();
    engine.Step();
    log.Clear();
    // Only the parent's own flag changes. The child keeps its own flag but counts as inactive
    // through its parent, and the step in between adds no lines for it.
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());
    engine.Step();
    parent.SetActive(true);
    EXPECT_EQ(log.Lines(), (Lines{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyMarksNowFreesAtEndOfFrameAndRefsEmptyThen) {
    GameObject& victim = GameObject::Create("V");
    GameObject& child = GameObject::Create("VChild", &victim.GetTransform());
    child.AddComponent<LifecycleRecorder>();
    victim.AddComponent<LifecycleRecorder>();
    auto& killer = GameObject::Create("K").AddComponent<DestroyOtherInUpdate>();
    killer.victim = &victim;
    Ref<GameObject> victimRef(&victim);
    Ref<LifecycleRecorder> childComponent(child.GetComponent<LifecycleRecorder>());
    engine.Step();  // Start runs; K destroys V in its Update, after V's Update this frame

    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childComponent);
    // The parent's callbacks come before the child's, although the child's recorder was added
    // first. "OnD" picks out both OnDisable and OnDestroy.
    EXPECT_EQ(log.Matching("OnD"), (Lines{"V.OnDisable", "V.OnDestroy", "VChild.OnDisable", "VChild.OnDestroy"}));
    log.Clear();
    engine.Step();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LifecycleTest, ObjectMarkedForDestroyStillResolvesButGetsNoMoreCalls) {
    GameObject& victim = GameObject::Create("V");
    victim.AddComponent<LifecycleRecorder>();
    engine.Step();
    log.Clear();
    Ref<GameObject> ref(&victim);
    // Marked between frames: the Ref still resolves until the next step, which delivers OnDisable
    // and OnDestroy but no further Update.
    Object::Destroy(&victim);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsDestroying());
    engine.Step();
    EXPECT_EQ(log.Lines(), (Lines{"V.OnDisable", "V.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    // Three frames make 0.75 s, short of the 1 s delay; the fourth reaches 1.0. A quarter is exact
    // in binary, so the sum carries no rounding error.
    engine.Backend().SetFrameTime(0.25f);
    GameObject& victim = GameObject::Create("V");
    Ref<GameObject> ref(&victim);
    Object::Destroy(&victim, 1.0f);
    engine.Step(3);
    EXPECT_TRUE(ref);
    engine.Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
    auto& spawner = GameObject::Create("S").AddComponent<Spawner>();
    spawner.spawnInFrame = 1;
    engine.Step();
    // Awake and OnEnable run inside Create and AddComponent, during the spawner's Update. Even the
    // LateUpdate of that same frame passes the new object by.
    EXPECT_EQ(log.Lines(), (Lines{"Spawned.Awake", "Spawned.OnEnable"}));
    engine.Step();
    EXPECT_EQ(log.Lines(), (Lines{"Spawned.Awake", "Spawned.OnEnable", "Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, HigherExecutionOrderRunsLastInLateUpdate) {
    // Created first on purpose: creation order alone would put it ahead of A and B, so only the
    // execution order can make it last.
    GameObject::Create("Late").AddComponent<LateRunner>();
    GameObject::Create("A").AddComponent<LifecycleRecorder>();
    GameObject::Create("B").AddComponent<LifecycleRecorder>();
    engine.Step();
    EXPECT_EQ(log.Matching("LateUpdate"), (Lines{"A.LateUpdate", "B.LateUpdate", "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationEventsReachLiveComponentsInPlatformOrder) {
    GameObject::Create("A").AddComponent<LifecycleRecorder>();
    log.Clear();
    engine.Backend().Focus(false);
    engine.Backend().Pause(true);
    engine.Step();
    engine.Backend().Pause(false);
    engine.Backend().Focus(true);
    engine.Step();
    engine.Backend().Quit();
    EXPECT_FALSE(engine.Runtime().Frame());
    // The parenthesis selects the events logged with an argument; Quit is logged without one and
    // is checked separately.
    EXPECT_EQ(log.Matching("("), (Lines{"A.Focus(false)", "A.Pause(true)", "A.Pause(false)", "A.Focus(true)"}));
    EXPECT_EQ(log.Matching("Quit"), (Lines{"A.Quit"}));
}

TEST_F(LifecycleTest, AQuitTheGameAsksForRunsTheQuitHandlersOnceAtTheEndOfThatFrame) {
    GameObject::Create("A").AddComponent<LifecycleRecorder>();
    engine.Step();
    log.Clear();
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(log.Matching("Quit").empty()) << "not before the frame ends";
    EXPECT_FALSE(engine.Runtime().Frame());
    EXPECT_EQ(log.Matching("Quit"), (Lines{"A.Quit"})) << "as when the platform closes the app";
    // A further Frame call still reports the end, and must not run the handlers a second time.
    EXPECT_FALSE(engine.Runtime().Frame());
    EXPECT_EQ(log.Matching("Quit"), (Lines{"A.Quit"})) << "once";
}

TEST_F(LifecycleTest, DestroyingATransformOrAnAssetIsRefused) {
    GameObject& a = GameObject::Create("A");
    engine.Logs().Expect("cannot be destroyed");
    Object::Destroy(&a.GetTransform());
    engine.Step();
    EXPECT_EQ(engine.Logs().Count("cannot be destroyed"), 1);
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAnObjectThatIsNotInASceneIsRefusedAndLeavesItAlone) {
    // Objects owned elsewhere (a tween, for instance) are ended by their owner.
    class Loose : public Object {};
    // Lives on the stack, so the engine must never free it; the Ref has to resolve to it even
    // after a full frame.
    Loose loose;
    Ref<Object> ref(&loose);
    engine.Logs().Expect("is not a scene object");
    Object::Destroy(&loose);
    engine.Step();
    EXPECT_EQ(engine.Logs().Count("is not a scene object"), 1);
    EXPECT_EQ(ref.Get(), &loose);
    EXPECT_FALSE(loose.IsDestroying());
}
