#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "support/Harness.h"

using engine::Resources;
using engine::TextAsset;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        content.Write("ProjectSettings.json", R"({"scenes": ["Level"]})");
        content.Write("Scenes/Level.json", R"({"objects": []})");
        content.Write("Configs/LevelCfg.json", R"([{"Id": 1}])");
        outside.Write("secret.txt", "secret");
        std::filesystem::create_symlink(outside.Path() / "secret.txt", content.Path() / "Configs" / "Link.txt");
    }
    testing_support::TempFolder content{"escape-content"};
    testing_support::TempFolder outside{"escape-outside"};
};

}  // namespace

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAndCaches) {
    testing_support::Harness harness({.content = content.Path()});
    TextAsset* table = Resources::Load<TextAsset>("Configs/LevelCfg");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetText(), R"([{"Id": 1}])");
    EXPECT_EQ(table->GetName(), "LevelCfg");
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/LevelCfg"), table);
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/LevelCfg.json"), Resources::Load<TextAsset>("Configs/LevelCfg.json"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentRootAreRefused) {
    testing_support::Harness harness({.content = content.Path()});
    harness.Logs().Expect("refused");
    for (const char* path : {"/etc/passwd", "../escape-outside/secret", "Configs/../../x", "C:\\Windows\\win", "Configs\\LevelCfg",
                             "~/secret", "Configs/Link"}) {
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(harness.Logs().Contains(std::string("refused"))) << path;
    }
    EXPECT_EQ(harness.Logs().Count("refused"), 7);
}

TEST_F(ResourcesTest, MissingResourceIsReportedOnceAndGivesNothing) {
    testing_support::Harness harness({.content = content.Path()});
    harness.Logs().Expect("nothing found at 'Configs/None'");
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/None"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/None"), nullptr);
    EXPECT_EQ(harness.Logs().Count("nothing found"), 1);
}
