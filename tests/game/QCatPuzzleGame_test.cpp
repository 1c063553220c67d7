/*
 * Checks changes of level behind a fade to black, saving when the application goes to the
 * background, and the managers that the game root creates through hooks. The fade tests post a
 * change request and count frames: input is banned at the request, the scene switches once the
 * screen has been opaque for a moment, and the fade back follows. The root tests replace or clear
 * hooks during installation, before the launch uses them, and then look at the calls or log
 * messages that result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "framework/LMEvent.h"
#include "framework/Launch.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "game/AnswerData.h"
#include "game/GameFixture.h"
#include "game/LevelManager.h"
#include "game/QGameSaveDataManager.h"
#include "game/QSceneManager.h"
#include "input/NB2DRaycaster.h"
#include "input/NBInputModule.h"
#include "support/framework/EventRecorder.h"

using game_test::GameOptions;
using game_test::Post;
using game_test::Root;
using Qiro::QConst;
using testing_support::EventRecorder;
using testing_support::Harness;

namespace {

// Frames of 1/16 s, exact in binary: the fade is opaque from frame 13 (0.8125 s) and
// switches on frame 15 (0.9375 s, the first after 0.9 s).
constexpr float kFrame = 1.0f / 16.0f;

// Sets the frame time on which the frame counts of the fade tests rest; with another value the
// switch would fall on a different frame.
testing_support::HarnessOptions FadeOptions() {
    testing_support::HarnessOptions options = GameOptions("Hub");
    options.frameTime = kFrame;
    return options;
}

// Returns the live fade by reference, so each call sees the state of the current frame.
const Qiro::QSceneFade& Fade() { return Root().GetSceneManager().SceneFade(); }
// Expects the director's module to be an NBInputModule; the result of the cast is used unchecked.
bool InputBanned() { return dynamic_cast<Nimbo::NBInputModule*>(Nimbo::NBDirector::SP()->NBInputModule())->GetBan(); }
const std::string& ActiveScene() { return engine::SceneManager::GetActiveScene().GetName(); }

TEST(SceneChangeTest, TheScreenFadesToBlackSwitchesTheLevelAndFadesBack) {
    Harness harness(FadeOptions());
    harness.Step();
    // Created after the first frame, so events of the launch are not counted.
    EventRecorder events;
    Post(QConst::E_ChangeScene, {1});
    // No frame has passed since the post, so the ban takes effect within the request itself and
    // not when the fade first draws.
    EXPECT_TRUE(InputBanned());
    ASSERT_EQ(events.Count(Lumo::LMEvent::GameTouchBan), 1);
    EXPECT_EQ(events.Last(Lumo::LMEvent::GameTouchBan)->args.TryGet<bool>(0), false) << "touch is not allowed";
    EXPECT_FALSE(Nimbo::NBDirector::SP()->MainCamera()->GetGameObject().GetComponent<Nimbo::NB2DRaycaster>()->IsEnabled());

    for (int frame = 1; frame <= 14; ++frame) {
        harness.Step();
        SCOPED_TRACE(frame);
        // Alpha grows linearly over 0.8 s: frame 1 gives 0.0625 / 0.8 = 0.078, frame 12 gives
        // 0.9375, and frame 13 would give 1.016 and is held at 1.
        EXPECT_NEAR(Fade().colorLerp.a, std::min(frame * kFrame / 0.8f, 1.0f), 1e-5f);
        EXPECT_EQ(ActiveScene(), "Hub");
        EXPECT_TRUE(InputBanned());
    }
    EXPECT_EQ(Fade().colorLerp.a, 1.0f) << "opaque from 0.8 s to 0.9 s";
    // The last item of the draw list is drawn last and therefore lies on top.
    const engine::DrawItem& overlay = engine::RenderSystem::Current()->GetDrawList().GetItems().back();
    EXPECT_EQ(overlay.color, engine::Color::Black()) << "drawn over everything";
    EXPECT_EQ(overlay.corners[2], engine::Vector2(540, 960));
    EXPECT_EQ(events.Count(Nimbo::NBDirector::kExitCurrentScene), 0);

    harness.Step();
    EXPECT_EQ(events.Count(Nimbo::NBDirector::kExitCurrentScene), 1) << "switched on the first frame after 0.9 s";
    EXPECT_EQ(ActiveScene(), "Room");
    EXPECT_FALSE(InputBanned()) << "input is allowed again at the switch";
    EXPECT_EQ(events.Last(Lumo::LMEvent::GameTouchBan)->args.TryGet<bool>(0), true);
    EXPECT_EQ(Qiro::LevelManager::SP().CurLevelVo()->ID, 1);
    // Taken from the file on the disk, so the switch itself has saved the new level.
    EXPECT_EQ((*game_test::UserData(harness.DataPath()))["sceneLevelIndex"], 1) << "stored as the level to resume";
    EXPECT_TRUE(Root().GetSceneManager().IsFadeScene());

    // Twelve frames are 0.75 s, just short of the 0.8 s fade; the thirteenth reaches 0.8125 s and
    // ends it.
    harness.Step(12);
    EXPECT_TRUE(Root().GetSceneManager().IsFadeScene());
    EXPECT_GT(Fade().colorLerp.a, 0.0f);
    harness.Step();
    EXPECT_FALSE(Root().GetSceneManager().IsFadeScene()) << "0.8 s to fade back in";
    EXPECT_EQ(Fade().colorLerp.a, 0.0f);
}

TEST(SceneChangeTest, ARequestDuringAFadeIsDropped) {
    Harness harness(FadeOptions());
    harness.Step();
    EventRecorder events;
    Post(QConst::E_ChangeScene, {2});
    // This request comes in the same frame as the accepted one and the next comes five frames into
    // the fade; both are dropped, so the first request decides the level.
    Post(QConst::E_ChangeScene, {1});
    harness.Step(5);
    Post(QConst::E_ChangeScene, {1});
    // Makes 17 frames since the request, two past the switch on frame 15.
    harness.Step(12);
    EXPECT_EQ(ActiveScene(), "Other");
    EXPECT_EQ(events.Count(Nimbo::NBDirector::kExitCurrentScene), 1);
    EXPECT_EQ(events.Count(Lumo::LMEvent::GameTouchBan), 2) << "banned once, allowed once";
    harness.Step(14);
    EXPECT_EQ(ActiveScene(), "Other") << "nothing was queued";
}

TEST(SceneChangeTest, ADialogIdShowsThatDialogRightAfterTheLoadIsAskedFor) {
    Harness harness(FadeOptions());
    harness.Step();
    harness.Logs().Expect("there is no dialog 7");
    EventRecorder events;
    Post(QConst::E_ChangeScene, {1, 7});
    harness.Step(15);
    const std::vector<std::string> order = events.Names();
    const auto exit = std::find(order.begin(), order.end(), Nimbo::NBDirector::kExitCurrentScene);
    ASSERT_NE(exit, order.end());
    // Guards the look at the following event, which would otherwise read past the end.
    ASSERT_NE(exit + 1, order.end());
    // The dialog must be the very next recorded event after the exit, with nothing posted between
    // them.
    EXPECT_EQ(*(exit + 1), QConst::E_ShowDialog);
    EXPECT_EQ(*events.Last(QConst::E_ShowDialog)->args[0].AsInt(), 7);
}

TEST(SceneChangeTest, ALevelWithoutARecordFadesOverTheCurrentSceneAndChangesNothing) {
    Harness harness(FadeOptions());
    harness.Step();
    harness.Logs().Expect("there is no level 42");
    // Goes to a real level first, so there is a current level and a saved one that the failed
    // request could disturb.
    Post(QConst::E_ChangeScene, {1});
    // Switching takes 15 frames and fading back 13, so after 30 the fade is over and the next
    // request is not dropped.
    harness.Step(30);
    Post(QConst::E_ChangeScene, {42});
    harness.Step(30);
    EXPECT_EQ(ActiveScene(), "Room");
    EXPECT_EQ(Qiro::LevelManager::SP().CurLevelVo()->ID, 1);
    EXPECT_EQ(Root().GetQGameSaveDataManager().SceneID(), 1) << "Start still resumes a level that exists";
    EXPECT_FALSE(InputBanned());
    EXPECT_FALSE(Root().GetSceneManager().IsFadeScene());
}

TEST(SceneChangeTest, GoingToTheBackgroundWritesBothSaveFilesEachTime) {
    Harness harness(GameOptions("Room"));
    harness.Step();
    // Puts the cabinet into a state that can be recognised in the room file afterwards.
    game_test::Machine(harness, "Cabinet").SendEvent("Open");
    EventRecorder events;
    // Losing focus and pausing arrive as two separate signals, and each one triggers a save.
    harness.Backend().Focus(false);
    harness.Backend().Pause(true);
    harness.Step();
    EXPECT_EQ(events.Count(QConst::E_SaveData), 2) << "focus loss and pause each report the background";
    // Room states are stored under the level's number as text, here "1" for the scene "Room".
    EXPECT_EQ((*game_test::PmData(harness.DataPath()))["mPmDataDic"]["1"][0]["stateName"], "Open");
    EXPECT_TRUE(game_test::UserData(harness.DataPath()));
}

// Stand-ins for the close-up view and the answer lines, which later layers provide.
struct Calls {
    // Both recording managers append to this one list, which makes the order between them visible.
    std::vector<std::string> log;
};

// Updates are counted and not logged, so the expected log does not depend on how many frames a
// test steps.
class RecordingFeatures : public Qiro::IQPropsFeatureManager {
public:
    explicit RecordingFeatures(Calls& calls) : m_Calls(calls) {}
    void Update() override { ++updates; }
    void SetPropsCamera() override { m_Calls.log.push_back("camera"); }
    void RemoveAllChild() override { m_Calls.log.push_back("remove close-ups"); }
    void ShowTip(const std::string& text) override { m_Calls.log.push_back("tip " + text); }
    int updates = 0;

private:
    // A reference, so the log must outlive the manager; the test declares it before the harness
    // for that reason.
    Calls& m_Calls;
};

class RecordingAnswers : public Qiro::IQPushAnswerManager {
public:
    explicit RecordingAnswers(Calls& calls) : m_Calls(calls) {}
    void InitFunc(Qiro::AnswerData& answerData) override { m_Calls.log.push_back("answers from " + std::to_string(answerData.index)); }
    // An arbitrary value that the test expects to get back through the root's GetAnswer.
    int GetAnswer() const override { return 12; }

private:
    Calls& m_Calls;
};

// Copies the hooks when constructed and puts them back when destroyed. They are shared by all
// tests in the process, and the ones set below capture local variables that are gone once the test
// ends.
class HookScope {
public:
    ~HookScope() { Qiro::QCatPuzzleGame::Hooks() = m_Saved; }

private:
    Qiro::QGameHooks m_Saved = Qiro::QCatPuzzleGame::Hooks();
};

TEST(GameRootTest, LaterLayersManagersAreCreatedInOrderAndDriven) {
    HookScope scope;
    Calls calls;
    RecordingFeatures* features = nullptr;
    testing_support::HarnessOptions options = GameOptions("Hub");
    options.install = [&](engine::Engine& engine) {
        // Installed first, so that the hooks assigned below are the ones left in place when the
        // root is created.
        escape_system::InstallEscapeSystem(engine);
        Qiro::QCatPuzzleGame::Hooks().createPropsFeatureManager = [&](Qiro::QCatPuzzleGame&) {
            calls.log.push_back("close-ups");
            auto made = std::make_unique<RecordingFeatures>(calls);
            // Keeps a plain pointer for reading the counter; ownership moves to the caller with
            // the return, so it is valid only while that manager lives.
            features = made.get();
            return made;
        };
        Qiro::QCatPuzzleGame::Hooks().createPushAnswerManager = [&](Qiro::QCatPuzzleGame&) {
            calls.log.push_back("answer lines");
            return std::make_unique<RecordingAnswers>(calls);
        };
    };
    Harness harness(options);
    harness.Step(3);
    // Both managers are created before either is used; the answers are then initialised from index
    // 1, and the camera is set last.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"close-ups", "answer lines", "answers from 1", "camera"}));
    EXPECT_EQ(features->updates, 3);
    EXPECT_EQ(Root().GetAnswer(), 12);
    // Leaves only the calls that the reset makes.
    calls.log.clear();
    Root().ResetProgress();
    EXPECT_EQ(calls.log, (std::vector<std::string>{"remove close-ups", "answers from 1"}));
}

TEST(GameRootTest, WithoutThoseLayersTheLaunchAndTheRootSayOnceWhatIsMissing) {
    testing_support::HarnessOptions options = GameOptions("Hub");
    options.install = [](engine::Engine& engine) {
        escape_system::InstallEscapeSystem(engine);
        Qiro::Launch::Hooks().initDialogManager = nullptr;
        Qiro::QCatPuzzleGame::Hooks().createPushAnswerManager = nullptr;
    };
    Harness harness(options);
    // No frame has been stepped yet, so both messages come from the start itself.
    for (const char* missing : {"Launch: the dialog manager is not built yet", "The game root: the answer manager is not built yet"}) {
        EXPECT_EQ(harness.Logs().Count(missing), 1) << missing;
    }
    // These parts keep their hooks or need none, so no message may mention them.
    for (const char* built : {"Launch: the level manager", "Launch: the game root", "Launch: the item atlas", "The game root: the close-up view"}) {
        EXPECT_EQ(harness.Logs().Count(built), 0) << built;
    }
    EXPECT_EQ(Root().GetAnswer(), -1) << "no answer line to ask";
    EXPECT_EQ(Nimbo::NBEventManager::SP().GetHandlerCount(QConst::E_CutBgMusic), 1u) << "the music cut listens from the start";
    // Two further scenes are loaded to show that the message is not repeated for each scene.
    Nimbo::NBDirector::SP()->LoadScene("Other");
    harness.Step(2);
    Nimbo::NBDirector::SP()->LoadScene("Stages");
    harness.Step(2);
    EXPECT_EQ(harness.Logs().Count("The game root: the answer manager is not built yet"), 1) << "once, not per scene";
}

}  // namespace
