/*
 * Runs the player's command line in-process with input it has to reject, and checks the exit
 * status and the message. Status 1 stands for a game that could not start, with the reason on the
 * output stream; status 2 stands for a wrong argument, reported on the error stream. Log lines
 * that a failure is bound to raise are announced before the run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Player.h"
#include "framework/FolderLock.h"
#include "framework/NBDirector.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

struct PlayerRun {
    int status;
    std::string out, err;
};

// The program's name goes in front because RunCommandLine takes its arguments as main does, with
// the first entry not an option.
PlayerRun Player(std::vector<std::string> args) {
    args.insert(args.begin(), "escape");
    std::ostringstream out, err;
    const int status = escape_player::RunCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(PlayerFailuresTest, AStartUpThatStopsOnAnErrorExitsNonZeroWithTheReason) {
    testing_support::TempFolder content("escape-content"), data("escape-data");
    // The project is valid and its scene exists, but there is no NBEngineConfig, so start-up gets
    // as far as the director and stops there.
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.player", "scenes": ["Hall"]})");
    content.Write("Scenes/Hall.json", R"({"objects": [{"name": "Hall"}]})");
    testing_support::LogCapture logs;
    logs.Expect("nothing found at 'NBEngineConfig'");
    logs.Expect(Nimbo::NBDirector::kNoEngineConfig);
    const PlayerRun run = Player({"--content", content.Path().string(), "--data", data.Path().string(), "--headless", "--frames", "5"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("escape: start-up failed: ") + Nimbo::NBDirector::kNoEngineConfig), std::string::npos)
        << run.out;
}

TEST(PlayerFailuresTest, ContentThatCannotStartExitsNonZeroAndSaysSo) {
    testing_support::TempFolder content("escape-content"), data("escape-data");
    // The identifier is well-formed JSON but reads as a relative path, so it is turned down before
    // the listed scene, which has no file here, matters.
    content.Write("ProjectSettings.json", R"({"identifier": "../..", "scenes": ["Hall"]})");
    testing_support::LogCapture logs;
    logs.Expect("is not a plain reverse-domain name");
    const PlayerRun run = Player({"--content", content.Path().string(), "--data", data.Path().string(), "--headless"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cannot be played"), std::string::npos) << run.out;
}

TEST(PlayerFailuresTest, ASecondPlayerOnTheSameDataFolderStopsAtOnce) {
    testing_support::TempFolder data("escape-data");
    std::string error;
    bool heldElsewhere = false;
    // The lock is held until firstPlayer goes out of scope at the end of the test, so the run
    // below meets a folder in use even though both are in one process.
    const auto firstPlayer = Nimbo::FolderLock::Acquire(data.Path(), error, heldElsewhere);
    ASSERT_NE(firstPlayer, nullptr) << error;
    testing_support::LogCapture logs;
    logs.Expect("another running game uses the data folder");
    const PlayerRun run = Player({"--content", testing_support::DemoContent().string(), "--data", data.Path().string(), "--headless"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("escape: start-up failed: NBSaveData: another running game uses the data folder"), std::string::npos)
        << run.out;
}

TEST(PlayerFailuresTest, ABadFrameCountIsAShortUsageError) {
    // A negative number, zero, a word and a number too large for 64 bits must all fail alike. The
    // length limit keeps the answer to a short line naming the option.
    for (const char* frames : {"-3", "0", "abc", "99999999999999999999"}) {
        const PlayerRun run = Player({"--frames", frames});
        EXPECT_EQ(run.status, 2) << frames;
        EXPECT_NE(run.err.find("--frames"), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 120u) << run.err;
    }
}

}  // namespace
