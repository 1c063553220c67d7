/*
 * Drives the demo game from its title through taps, messages and dialog answers, and checks both
 * what the running scene shows and what the save files hold. Start begins a run; the tests then
 * act through Tap or SendMessage and read the outcome from Scene, StateOf and UserData. A second
 * Start in the same test keeps the data folder, so whatever the new run shows of the old one came
 * through the stored files. The player test stands apart: it runs the whole player headless on a
 * folder of its own and inspects the new game it leaves there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EscapeSystem.h"
#include "Player.h"
#include "audio/NBAudioManager.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "sdk/XiaoMiUserAgreed.h"
#include "DemoGameFixture.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "support/framework/EventRecorder.h"
#include "support/framework/SaveFiles.h"

using testing_support::Harness;

namespace {

using demo_test::DemoGameTest;
using demo_test::kDemoKey;

TEST_F(DemoGameTest, StartLeadsFromTheTitleToTheHallWhoseCabinetsStayOpen) {
    Start();
    EXPECT_EQ(Scene(), "Welcome");
    AgreeIfAsked();
    Tap("Canvas/StartButton");
    EXPECT_EQ(Scene(), "Hall") << "a new game resumes at level 0";
    CloseLevelAd();
    // The global reads 1 in the Hall although the save counts that room as level 0, so the two
    // numbers must not be compared with each other.
    const engine::FsmVariable* stage = engine::FsmModule::Find()->GetGlobals().FindInt("LMGlobalCurStage");
    ASSERT_NE(stage, nullptr) << "declared in the project settings";
    EXPECT_EQ(stage->GetInt(), 1);
    ReadDialog();
    SkipGuide();
    EXPECT_EQ(StateOf("CabinetLeft"), "Closed");
    Tap("CabinetLeft");
    EXPECT_EQ(StateOf("CabinetLeft"), "Opened");
    EXPECT_EQ(SpriteOf("CabinetLeft"), "CabinetLeftOpen");
    EXPECT_EQ(StateOf("CabinetRight"), "Closed") << "each cabinet by itself";
    Tap("Door");
    EXPECT_EQ(StateOf("Door"), "Latched") << "the latched door only rattles";

    // The event is the game's own way to another level: it stores the 4 as well as loading the
    // Workshop, which the resume after the restart below depends on.
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_ChangeScene, {4});
    harness->StepSeconds(2.0f);
    EXPECT_EQ(Scene(), "Workshop");
    EXPECT_EQ(UserData()["sceneLevelIndex"], 4);
    // Loading the scene straight through the director leaves the stored level alone. The index
    // stays at 4 while the Hall is on screen, which is why Start leads to the Workshop after the
    // restart and not back here.
    ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene("Hall"));
    harness->Step(2);
    EXPECT_EQ(StateOf("CabinetLeft"), "Opened") << "back in the hall";
    EXPECT_EQ(SpriteOf("CabinetLeft"), "CabinetLeftOpen");
    EXPECT_EQ(StateOf("Pip"), "Awake") << "he wakes once";

    // Pausing and then stepping a frame gives the game its going-to-background moment before Start
    // begins the next run, which has to find the cabinet's state in PmData.Qiro.
    harness->Backend().Pause(true);
    harness->Step();
    Start();
    Tap("Canvas/StartButton", 2.0f);
    EXPECT_EQ(Scene(), "Workshop") << "Start resumes the stored level after a restart";
    CloseLevelAd();
    ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene("Hall"));
    harness->Step(2);
    EXPECT_EQ(StateOf("CabinetLeft"), "Opened") << "restored from PmData.Qiro";
    EXPECT_EQ(SpriteOf("CabinetLeft"), "CabinetLeftOpen") << "at the end of its opening";
    EXPECT_EQ(StateOf("CabinetRight"), "Closed");
}

TEST_F(DemoGameTest, ResetProgressAsksFirstAndOnYesWritesANewGameKeepingTheAgreementBeforeItAnswers) {
    // Written before Start, so the run begins with a used room already on disk. The text is kept
    // in a variable because the No branch compares the whole deciphered file with it, not just one
    // entry.
    const std::string usedRooms = R"({"mPmDataDic":{"1":[{"objName":"CabinetLeft","stateName":"Opened"}]}})";
    testing_support::WriteSaveFile(data.Path(), "PmData.Qiro", usedRooms, kDemoKey);
    Start();
    AgreeIfAsked();
    // Level 4 differs from a new game's 0, so the index tells the answers apart: still 4 after No,
    // 0 after Yes.
    Progress().SetSceneID(4);
    Tap("Canvas/ResetButton");
    const engine::DesktopDialogPlugin::Box* box = engine::BridgeModule::Current()->GetDialogPlugin().GetTop();
    ASSERT_NE(box, nullptr) << "it asks first";
    EXPECT_EQ(box->title, "Reset progress");
    ASSERT_EQ(box->buttons.size(), 2u);
    const engine::drive::Outcome no = harness->Drive().AnswerDialog(false);
    EXPECT_TRUE(no) << no.Message();
    EXPECT_EQ(UserData()["sceneLevelIndex"], 4) << "No changes nothing";
    EXPECT_EQ(testing_support::ReadSaveFile(data.Path(), "PmData.Qiro", kDemoKey), usedRooms);

    Tap("Canvas/ResetButton");
    const engine::drive::Outcome yes = harness->Drive().AnswerDialog(true);
    EXPECT_TRUE(yes) << yes.Message();
    // The test steps no frame of its own between the answer and these reads, so a reset that put
    // off its writing to a later frame would fail here.
    EXPECT_EQ(UserData()["sceneLevelIndex"], 0);
    EXPECT_EQ(UserData()["AcceptUserAgreement"], true);
    // The comparison is with an empty object, so a null in that place would fail as well.
    EXPECT_EQ(engine::Json::parse(*testing_support::ReadSaveFile(data.Path(), "PmData.Qiro", kDemoKey))["mPmDataDic"], engine::Json::object())
        << "the rooms are fresh on disk at once";
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetNowBgMusicName(), "BG1");
    // Start leads to the Hall and not to the Workshop, so the running game has dropped level 4
    // too, not just the file.
    Tap("Canvas/StartButton");
    EXPECT_EQ(Scene(), "Hall");
}

TEST_F(DemoGameTest, TheResetQuestionIsAskedInTheDevicesLanguage) {
    struct Case {
        engine::SystemLanguage language;
        const char* message;
        const char* yes;
        const char* no;
    };
    // Each round starts the game again on the same data folder in another language. The agreement
    // may have been stored by an earlier round, hence the agreeing only if asked.
    for (const Case& c : {
             Case{engine::SystemLanguage::English, "Erase all your progress and start a new game? This cannot be undone.", "Yes", "No"},
             Case{engine::SystemLanguage::ChineseSimplified, "要清除全部进度，从头开始新游戏吗？此操作无法撤销。", "确定", "取消"},
             Case{engine::SystemLanguage::ChineseTraditional, "要清除全部進度，從頭開始新遊戲嗎？此操作無法復原。", "確定", "取消"},
             Case{engine::SystemLanguage::Japanese, "これまでの進み具合をすべて消して、最初から始めますか？元には戻せません。", "はい", "いいえ"},
             Case{engine::SystemLanguage::Korean, "지금까지의 진행 상황을 모두 지우고 처음부터 다시 시작할까요? 되돌릴 수 없어요.", "예", "아니요"},
         }) {
        Start({}, c.language);
        AgreeIfAsked();
        Tap("Canvas/ResetButton");
        const engine::DesktopDialogPlugin::Box* box = engine::BridgeModule::Current()->GetDialogPlugin().GetTop();
        // Fatal, because the lines below read through the pointer. The size check further down is
        // fatal for the same reason: it guards the indexing of the buttons.
        ASSERT_NE(box, nullptr) << c.yes;
        EXPECT_EQ(box->message, c.message);
        ASSERT_EQ(box->buttons.size(), 2u);
        EXPECT_EQ(box->buttons[0].text, c.no) << "left to right, as the platform lays them";
        EXPECT_EQ(box->buttons[1].text, c.yes);
        // Captions and effect are checked apart: with the right captions but the flag on the other
        // button, the one reading No would be the one that erases the progress.
        EXPECT_TRUE(box->buttons[1].confirms);
    }
}

TEST_F(DemoGameTest, TheSoundToggleMutesAndUnmutesAndIsStored) {
    Start();
    AgreeIfAsked();
    Tap("Canvas/SoundToggle", 0.1f);
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), 0);
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetSoundVolume(), 0);
    // IsSound runs against its name: it is stored as true together with volume 0 and as false
    // together with 60, so true stands for muted.
    EXPECT_EQ(UserData()["IsSound"], true);
    EXPECT_EQ(UserData()["SoundVolume"], 0);
    Start();
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), 0) << "muted at the next start";
    Tap("Canvas/SoundToggle", 0.1f);
    // Unmuting brings back 60, the same volume a new game is stored with, and not a value
    // remembered from before the mute.
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), 60);
    EXPECT_EQ(UserData()["IsSound"], false);
    EXPECT_EQ(UserData()["SoundVolume"], 60);
}

TEST_F(DemoGameTest, TheTitlesEntryPointsAnswerTheirMessages) {
    Start();
    // The messages go straight to the Title object and not through the screen, so the test can
    // leave the agreement box as it is.
    engine::GameObject& title = *harness->Find("Title");
    EXPECT_TRUE(title.SendMessage("onClickSound", true));
    EXPECT_EQ(UserData()["SoundVolume"], 0);
    // The log line is announced before the call that causes it. The 3 is an int where the method
    // takes a bool, so SendMessage returns false and the handler does not run.
    harness->Logs().Expect("the message 'onClickSound' takes a bool");
    EXPECT_FALSE(title.SendMessage("onClickSound", 3, false));
    EXPECT_EQ(UserData()["SoundVolume"], 0) << "a wrong argument changes nothing";
    Progress().SetSceneID(4);
    title.SendMessage("OnClickResetProgress");
    // The frame between message and answer lets the question come up before it is answered.
    harness->Step();
    EXPECT_TRUE(harness->Drive().AnswerDialog(true));
    EXPECT_EQ(UserData()["sceneLevelIndex"], 0);
    title.SendMessage("OnClickStart");
    harness->StepSeconds(1);
    EXPECT_EQ(Scene(), "Hall");
}

TEST_F(DemoGameTest, TheEndScreenGoesBackToTheTitleResumingInTheGarden) {
    Start("GameEnd");
    Tap("Canvas/BackButton", 0.1f);
    EXPECT_EQ(Scene(), "Welcome");
    // Nothing in the test sets a level, so the 8 was stored on the way through the end screen.
    EXPECT_EQ(UserData()["sceneLevelIndex"], 8);
}

TEST(DemoPlayerTest, AHeadlessRunOnAnEmptyDataFolderStartsAtTheTitleAndLeavesANewGame) {
    testing_support::TempFolder data("escape-data");
    escape_player::PlayerOptions options;
    options.content = testing_support::DemoContent();
    options.headless = true;
    options.frames = 30;
    options.data = data.Path();
    std::ostringstream out;
    ASSERT_EQ(escape_player::RunPlayer(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("scene 'Welcome'"), std::string::npos) << out.str();
    // Deciphering with the demo's key also proves which key the player wrote with; the optional is
    // checked before it is dereferenced.
    const std::optional<std::string> text = testing_support::ReadSaveFile(data.Path(), "UserData.Qiro", kDemoKey);
    ASSERT_TRUE(text) << "UserData.Qiro deciphers under the package identifier";
    const engine::Json file = engine::Json::parse(*text);
    EXPECT_EQ(file["sceneLevelIndex"], 0);
    EXPECT_EQ(file["GuideStep"], -1);
    EXPECT_EQ(file["SoundVolume"], 60);
    EXPECT_EQ(file["answerData"]["index"], 1);
    // A new game stores this list as null, not as an empty array, and readers of the file have to
    // accept that.
    EXPECT_TRUE(file["hntList"].is_null());
    // Checks the order of the fields. Sorted by name, GuideStep would stand before sceneLevelIndex
    // because capitals sort first, so this holds only while writing and parsing both keep the
    // order of insertion.
    EXPECT_EQ(file.begin().key(), "sceneLevelIndex");
}

// The title's rate and more-games buttons are the store channel's spots: the channel the
// plug-in reports picks the rate page, and the Oppo store puts its game centre in the
// more-games button's place.
TEST_F(DemoGameTest, TheTitlesRateAndMoreGamesLinksDifferByChannel) {
    struct Case {
        const char* channel;
        const char* ratePage;
        bool gameCentre;
    };
    const Case cases[] = {
        {"default", "https://store.example.com/apps/com.qiro.escape/rate", false},
        {"oppo", "https://oppo.example.com/app/com.qiro.escape/rate", true},
        {"xiaomi", "https://xiaomi.example.com/details?id=com.qiro.escape", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The channel has to be on disk before Start. The stream is a temporary, so it is flushed
        // and closed at the end of this statement; for oppo the file then reads {"channel":
        // "oppo"}.
        std::ofstream(data.Path() / engine::DesktopSdkSettings::kFileName) << R"({"channel": ")" << c.channel << "\"}";
        Start();
        EXPECT_EQ(Object("Canvas/Agreement/Box/Agree").GetComponent<NBChannel::XiaoMiUserAgreed>() != nullptr,
                  std::string_view(c.channel) == "xiaomi")
            << "the store's agree-and-login goes on the agree button";
        AgreeIfAsked();
        Tap("RateLink", 0.1f);
        // The backend lists the opened addresses in order, so the rate page is checked as the last
        // entry before the next link is tapped. The emptiness check comes first because back() on
        // an empty vector is undefined.
        const std::vector<std::string>& opened = harness->Backend().GetOpenedURLs();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), c.ratePage);
        // The two buttons exclude each other: with gameCentre true the link has to be gone and the
        // clone present, with false the other way round.
        EXPECT_EQ(harness->Find("Canvas/MoreGamesLink") == nullptr, c.gameCentre);
        EXPECT_EQ(harness->Find("Canvas/OppoGameCenter(Clone)") != nullptr, c.gameCentre);
        if (!c.gameCentre) {
            Tap("MoreGamesLink", 0.1f);
            EXPECT_EQ(harness->Backend().GetOpenedURLs().back(), "https://games.example.com/qiro");
        } else {
            Tap("OppoGameCenter", 0.1f);
            // The game centre is reached through a call to the SDK plug-in and not through an
            // address, so the evidence is in the plug-in's list of custom methods.
            const std::vector<std::string>& calls = engine::BridgeModule::Current()->GetSdkPlugin().GetCustomMethods();
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.back(), "OppoGameCenter.JumpLeisureSubject");
        }
    }
}

}  // namespace
