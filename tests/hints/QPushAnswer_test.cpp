/*
 * Plays a story fixture and checks that reported steps reach the saved user data and survive a
 * restart. Events sent to the Steps machine report steps to the game, which moves its answer
 * position and saves it. The data folder outlives both harnesses, so the second game resumes at
 * step 3.
 */
#include <gtest/gtest.h>

#include "dialog/StoryFixture.h"
#include "game/GameFixture.h"
#include "game/QCatPuzzleGame.h"

using testing_support::Harness;

namespace {

constexpr const char* kStoryKey = "com.qiro.storyfixture";

engine::Json Position(const Harness& harness) {
    std::optional<engine::Json> data = game_test::SaveFile(harness.DataPath(), Qiro::QConst::O_GameSaveDataPath, kStoryKey);
    if (!data) throw std::runtime_error("no user data file");
    return *data;
}

TEST(QPushAnswerTest, ARoomsReportedStepsMoveTheSavedPositionWhichARestartResumes) {
    testing_support::TempFolder data("escape-story-data");
    {
        // Lives in a block of its own so that the first game ends before the second opens the same
        // folder.
        Harness harness(story_test::StoryOptions({}, data.Path()));
        harness.Step();
        EXPECT_EQ(Qiro::QCatPuzzleGame::Instance()->GetAnswer(), 1);
        story_test::Machine(harness, "Steps").SendEvent("One");
        harness.Step();
        EXPECT_EQ(Position(harness)["answerData"]["index"], 2);
        EXPECT_EQ(Qiro::QCatPuzzleGame::Instance()->GetAnswer(), 2);
        EXPECT_EQ(story_test::Machine(harness, "Steps").GetActiveStateName(), "Waiting") << "the report passes on";

        story_test::Machine(harness, "Steps").SendEvent("Three");
        harness.Step();
        const engine::Json saved = Position(harness);
        EXPECT_EQ(saved["answerData"]["index"], 3);
        EXPECT_EQ(saved["IsLabelAnswer"], true) << "the last step's answer is open";
    }
    Harness again(story_test::StoryOptions({}, data.Path()));
    again.Step();
    EXPECT_EQ(Qiro::QCatPuzzleGame::Instance()->GetAnswer(), 3);
    // The file is read right after the reset, with no step between, so the reset itself has to
    // save.
    Qiro::QCatPuzzleGame::Instance()->ResetProgress();
    EXPECT_EQ(Qiro::QCatPuzzleGame::Instance()->GetAnswer(), 1) << "a new game starts the walkthrough over";
    EXPECT_EQ(Position(again)["answerData"]["index"], 1);
}

}  // namespace
