/*
 * Boots a project of two scenes from a temporary content folder and checks when a load takes
 * effect, in what order objects wake and scene events fire, and what a bad request does. Recorders
 * named in the scene files and the handlers connected by Watch write to one log, so callbacks and
 * events can be compared as a single sequence. LoadScene only leaves a pending request; the swap
 * happens in the next Step, after that frame's updates. The files must be written before a test
 * makes its Harness.
 */
#include <gtest/gtest.h>

#include "../serial/ContentTestTypes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::SceneManager;
using testing_support::CallLog;
using testing_support::LifecycleRecorder;
using Lines = std::vector<std::string>;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        content_test::RegisterTestTypes();
        // The place in this list is the build index: First is 0 and Second is 1.
        content.Write("ProjectSettings.json", content_test::Settings(R"(["First", "Second"])"));
        content.Write("Scenes/First.json", R"({"objects": [
            {"name": "A", "components": [{"type": "LifecycleRecorder"}],
             "children": [{"name": "AChild", "components": [{"type": "LifecycleRecorder"}]}]}]})");
        content.Write("Scenes/Second.json", R"({"objects": [{"name": "B", "components": [{"type": "LifecycleRecorder"}]}]})");
        // Set before any Harness exists, because booting already wakes the objects of the first
        // scene.
        LifecycleRecorder::s_Log = &log;
    }
    // The Harness is local to the test body and is gone before this runs, so callbacks during its
    // teardown still find the log.
    ~SceneManagerTest() override { LifecycleRecorder::s_Log = nullptr; }

    // Needs the Harness to exist first. Events fired before this call are not recorded.
    void Watch() {
        SceneManager::ActiveSceneChanged().Connect([this](engine::Scene* previous, engine::Scene& next) {
            log.Add("activeSceneChanged(" + (previous ? previous->GetName() : std::string("none")) + "->" + next.GetName() + ")");
        });
        SceneManager::SceneLoaded().Connect(
            [this](engine::Scene& scene, engine::LoadSceneMode) { log.Add("sceneLoaded(" + scene.GetName() + ")"); });
    }

    CallLog log;
    testing_support::TempFolder content{"escape-content"};
};

}  // namespace

TEST_F(SceneManagerTest, FirstSceneWakesInHierarchyOrderThenActivatesThenReportsLoaded) {
    // Booting is held back so that Watch can connect before the first scene loads.
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    Watch();
    ASSERT_TRUE(harness.Boot());
    // A is both woken and enabled before its child is touched. The text before the arrow is not
    // "none", so even the first change passes a previous scene rather than null.
    EXPECT_EQ(log.Lines(), (Lines{"A.Awake", "A.OnEnable", "AChild.Awake", "AChild.OnEnable",
                                  "activeSceneChanged(->First)", "sceneLoaded(First)"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 0);
    harness.Step();
    EXPECT_EQ(log.Matching("Start"), (Lines{"A.Start", "AChild.Start"}));
}

TEST_F(SceneManagerTest, LoadCompletesAtEndOfFrameAndPersistentObjectsSurvive) {
    testing_support::Harness harness({.content = content.Path()});
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<LifecycleRecorder>();
    // The move to the persistent scene happens at once, without waiting for a step.
    engine::Object::DontDestroyOnLoad(&keeper);
    EXPECT_EQ(&keeper.GetScene(), &SceneManager::GetPersistentScene());
    // Lets the Start callbacks pass now, so that they do not show up in the frame under test.
    harness.Step();
    Watch();
    log.Clear();

    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "First") << "nothing changes before the end of the frame";
    harness.Step();
    Lines afterUpdates;
    for (const std::string& line : log.Lines()) {
        // Drops LateUpdate too, since its name contains "Update".
        if (line.find("Update") == std::string::npos) afterUpdates.push_back(line);
    }
    EXPECT_EQ(log.Lines().back(), "sceneLoaded(Second)");
    EXPECT_EQ(log.Matching("A.LateUpdate").size(), 1u) << "the old scene's objects finish this frame before the load";
    // The old scene is torn down completely before B wakes. No Keeper line appears because the
    // persistent object is left alone, and B gets no Start until a later frame.
    EXPECT_EQ(afterUpdates, (Lines{"A.OnDisable", "A.OnDestroy", "AChild.OnDisable", "AChild.OnDestroy", "B.Awake",
                                   "B.OnEnable", "activeSceneChanged(First->Second)", "sceneLoaded(Second)"}));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Second");
    // Exactly zero, because the load closes the frame and no game time has passed since.
    EXPECT_DOUBLE_EQ(engine::Time::GetTimeSinceLevelLoad(), 0.0);
}

TEST_F(SceneManagerTest, LoadByIndexAndBadRequests) {
    testing_support::Harness harness({.content = content.Path()});
    ASSERT_TRUE(SceneManager::LoadScene(1));
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Second");

    harness.Logs().Expect("not in the build list");
    harness.Logs().Expect("outside the build list");
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // With two scenes the valid indexes are 0 and 1, so 2 is the first one outside. Both bad
    // requests fail in the call itself and leave nothing pending.
    EXPECT_FALSE(SceneManager::LoadScene(2));
    EXPECT_FALSE(SceneManager::HasPendingLoad());
}

TEST_F(SceneManagerTest, SceneWithoutFileLeavesTheCurrentSceneInPlace) {
    content.Write("ProjectSettings.json", content_test::Settings(R"(["First", "Missing"])"));
    testing_support::Harness harness({.content = content.Path()});
    harness.Logs().Expect("nothing found at 'Scenes/Missing'");
    harness.Logs().Expect("could not be read; the current scene stays");
    // The name is in the build list, so the request is accepted; the missing file is noticed only
    // when the load is carried out in the step.
    ASSERT_TRUE(SceneManager::LoadScene("Missing"));
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "First");
    // A is still there, so the old scene is not torn down until the new one has been read.
    EXPECT_NE(GameObject::Find("A"), nullptr);
}
