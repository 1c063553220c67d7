/*
 * Plays short walkthrough scripts on a small fixture game, in process, and checks the exit status
 * and the exact messages. Three components defined here are registered for the fixture's scenes;
 * they record lifecycle calls in the save, show the device language and change the scene after a
 * delay. Play writes the script, runs the player on it and returns status and output: 0 when every
 * step held, 1 when a step failed, 2 when nothing was played because the script or options were
 * refused. All runs within one test share a data folder, so later runs resume what earlier ones
 * saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/events/EventHandlers.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/Text.h"
#include "framework/NBSaveData.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"
#if ESCAPE_WITH_SDL
#include "support/sdl/ScreenshotImage.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kWalkFixtureKey = "com.example.walk";  // the fixture's package identifier

// Writes what the app's lifecycle did to it into the progress record, through the
// game's save service, at once: a tap, losing the focus, the pause, the quit, its end.
class LifecycleRecorder final : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { Record("tapped"); }
    void OnApplicationFocus(bool focused) override {
        // Gaining the focus is left out, as is the end of a pause below, so a plain start leaves
        // neither key in the record.
        if (!focused) Record("focusLost");
    }
    void OnApplicationPause(bool paused) override {
        if (paused) Record("paused");
    }
    void OnApplicationQuit() override { Record("quit"); }
    void OnDestroy() override { Record("destroyed"); }

private:
    // Keys pile up in m_Seen and the whole object is written each time, so the last write of a run
    // still carries the earlier events. A new component starts from an empty object.
    void Record(const char* what) {
        m_Seen[what] = true;
        Nimbo::NBSaveData::SP().Init(engine::Application::GetIdentifier());
        Nimbo::NBSaveData::SP().WriteData("UserData.Qiro", m_Seen.dump());
    }
    nlohmann::json m_Seen = nlohmann::json::object();
};

// Shows the device's language on its Text.
class LanguageLabel final : public engine::Component {
public:
    // The language is read once, at the start of the component; a later change of it does not
    // reach the text until the scene is started again.
    void Start() override {
        GetGameObject().GetComponent<engine::Text>()->SetText(std::string(engine::SystemLanguageName(engine::Application::GetSystemLanguage())));
    }
};

// Loads a scene once its own has been on for some seconds.
class LoadSceneAfter final : public engine::Component {
public:
    std::string m_Scene;
    float m_Seconds = 0;
    void Update() override {
        // m_Asked takes LoadScene's result: once the load is accepted it is not asked for again,
        // while a refused one is tried again in the next frame.
        if (!m_Asked && engine::Time::GetTimeSinceLevelLoad() >= m_Seconds) m_Asked = engine::SceneManager::LoadScene(m_Scene);
    }

private:
    bool m_Asked = false;
};

// The tests share one process and its type registry, so the types are registered at the first call
// and later calls return at once.
void RegisterTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& registry = engine::TypeRegistry::Get();
    registry.Component<LifecycleRecorder>("LifecycleRecorder");
    registry.Component<LanguageLabel>("LanguageLabel");
    registry.Component<LoadSceneAfter>("LoadSceneAfter").Field("m_Scene", &LoadSceneAfter::m_Scene).Field("m_Seconds", &LoadSceneAfter::m_Seconds);
}

// Plays scripts on the walk fixture, in process, from a data folder of its own.
class WalkRunnerTest : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out;
    };

    // Overwrites room.walk on each call but leaves the data folder as it is. A test that needs a
    // fresh start has to remove Data() between runs. An empty scene leaves the choice to the
    // script's own start line.
    Run Play(std::string_view script, std::string scene = "Room", bool progress = false) {
        RegisterTestTypes();
        folder.Write("room.walk", script);
        escape_player::PlayerOptions options;
        options.content = testing_support::FixtureContent("walk-basic");
        options.scene = std::move(scene);
        options.data = Data();
        options.script = folder.Path() / "room.walk";
        options.progress = progress;
        std::ostringstream out;
        const int status = escape_player::RunPlayer(options, out);
        return {status, out.str()};
    }
    // Not created by the fixture, so its absence shows that the game never started.
    fs::path Data() const { return folder.Path() / "data"; }
    // The prefix of a message about a line of the script: Line(2) gives the path of room.walk
    // followed by ":2: ".
    std::string Line(int line) const { return (folder.Path() / "room.walk").string() + ":" + std::to_string(line) + ": "; }

    testing_support::LogCapture logs;
    testing_support::TempFolder folder{"escape-walk-test"};
};

TEST_F(WalkRunnerTest, AScriptWhoseStepsAllHoldExitsZeroAndSaysHowMuchFasterThanRealTimeItRan) {
    const Run run = Play(
        "# taps, waits and what the room shows\n"
        "expect scene Room\n"
        "expect state Lamp Off\n"
        "tap Lamp\n"
        "expect state Lamp On\n"
        "hold Lamp 0.5\n"
        "expect state Lamp Off\n"
        "drag Lamp Door\n"
        "expect text Canvas/Panel Under the lamp\n"
        "expect active Caption\n"
        "expect inactive Shelf/Vase\n"
        "wait 30\n");
    EXPECT_EQ(run.status, 0) << run.out;
    std::smatch summary;
    // The script has twelve lines, but its comment is no step, hence 11. The two groups catch the
    // game time and the speed factor; the wall time is matched without being checked.
    ASSERT_TRUE(std::regex_search(run.out, summary, std::regex(R"(room\.walk passed: 11 steps, (\S+) s of game time in \S+ s \((\S+) times real time\))")))
        << run.out;
    const double game = std::stod(summary[1]);
    const double factor = std::stod(summary[2]);
    // The hold of 0.5 s and the wait of 30 s make 30.5 s; the taps, the drag and the frames
    // between steps must add something, but less than 1.5 s.
    EXPECT_GT(game, 30.5) << run.out;
    EXPECT_LT(game, 32) << run.out;
    EXPECT_GT(factor, 1) << "faster than real time: " << run.out;
}

TEST_F(WalkRunnerTest, TheFirstFailureStopsTheScriptWithItsLineWhatWasExpectedAndWhatWasFound) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    for (const Case& c : {
             Case{"tap Lamp\nexpect state Lamp Off\nscreenshot never.png\n", 2, "expected Lamp in state Off, found On"},
             Case{"\ntap Chest\n", 2, "expected to tap Chest, found Chest is covered by Canvas/Panel at (270, 180)"},
             Case{"tap Shelf/Vase\n", 1, "expected to tap Shelf/Vase, found Shelf/Vase is hidden (Shelf is inactive)"},
             Case{"drag Lamp Chest\n", 1, "expected to drag Lamp to Chest, found Chest is covered by Canvas/Panel at (270, 180)"},
             Case{"expect scene Hall\n", 1, "expected scene Hall, found scene Room"},
             Case{"expect text Caption Over the lamp\n", 1, "expected Caption to show \"Over the lamp\", found \"Under the lamp\""},
             Case{"expect text Lamp on\n", 1, "expected Lamp to show \"on\", found Lamp shows no text (no Text widget on it or below it)"},
             Case{"expect active Vase\n", 1, "expected Vase active, found it inactive"},
             Case{"expect inactive Lamp\n", 1, "expected Lamp inactive, found it active"},
             Case{"expect state Sofa On\n", 1, "expected Sofa in state On, found no object named Sofa in the loaded scenes"},
             Case{"expect state Door Open\n", 1, "expected Door in state Open, found Door has no state machine"},
             Case{"expect bag 1001\n", 1, "expected the bag to hold 1001, found it empty"},
             Case{"tap bag:1001\n", 1, "expected to tap bag:1001, found the bag is not on the screen"},
         }) {
        const Run run = Play(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        // The line break after the message makes sure that nothing follows it on that line.
        EXPECT_NE(run.out.find(Line(c.line) + c.message + "\n"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("passed"), std::string::npos) << run.out;
    }
    EXPECT_FALSE(fs::exists("never.png")) << "nothing after the failure runs";

    logs.Expect("is not in the build list");
    const Run unknown = Play("# first\ntap Lamp\n", "Attic");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.out.find(Line(2) + "expected the game to start, found no scene could be loaded"), std::string::npos) << unknown.out;
}

TEST_F(WalkRunnerTest, BadLinesAreAllReportedAndNothingIsPlayed) {
    const Run run = Play("tap Lamp\nwait a while\nexpect colour Lamp red\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find(Line(2) + "wait wants a number of seconds such as 1.5, found 'a' (wait SECONDS)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Line(3) + "unknown verb 'expect colour'"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("has 2 errors; nothing was played"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(Data())) << "the game never started";
}

TEST_F(WalkRunnerTest, ARestartRunsTheBackgroundAndQuitHandlersAndStartsAgainOnTheSameData) {
    // The save is read after the restart, so these values were written by the run before it.
    // Finding "destroyed" shows that the old run was taken down completely, as that is the last
    // thing its component records.
    const Run run = Play(
        "tap Lamp\n"
        "expect state Lamp On\n"
        "restart\n"
        "expect state Lamp Off\n"  // a new run: the room as its scene file has it
        "expect save tapped true\n"
        "expect save focusLost true\n"
        "expect save paused true\n"
        "expect save quit true\n"
        "expect save destroyed true\n");
    EXPECT_EQ(run.status, 0) << run.out;
}

TEST_F(WalkRunnerTest, AKilledRestartKeepsOnlyWhatWasOnDisk) {
    const Run kept = Play("tap Lamp\nrestart kill\nexpect save tapped true\n");
    EXPECT_EQ(kept.status, 0) << kept.out;
    // Each handler needs a run of its own, because a script stops at its first failure and would
    // never get to the second missing key.
    for (const char* handler : {"focusLost", "paused", "quit", "destroyed"}) {
        const Run run = Play(std::string("tap Lamp\nrestart kill\nexpect save ") + handler + " true\n");
        EXPECT_EQ(run.status, 1) << handler;
        EXPECT_NE(run.out.find(Line(3) + "expected UserData.Qiro " + handler + " = true, found no " + handler + " in the record"),
                  std::string::npos)
            << run.out;
    }
    // The runs above have left "tapped" in the record, and it would be found again if the folder
    // stayed.
    fs::remove_all(Data());
    // The game core writes a new-game record at the first start; only the teardown's own
    // write of "tapped" has to be gone.
    const Run untouched = Play("restart kill\nexpect save tapped true\n");
    EXPECT_NE(untouched.out.find(Line(2) + "expected UserData.Qiro tapped = true, found no tapped in the record"), std::string::npos)
        << "the teardown's write is undone: " << untouched.out;
}

// The Hall has nothing that writes the record.
TEST_F(WalkRunnerTest, ValuesOfTheProgressRecordAreComparedAsJsonOrAsText) {
    // The folder does not exist before the first run, so it is made here to take the prepared
    // record.
    fs::create_directories(Data());
    testing_support::WriteSaveFile(Data(), "UserData.Qiro",
                                   R"({"level": 4, "IsGuide": true, "name": "Hall", "answerData": {"curAnswer": 7, "done": [1, 2]}})", kWalkFixtureKey);
    // Numbers compare by value, so 7.0 matches 7, and a string matches with or without its quotes.
    EXPECT_EQ(Play("expect save level 4\nexpect save IsGuide true\nexpect save name Hall\nexpect save name \"Hall\"\n"
                   "expect save answerData.curAnswer 7.0\nexpect save answerData.done [1, 2]\n",
                   "Hall")
                  .status,
              0);
    // Order counts inside an array. The message repeats the expected value as the script wrote it,
    // with its space, and prints the found one as compact JSON.
    const Run wrong = Play("expect save answerData.done [2, 1]\n", "Hall");
    EXPECT_NE(wrong.out.find(Line(1) + "expected UserData.Qiro answerData.done = [2, 1], found [1,2]"), std::string::npos) << wrong.out;
    // The path is followed key by key and the message names the first key missing, "groups", with
    // the object it was looked for in, and not the whole path.
    const Run missing = Play("expect save answerData.groups[0] 1\n", "Hall");
    EXPECT_NE(missing.out.find("found no groups in answerData"), std::string::npos) << missing.out;
}

TEST_F(WalkRunnerTest, BagCellsAreNamedByTheirItemsAndTheBagIsComparedInAnyOrder) {
    // An expectation without any item holds for an empty bag, which is how the shop starts on a
    // new data folder.
    EXPECT_EQ(Play("expect bag\ntap Coin\nexpect bag 1001\ntap bag:1001\n", "Shop").status, 0);
    const Run wrong = Play("tap Coin\nexpect bag 1002\n", "Shop");
    EXPECT_NE(wrong.out.find(Line(2) + "expected the bag to hold 1002, found 1001"), std::string::npos) << wrong.out;
    const Run cell = Play("tap bag:1002\n", "Shop");
    EXPECT_NE(cell.out.find(Line(1) + "expected to tap bag:1002, found no cell holds 1002"), std::string::npos) << cell.out;
    // The text after "bag:" has to be a number; a word is refused as an item id before any cell is
    // searched.
    const Run word = Play("tap bag:coin\n", "Shop");
    EXPECT_NE(word.out.find(Line(1) + "expected to tap bag:coin, found 'coin' is not an item id"), std::string::npos) << word.out;
}

TEST_F(WalkRunnerTest, AnItemGivenACountIsComparedWithItsPile) {
    // Each run resumes the last one's data folder: the coin piles up, one a run.
    const Run one = Play("tap Coin\nexpect bag 1001x1\nexpect bag 1001\n", "Shop");
    EXPECT_EQ(one.status, 0) << one.out;
    // The coin of this run was kept beside the first one, so the pile is 2 and the expected 3
    // fails.
    const Run two = Play("tap Coin\nexpect bag 1001x3\n", "Shop");
    EXPECT_NE(two.out.find(Line(2) + "expected the bag to hold 1001x3, found 1001x2"), std::string::npos) << two.out;
    // One count in the expectation is enough for the found bag to be listed with counts, even
    // though 1001 was asked for without one.
    const Run other = Play("expect bag 1001 1002x1\n", "Shop");
    EXPECT_NE(other.out.find(Line(1) + "expected the bag to hold 1001 1002x1, found 1001x2"), std::string::npos) << other.out;
    // Reading the bag changes nothing: the failed run before this one tapped no coin, so the pile
    // is still 2.
    EXPECT_EQ(Play("expect bag 1001x2\n", "Shop").status, 0);
}

TEST_F(WalkRunnerTest, WaitingForASceneEndsWhenItIsLoadedOrFailsAtItsTimeOut) {
    EXPECT_EQ(Play("expect scene Lobby\nwait scene Hall\nexpect scene Hall\n", "Lobby").status, 0);
    // The number after the scene is the time-out in game seconds, chosen to run out while the
    // Lobby is still on.
    const Run early = Play("wait scene Hall 0.5\n", "Lobby");
    EXPECT_NE(early.out.find(Line(1) + "expected scene Hall within 0.5 s, found scene Lobby after 0.5 s"), std::string::npos) << early.out;
}

// The lines of the progress, with their times (which are not checked) left out.
std::vector<std::string> ProgressLines(const std::string& out) {
    // Either form must match the whole line, and only the first fills the group. "escape: Lobby at
    // 0.0 s of game time, 0.01 s of wall time" comes back as "Lobby at", while a line with
    // "reached" is kept word for word.
    static const std::regex line(R"(escape: (\S+) at \d+\.\d s of game time, \d+\.\d\d s of wall time|escape: \S+ reached.*)");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, line)) continue;
        lines.push_back(match[1].matched ? match[1].str() + " at" : text);
    }
    return lines;
}

TEST_F(WalkRunnerTest, WithProgressEachSceneEnteredIsALineAndTheLastSaysWhereTheScriptEnds) {
    struct Case {
        const char* script;
        std::vector<std::string> lines;
    };
    // Each case starts in the Lobby, so the first line names it even when the script goes nowhere
    // else. The closing line names the scene in which the script ended.
    const Case cases[] = {
        {"wait scene Hall\nwait 1\n", {"Lobby at", "Hall at", "escape: Hall reached, end of the walkthrough"}},
        // A restart into the same scene is not a scene reached again.
        {"wait 0.2\nrestart\nexpect scene Lobby\n", {"Lobby at", "escape: Lobby reached, end of the walkthrough"}},
        {"wait 0.2\n", {"Lobby at", "escape: Lobby reached, end of the walkthrough"}},
    };
    for (const Case& c : cases) {
        const Run run = Play(c.script, "Lobby", true);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(ProgressLines(run.out), c.lines) << run.out;
    }
    const Run quiet = Play("wait scene Hall\n", "Lobby");
    EXPECT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_EQ(ProgressLines(quiet.out), std::vector<std::string>{}) << "without the option: " << quiet.out;
}

TEST_F(WalkRunnerTest, TheLanguageIsTheDevicesFromTheNextStartOn) {
    // The first language line comes before the game has started and so holds for that start. The
    // second one is given while it runs: the label still says Japanese until the restart brings
    // Korean.
    EXPECT_EQ(Play("language ja_JP\nexpect text Language Japanese\nlanguage ko\nexpect text Language Japanese\n"
                   "restart\nexpect text Language Korean\n")
                  .status,
              0);
}

#if ESCAPE_WITH_SDL
TEST_F(WalkRunnerTest, AScreenshotIsTheLastFrameDrawnOffscreen) {
    const fs::path shot = folder.Path() / "room.png";
    const Run run = Play("screenshot " + shot.string() + "\n");
    // Stops here if the run failed, since there may be no image to read.
    ASSERT_EQ(run.status, 0) << run.out;
    const testing_support::ScreenshotImage image(shot);
    ASSERT_TRUE(image.Loaded()) << image.LoadError();
    EXPECT_EQ(image.Width(), 540);
    testing_support::ExpectPixelNear(image, 30, 900, {230, 230, 204}, 6, "the panel");
    testing_support::ExpectPixelNear(image, 30, 100, {26, 26, 31}, 6, "the camera's background");
}
#endif

TEST_F(WalkRunnerTest, AScriptSetsUpItsFirstRunWithAStartSceneAndAPreparedDataFolder) {
    // The script names the folder and the fragment without a path, and both lie beside room.walk,
    // where relative names are looked up.
    fs::create_directories(folder.Path() / "prepared");
    testing_support::WriteSaveFile(folder.Path() / "prepared", "UserData.Qiro", R"({"propDic": {"1002": 1}})", kWalkFixtureKey);
    folder.Write("shop.steps", "expect scene Shop\ntap Coin\n");
    // Item 1002 comes from the prepared record and 1001 from the coin tapped in the included
    // fragment, so the bag shows that both were used.
    const Run run = Play("start scene Shop\nstart data prepared\ninclude shop.steps\nexpect bag 1001 1002\n", "");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::exists(folder.Path() / "prepared/UserData.Qiro")) << "the prepared folder is copied, not moved";
    // Without this the next run would resume a bag that already holds 1002, and its expectation
    // would not fail.
    fs::remove_all(Data());

    const Run failing = Play("start scene Shop\ninclude shop.steps\nexpect bag 1002\n", "");
    EXPECT_NE(failing.out.find(Line(3) + "expected the bag to hold 1002, found 1001"), std::string::npos) << failing.out;
    folder.Write("shop.steps", "expect scene Room\n");
    const Run inFragment = Play("start scene Shop\ninclude shop.steps\n", "");
    // A step that fails inside a fragment is reported with the fragment's own path and line, not
    // with the line of the include.
    EXPECT_NE(inFragment.out.find((folder.Path() / "shop.steps").string() + ":1: expected scene Room, found scene Shop"), std::string::npos)
        << inFragment.out;

    // Naming a scene on both sides is refused only when the names differ; the runs above left the
    // option empty.
    const Run disagree = Play("start scene Shop\ntap Coin\n", "Room");
    EXPECT_EQ(disagree.status, 2);
    EXPECT_NE(disagree.out.find("escape: --scene Room and the script's start scene Shop disagree"), std::string::npos) << disagree.out;
}

TEST_F(WalkRunnerTest, OptionsThatDoNotGoWithAScriptAreRefused) {
    // The options are filled in by hand, because Play sets none of those that are refused here.
    RegisterTestTypes();
    folder.Write("room.walk", "tap Lamp\n");
    escape_player::PlayerOptions options;
    options.content = testing_support::FixtureContent("walk-basic");
    options.script = folder.Path() / "room.walk";
    options.frames = 10;
    std::ostringstream out;
    EXPECT_EQ(escape_player::RunPlayer(options, out), 2);
    EXPECT_NE(out.str().find("--frames, --screenshot and --at-frame do not go with it"), std::string::npos) << out.str();
    // Back to -1, no frame limit, so that the next refusal comes from the window options alone.
    options.frames = -1;
    options.window = options.headless = true;
    // The stream still holds the earlier output, so each check looks for a text that the refusals
    // before it do not print.
    EXPECT_EQ(escape_player::RunPlayer(options, out), 2);
    EXPECT_NE(out.str().find("--window and --headless exclude each other"), std::string::npos) << out.str();
    // Clears the script along with the rest, which leaves --progress without one; the content
    // folder has to be set again.
    options = {};
    options.content = testing_support::FixtureContent("walk-basic");
    options.progress = true;
    EXPECT_EQ(escape_player::RunPlayer(options, out), 2);
    EXPECT_NE(out.str().find("--progress goes with --script"), std::string::npos) << out.str();
}

}  // namespace
