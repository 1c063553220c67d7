/*
 * Loads text assets by path from a temporary content folder and checks what is found, cached,
 * refused or reported as missing. The fixture writes the files and a link that leads into a second
 * folder outside the content; each test makes its own Harness on the content once the disk is laid
 * out. A refusal or a miss gives null and a log line, and the tests count those lines as well as
 * checking the result.
 */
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
        // The path "Configs/Link" looks harmless as text; only following the link shows that it
        // ends outside the content.
        std::filesystem::create_symlink(outside.Path() / "secret.txt", content.Path() / "Configs" / "Link.txt");
    }
    // The folders are fixture members, so they outlive the Harness that is local to each test.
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
    // The same pointer, not just equal text, shows that the second load came from the cache.
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/LevelCfg"), table);
    // With the extension spelled out, repeated loads agree with each other; nothing is asked about
    // whether they share the asset loaded without it.
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/LevelCfg.json"), Resources::Load<TextAsset>("Configs/LevelCfg.json"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentRootAreRefused) {
    testing_support::Harness harness({.content = content.Path()});
    harness.Logs().Expect("refused");
    // "Configs/../../x" returns to the root with its first ".." and leaves it with the second.
    // "Configs\\LevelCfg" would name a real file if backslashes separated folders, yet it is
    // refused too.
    for (const char* path : {"/etc/passwd", "../escape-outside/secret", "Configs/../../x", "C:\\Windows\\win", "Configs\\LevelCfg",
                             "~/secret", "Configs/Link"}) {
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(harness.Logs().Contains(std::string("refused"))) << path;
    }
    // One line for each of the seven paths, which rules out a path refused silently or reported
    // twice.
    EXPECT_EQ(harness.Logs().Count("refused"), 7);
}

// The root's links are resolved once for the run; files reached through links are still
// checked one by one, whatever way the root itself was given.
TEST_F(ResourcesTest, ARootGivenThroughALinkOrDotDotKeepsEveryFileInside) {
    testing_support::TempFolder links{"escape-links"};
    std::filesystem::create_directory_symlink(content.Path(), links.Path() / "content");
    // Here the link is a folder in the middle of the path, so checking only the last part would
    // miss it.
    std::filesystem::create_directory_symlink(outside.Path(), content.Path() / "Configs" / "Away");
    std::filesystem::create_symlink(content.Path() / "Configs" / "LevelCfg.json", content.Path() / "Configs" / "Alias.json");
    // Both roots name the same folder: one through a link, the other by entering and leaving
    // Configs twice.
    const std::filesystem::path roots[] = {links.Path() / "content", content.Path() / "Configs" / ".." / "Configs" / ".."};
    for (const std::filesystem::path& root : roots) {
        SCOPED_TRACE(root.string());
        testing_support::Harness harness({.content = root});
        harness.Logs().Expect("refused");
        ASSERT_NE(Resources::Load<TextAsset>("Configs/LevelCfg"), nullptr);
        ASSERT_NE(Resources::Load<TextAsset>("Configs/Alias"), nullptr) << "a link that stays inside is followed";
        for (const char* path : {"Configs/Link", "Configs/Away/secret"}) {
            EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        }
        // Each pass has its own Harness, so the count covers only the two outside paths of this
        // root.
        EXPECT_EQ(harness.Logs().Count("lies outside the content root"), 2);
    }
}

TEST_F(ResourcesTest, MissingResourceIsReportedOnceAndGivesNothing) {
    testing_support::Harness harness({.content = content.Path()});
    harness.Logs().Expect("nothing found at 'Configs/None'");
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/None"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/None"), nullptr);
    // Two loads fail but only the first is logged, so a miss repeated every frame would not flood
    // the log.
    EXPECT_EQ(harness.Logs().Count("nothing found"), 1);
}
