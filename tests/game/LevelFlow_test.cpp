/*
 * Plays levels of the "game-basic" fixture through the harness and checks how stages, camera, HUD
 * requests and scene changes follow one another. A test loads a scene, posts an event or sends one
 * to a state machine, steps frames where the effect is delayed, and then reads the recorded events
 * together with the level's own state. Many checks follow a post with no step between, which pins
 * down that the effect happens inside the event itself. Clearing the recorder first limits a check
 * to what came afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/fsm/FsmModule.h"
#include "engine/render/Camera.h"
#include "framework/LMEvent.h"
#include "framework/LMUIConfig.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "game/GameFixture.h"
#include "game/LMStageTransitionBase.h"
#include "game/LevelManager.h"
#include "game/LevelScene.h"
#include "game/QGameSaveDataManager.h"
#include "game/QGotoSceneNameManager.h"
#include "game/SceneNameDir.h"
#include "support/framework/EventRecorder.h"
#include "support/framework/SaveFiles.h"

using game_test::GameOptions;
using game_test::Post;
using game_test::Root;
using Lumo::LMEvent;
using Qiro::QConst;
using testing_support::EventRecorder;
using testing_support::Harness;

namespace {

engine::Vector3 CameraPosition() { return Nimbo::NBDirector::SP()->MainCamera()->GetTransform().GetPosition(); }
// Reads the stage from the global variables that the state machines share, so a test can compare
// it with the level's own number.
int GlobalStage() { return engine::FsmModule::Find()->GetGlobals().FindInt(Lumo::LMStageTransitionBase::kGlobalCurStage)->GetInt(); }

// The recorder is constructed before the constructor body builds the harness, so it also sees
// events posted during the start. Members are destroyed in reverse order, so it goes before the
// harness does.
class LevelFlowTest : public ::testing::Test {
protected:
    explicit LevelFlowTest(engine::SystemLanguage language = engine::SystemLanguage::English) {
        testing_support::HarnessOptions options = GameOptions("Hub");
        options.language = language;
        harness = std::make_unique<Harness>(options);
        harness->Step();
    }
    // Asks the director directly, without the fade of a scene change, and gives the load two
    // frames. A failed assertion leaves only this helper, not the test that called it.
    void Load(const std::string& scene) {
        ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene(scene));
        harness->Step(2);
    }
    // Needs a loaded scene with an object "Level" that carries a LevelScene; neither look-up is
    // checked.
    Qiro::LevelScene& Level() { return *harness->Find("Level")->GetComponent<Qiro::LevelScene>(); }
    // The button state last sent to the HUD: -1 for a level of one stage, 0 on the first stage, 1
    // on a middle one, 2 on the last. At least one such event must have been recorded since the
    // last Clear.
    int LastButtons() const { return *events.Last(LMEvent::LMUI_GameUI_UpdateStageBtn)->args.TryGet<int>(0); }
    void Send(std::string_view path, std::string_view event) { game_test::Machine(*harness, path).SendEvent(event); }

    std::unique_ptr<Harness> harness;
    EventRecorder events;
};

TEST_F(LevelFlowTest, ALevelAsksForTheHudAndTheBagAndHasThemDestroyedWhenLeft) {
    Load("Other");
    std::vector<int> shown;
    for (const auto& posted : events.All()) {
        if (posted.tag == Nimbo::NBUIEvent::UIShow) shown.push_back(*posted.args.TryGet<int>(0));
    }
    // Each controller loads its view on the first request and then shows it by a second one.
    EXPECT_EQ(shown, (std::vector<int>{Lumo::LMUIConfig::GameUI, Lumo::LMUIConfig::GameUI, Lumo::LMUIConfig::BagPanel,
                                       Lumo::LMUIConfig::BagPanel}));
    EXPECT_EQ(LastButtons(), -1) << "one stage";
    Load("Hub");
    ASSERT_EQ(events.Count(Nimbo::NBUIEvent::UIDestory), 2);
    // Two views are destroyed and the bag is the last of them.
    EXPECT_EQ(events.Last(Nimbo::NBUIEvent::UIDestory)->args.TryGet<int>(0), Lumo::LMUIConfig::BagPanel);
}

// As the player's --scene starts a game: the level scene is loaded by its name alone.
TEST_F(LevelFlowTest, ALevelSceneLoadedWithoutASceneChangeBecomesTheCurrentLevelAndTheOneToResume) {
    // The hub is already running at this point, yet it does not count as a level.
    EXPECT_EQ(Qiro::LevelManager::SP().CurLevelVo(), nullptr);
    Load("Other");
    ASSERT_NE(Qiro::LevelManager::SP().CurLevelVo(), nullptr);
    EXPECT_EQ(Qiro::LevelManager::SP().CurLevelVo()->ID, 2);
    EXPECT_EQ(Root().GetQGameSaveDataManager().SceneID(), 2);
    // Read back from the disk, which shows that the level was saved and not just remembered.
    const std::optional<std::string> record = testing_support::ReadSaveFile(harness->DataPath(), "UserData.Qiro", "com.qiro.gamefixture");
    ASSERT_TRUE(record);
    EXPECT_NE(record->find("\"sceneLevelIndex\":2"), std::string::npos) << "written as a scene change writes it: " << *record;
}

TEST_F(LevelFlowTest, StagesMoveTheCameraByTheIntervalAndTellTheHudWhichButtonsApply) {
    Load("Stages");
    EXPECT_EQ(LastButtons(), 0) << "first stage";
    EXPECT_EQ(GlobalStage(), 1);
    EXPECT_EQ(events.Last(LMEvent::LMUI_GameUI_VisbleStageBtnBox)->args.TryGet<int>(1), 1) << "the stage-switch reason";
    // One argument moves by that many stages; with two, the second names the stage to go to. The
    // cases build on each other: 1 + 1 = 2, then 3, then 3 again because there is no fourth, {0,
    // 0} gives 1, {0, 3} gives 3, and -5 stops at 1.
    struct Case {
        Nimbo::NBEventArgs change;
        int stage;
        int buttons;
    };
    for (const Case& c : {Case{{1}, 2, 1}, Case{{1}, 3, 2}, Case{{1}, 3, 2}, Case{{0, 0}, 1, 0}, Case{{0, 3}, 3, 2}, Case{{-5}, 1, 0}}) {
        // Without this, the look-ups below could find the event of the previous case.
        events.Clear();
        Post(LMEvent::ChangeStage, c.change);
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(Level().CurStage(), c.stage);
        EXPECT_EQ(LastButtons(), c.buttons);
        EXPECT_EQ(events.Last(QConst::E_UpdateStage)->args.TryGet<int>(0), c.stage) << "posted even when the stage stays";
        // Stage 1 sits at x = 0 and each further stage adds 8.55, so stage 3 is at 17.1.
        EXPECT_NEAR(CameraPosition().x, 8.55f * static_cast<float>(c.stage - 1), 1e-4f);
        EXPECT_EQ(GlobalStage(), c.stage);
    }
    Post(LMEvent::ChangeStage, {0, 3});
    EXPECT_NEAR(CameraPosition().x, 17.1f, 1e-4f);
    EXPECT_EQ(CameraPosition().y, 1.0f) << "y and depth stay";
    EXPECT_EQ(CameraPosition().z, -10.0f);
}

TEST_F(LevelFlowTest, ALevelOfOneStageDoesNotListenToStageChanges) {
    Load("Other");
    // Drops the events of the load, so the count below covers the posted change alone.
    events.Clear();
    Post(LMEvent::ChangeStage, {1});
    EXPECT_EQ(events.Count(QConst::E_UpdateStage), 0);
    EXPECT_EQ(Level().CurStage(), 1);
}

TEST_F(LevelFlowTest, TheMachineTransitionLeavesCameraAndButtonsUntilItsMiddle) {
    Load("Wiped");
    EXPECT_EQ(LastButtons(), 1) << "it starts on its middle stage";
    EXPECT_NEAR(CameraPosition().x, 8.55f, 1e-4f);
    events.Clear();
    Post(LMEvent::ChangeStage, {1});
    EXPECT_EQ(game_test::Machine(*harness, "Level").GetFsm().GetActiveStateName(), "StartStageTransform");
    // The stage number changes at once, while the camera and the buttons still show stage 2.
    EXPECT_EQ(Level().CurStage(), 3);
    EXPECT_EQ(events.Count(LMEvent::LMUI_GameUI_UpdateStageBtn), 0);
    EXPECT_NEAR(CameraPosition().x, 8.55f, 1e-4f);
    // No frame is stepped between this message and the checks, so the message alone moves the
    // camera and updates the buttons.
    harness->Find("Level")->SendMessage("TransformMiddle");
    EXPECT_NEAR(CameraPosition().x, 17.1f, 1e-4f);
    EXPECT_EQ(LastButtons(), 2);
    harness->StepSeconds(0.25f);
    EXPECT_EQ(game_test::Machine(*harness, "Level").GetFsm().GetActiveStateName(), "Idle");
}

TEST_F(LevelFlowTest, GameOverLeavesOnlyTheMainCameraOneFrameLater) {
    Load("Stages");
    events.Clear();
    Post(LMEvent::GameOver);
    EXPECT_NE(harness->Find("Table"), nullptr) << "not in the same frame";
    harness->Step(2);
    const auto& roots = engine::SceneManager::GetActiveScene().GetRoots();
    // Asserted before front() is used, which needs a root to exist.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front()->GetTag(), "MainCamera");
    EXPECT_EQ(events.Count(Nimbo::NBUIEvent::UIDestory), 2) << "the level's controller went too";
}

TEST_F(LevelFlowTest, RoomScriptsChangeStagesHideTheStageBoxAndLeave) {
    Load("Stages");
    Send("Panel", "GoStage3");
    EXPECT_EQ(Level().CurStage(), 3);
    Send("Panel", "HideBox");
    const auto* box = events.Last(LMEvent::LMUI_GameUI_VisbleStageBtnBox);
    EXPECT_EQ(box->args.TryGet<bool>(0), false);
    EXPECT_EQ(box->args.TryGet<int>(1), 2) << "the camera reason";
    Send("Panel", "Leave");
    EXPECT_EQ(events.Last(QConst::E_ChangeScene)->args.TryGet<int>(0), 2) << "the level from the machine's variable";
    // One second is enough for the fade, which switches scenes shortly after 0.9 s. Level 2 is the
    // scene "Other".
    harness->StepSeconds(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Other");
}

TEST_F(LevelFlowTest, LeavingWithADialogAsksForBoth) {
    Load("Stages");
    Send("Panel", "LeaveTalking");
    const auto* change = events.Last(QConst::E_ChangeScene);
    // The level comes first and the dialog second; a plain change carries the level alone.
    ASSERT_EQ(change->args.Count(), 2u);
    EXPECT_EQ(change->args.TryGet<int>(1), 5);
}

TEST_F(LevelFlowTest, TheSceneNameLabelClosesOnTheReleaseAfterTheOneThatOpenedIt) {
    Load("Stages");
    // The finger goes down before the label opens and is lifted after it, so that release belongs
    // to the touch that opened the label and must be ignored.
    harness->TouchDown({100, 100});
    harness->Step();
    Send("Panel", "Label");
    const auto* label = events.Last(QConst::E_LoadSceneTip);
    ASSERT_EQ(label->args.Count(), 5u);
    EXPECT_EQ(label->args.TryGet<bool>(0), true);
    EXPECT_EQ(label->args.TryGet<std::string>(1), "The Room");
    EXPECT_EQ(label->args.TryGet<engine::GameObject*>(2), harness->Find("Panel")) << "anchored at the machine's object";
    EXPECT_EQ(label->args.TryGet<int>(3), 1);
    EXPECT_EQ(label->args.TryGet<Qiro::SceneNameDir>(4), Qiro::SceneNameDir::Top);
    harness->TouchUp({100, 100});
    harness->Step();
    EXPECT_EQ(events.Count(QConst::E_LoadSceneTip), 1) << "the release of the opening touch does not close it";
    harness->StepSeconds(0.1f);
    EXPECT_TRUE(Root().GetQGotoSceneNameManager().IsShowTip());
    // A complete new touch closes the label. The closing event carries just false, unlike the five
    // arguments of the opening one.
    harness->Tap({300, 300});
    ASSERT_EQ(events.Count(QConst::E_LoadSceneTip), 2);
    EXPECT_EQ(events.Last(QConst::E_LoadSceneTip)->args.Count(), 1u);
    EXPECT_EQ(events.Last(QConst::E_LoadSceneTip)->args.TryGet<bool>(0), false);
    harness->StepSeconds(0.2f);
    harness->Tap({300, 300});
    EXPECT_EQ(events.Count(QConst::E_LoadSceneTip), 2) << "hidden once";
}

TEST_F(LevelFlowTest, ALabelOfALevelThatDoesNotExistIsAContentError) {
    Load("Stages");
    // Registered before the event is sent, because the error is logged while the machine handles
    // it.
    harness->Logs().Expect("no level 99 in Configs/LevelCfg");
    Send("Panel", "BadLabel");
    EXPECT_EQ(events.Count(QConst::E_LoadSceneTip), 0);
}

// The test framework default-constructs fixtures, so another language needs its own class. It
// passes the language to the base constructor because the harness is built there.
class ChineseLevelFlowTest : public LevelFlowTest {
protected:
    ChineseLevelFlowTest() : LevelFlowTest(engine::SystemLanguage::ChineseSimplified) {}
};

TEST_F(ChineseLevelFlowTest, TheLabelIsInTheSystemLanguage) {
    Load("Stages");
    Send("Panel", "Label");
    EXPECT_EQ(events.Last(QConst::E_LoadSceneTip)->args.TryGet<std::string>(1), "房间");
}

}  // namespace
