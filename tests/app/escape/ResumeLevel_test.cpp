#include <gtest/gtest.h>

#include <string>

#include "DemoGameFixture.h"
#include "support/framework/SaveFiles.h"

namespace {

class ResumeLevelTest : public demo_test::DemoGameTest, public ::testing::WithParamInterface<int> {};

// A save whose resume id names no level (another version's, edited, or the end screen's
// level of a house not built that far) starts the first level instead of leaving Start
// dead.
TEST_P(ResumeLevelTest, StartWithAResumeIdTheLevelTableLacksGoesToTheFirstLevel) {
    testing_support::WriteSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath,
                                   "{\"AcceptUserAgreement\":true,\"sceneLevelIndex\":" + std::to_string(GetParam()) + "}", demo_test::kDemoKey);
    Start();
    ASSERT_EQ(Scene(), "Welcome");
    const std::string diagnostic =
        "UserData.Qiro: sceneLevelIndex is " + std::to_string(GetParam()) + ", a level Configs/LevelCfg does not have; Start goes to the first level, 0";
    harness->Logs().Expect(diagnostic);
    Tap("Canvas/StartButton");
    EXPECT_EQ(Scene(), "Hall");
    EXPECT_EQ(harness->Logs().Count(diagnostic), 1);
    EXPECT_EQ(UserData()["sceneLevelIndex"], 0) << "the level resumed from now on";
}

INSTANTIATE_TEST_SUITE_P(Ids, ResumeLevelTest, ::testing::Values(99999, -1, 8, 2147483647));

}  // namespace
