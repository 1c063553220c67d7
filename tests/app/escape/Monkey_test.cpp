/*
 * Runs the player's command line inside the test process with --monkey, then judges the run by its
 * exit status and its printed text. The helper puts both output streams into one string, so a
 * check does not depend on which stream a line went to. The tests cover a passing run, a repeated
 * seed, a run that meets an error diagnostic (status 1) and a refused combination of options
 * (status 2).
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Player.h"
#include "support/TempFolder.h"

namespace {

struct MonkeyRun {
    int status;
    std::string out;
};

MonkeyRun Monkey(const std::string& content, std::vector<std::string> more) {
    // The first argument stands for the program's name, as in argv; the options of the test follow
    // the content folder.
    std::vector<std::string> args = {"escape", "--content", content};
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out, err;
    const int status = escape_player::RunCommandLine(args, out, err);
    return {status, out.str() + err.str()};
}

TEST(MonkeyTest, TheDemoGamePlayedCarelesslyStaysCleanAndSaysWhatItDidAndTook) {
    const MonkeyRun run = Monkey(testing_support::DemoContent().string(), {"--monkey", "26", "--frames", "3000"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("escape: monkey 26, 3000 frames, headless"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scenes Hall Welcome\n"), std::string::npos) << "it got past the title" << run.out;
    EXPECT_NE(run.out.find(" KiB at the end; peak RSS "), std::string::npos) << run.out;
}

TEST(MonkeyTest, ASeedPlaysTheSameRunEveryTime) {
    const std::string content = testing_support::DemoContent().string();
    const MonkeyRun first = Monkey(content, {"--monkey", "7", "--frames", "1500"});
    const MonkeyRun second = Monkey(content, {"--monkey", "7", "--frames", "1500"});
    // The comparison stops where the memory figures begin, since these may differ between two runs
    // of one seed. If the text is absent, find gives npos and substr keeps the whole output.
    const auto moves = [](const std::string& out) { return out.substr(0, out.find("resident memory")); };
    EXPECT_EQ(moves(first.out), moves(second.out));
}

TEST(MonkeyTest, AnErrorDiagnosticFailsTheRunAndIsPrinted) {
    const MonkeyRun run =
        Monkey(testing_support::FixtureContent("minigames-basic").string(), {"--scene", "Broken", "--monkey", "3", "--frames", "120"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("escape: monkey: error: Scenes/Broken.json: "), std::string::npos) << run.out;
}

TEST(MonkeyTest, AMonkeyRunIsNoScriptRun) {
    const testing_support::TempFolder folder;
    folder.Write("a.walk", "wait 1\n");
    EXPECT_EQ(Monkey(testing_support::DemoContent().string(), {"--monkey", "1", "--script", (folder.Path() / "a.walk").string()}).status, 2);
}

}  // namespace
