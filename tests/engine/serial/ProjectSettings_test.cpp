/*
 * Checks how ProjectSettings.json is read and which package identifiers are accepted, from the
 * bare predicate through ReadProjectSettings up to Engine::Create. A bad identifier gives no
 * settings and no engine, whereas a bad or missing scene list is reported and the settings are
 * still returned. Files are written to temporary folders, and one test points XDG_DATA_HOME there
 * for a while to see what start-up creates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/serial/Content.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// The package identifier names the data folder and is the save key: only a plain
// reverse-domain name is taken, anything else stops start-up with a clear error instead
// of escaping the data home or silently changing the key.
TEST(ProjectSettingsTest, OnlyAPlainReverseDomainNameIsAPackageIdentifier) {
    struct Case {
        std::string identifier;
        bool accepted;
    };
    // The accepted names show that hyphens, underscores, digits and capitals are allowed and that
    // two parts are enough; a part may not be empty or begin with a digit. The last two rows mark
    // the length limit: 4 + 252 = 256 characters are refused, 4 + 251 = 255 are taken. The NUL
    // case passes its length, 11, so that the bytes after the NUL belong to the name.
    const Case cases[] = {
        {"com.qiro.escape", true},
        {"com.qiro.actions-fixture", true},
        {"org.example.Game_2", true},
        {"a.b", true},
        {"", false},
        {"escape", false},
        {"../..", false},
        {"..", false},
        {"/home/player/saves", false},
        {"com/qiro/escape", false},
        {"com..escape", false},
        {".com.escape", false},
        {"com.escape.", false},
        {"com.1escape", false},
        {"com.qiro escape", false},
        {"com.qiro.\xE4\xB9\xA6", false},
        {std::string("com.qiro\0.x", 11), false},
        {"com." + std::string(252, 'a'), false},
        {"com." + std::string(251, 'a'), true},
    };
    testing_support::TempFolder content("escape-content");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.identifier));
        EXPECT_EQ(engine::IsPackageIdentifier(c.identifier), c.accepted);
        // Written through the JSON library instead of pasted into a text, so that a NUL byte is
        // escaped and reaches the check as part of the identifier.
        content.Write("ProjectSettings.json", engine::Json{{"identifier", c.identifier}, {"scenes", engine::Json::array()}}.dump());
        testing_support::LogCapture logs;
        // Registered for accepted names too, where the count below still demands that nothing is
        // reported.
        logs.Expect("ProjectSettings.json: \"identifier\"");
        const auto settings = engine::ReadProjectSettings(content.Path());
        EXPECT_EQ(settings.has_value(), c.accepted);
        EXPECT_EQ(logs.Diagnostics().size(), c.accepted ? 0u : 1u);
        if (settings) {
            EXPECT_EQ(settings->identifier, c.identifier);
        }
    }
}

TEST(ProjectSettingsTest, AnEngineDoesNotStartOnABadIdentifierAndNoFolderIsMade) {
    testing_support::TempFolder content("escape-content"), home("escape-home");
    // Seen from home/data/share, the two steps up lead to home/outside, which lies inside the
    // temporary folder and can be looked for afterwards.
    content.Write("ProjectSettings.json", R"({"identifier": "../../outside", "scenes": []})");
    testing_support::LogCapture logs;
    logs.Expect("is not a plain reverse-domain name");
    const char* given = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, because changing the variable may invalidate the pointer from
    // getenv.
    const std::string previous = given ? given : "";
    ::setenv("XDG_DATA_HOME", (home.Path() / "data" / "share").c_str(), 1);
    engine::HeadlessBackend backend(540, 960);
    engine::EngineOptions options;
    options.contentRoot = content.Path();
    // An EXPECT, not an ASSERT, so that a failure here still reaches the lines that restore the
    // variable for later tests.
    EXPECT_EQ(engine::Engine::Create(options, backend), nullptr);
    if (given) ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    // The first path would show an escape from the data home; the second shows that not even the
    // data home itself was created.
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "outside"));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data"));
}

TEST(ProjectSettingsTest, ValuesOfTheWrongTypeAreReportedAsSuchNotAsMissing) {
    testing_support::TempFolder content("escape-content");
    // One capture serves all three files, so its counts add up. The check for no "missing" must
    // therefore come before the third file, which does report a missing list.
    testing_support::LogCapture logs;
    logs.Expect("ProjectSettings.json: \"");
    content.Write("ProjectSettings.json", R"({"identifier": 5, "scenes": []})");
    EXPECT_FALSE(engine::ReadProjectSettings(content.Path()).has_value());
    EXPECT_EQ(logs.Count("\"identifier\" must be a string, found a number"), 1);
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.types", "scenes": "Hall"})");
    const auto settings = engine::ReadProjectSettings(content.Path());
    ASSERT_TRUE(settings.has_value());
    // A list of the wrong type is treated as empty: "Hall" is not taken as a list with one scene.
    EXPECT_TRUE(settings->scenes.empty());
    EXPECT_EQ(logs.Count("\"scenes\", the build list, must be an array of scene names, found a string"), 1);
    EXPECT_EQ(logs.Count("missing"), 0);
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.types"})");
    EXPECT_TRUE(engine::ReadProjectSettings(content.Path()).has_value());
    EXPECT_EQ(logs.Count("\"scenes\", the build list, is missing"), 1);
}

}  // namespace
