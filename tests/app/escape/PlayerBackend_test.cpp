/*
 * Checks how the player picks its backend when a display is announced but the window module's file
 * does not exist. An automatic choice falls back to headless, a required window is refused with a
 * null backend, and a headless run cannot save a screenshot. In each case the reason given must
 * name the missing module.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "GameSession.h"
#include "PlayerBackend.h"
#include "engine/core/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using escape_player::BackendRequest;
using escape_player::PlayerBackend;
using escape_player::ScreenChoice;

// A display is announced, but the window module is not where it is looked for: nothing
// ever connects to the display.
class PlayerBackendWithoutTheModuleTest : public ::testing::Test {
protected:
    // An unset DISPLAY leaves savedDisplay empty, which tells TearDown to unset the variable again
    // instead of restoring a value. The environment belongs to the whole process, so later tests
    // would otherwise see ":99".
    void SetUp() override {
        if (const char* display = std::getenv("DISPLAY")) savedDisplay = display;
        setenv("DISPLAY", ":99", 1);
    }
    void TearDown() override {
        if (savedDisplay) setenv("DISPLAY", savedDisplay->c_str(), 1);
        else unsetenv("DISPLAY");
    }

    testing_support::TempFolder folder{"escape-player-backend"};
    // The path lies inside the temporary folder, so folder has to stay declared before this
    // member.
    escape_player::WindowModule missing{{folder.Path() / "escape-window.so"}};
    std::ostringstream out;
    std::optional<std::string> savedDisplay;
};

TEST_F(PlayerBackendWithoutTheModuleTest, TheGameRunsHeadlessAndSaysWhy) {
    const auto backend = PlayerBackend::Open({ScreenChoice::Auto}, out, missing);
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(backend->Mode(), "headless");
    EXPECT_NE(out.str().find("escape: no window: escape-window.so is missing"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("; running without a window\n"), std::string::npos) << out.str();
}

TEST_F(PlayerBackendWithoutTheModuleTest, AWindowThatIsRequiredIsRefused) {
    EXPECT_EQ(PlayerBackend::Open({ScreenChoice::Window}, out, missing), nullptr);
    EXPECT_NE(out.str().find("escape: no window: escape-window.so is missing"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("; --window cannot be honoured\n"), std::string::npos) << out.str();
}

TEST_F(PlayerBackendWithoutTheModuleTest, AHeadlessScreenshotFailsNamingTheFileAndTheReason) {
    const auto backend = PlayerBackend::Open({ScreenChoice::Headless}, out, missing);
    ASSERT_NE(backend, nullptr);
    testing_support::LogCapture logs;
    escape_player::SessionOptions session;
    session.content = testing_support::DemoContent();
    session.data = folder.Path() / "data";
    // The session uses the backend by reference, so the backend is declared first and outlives it.
    escape_player::GameSession game(*backend, session);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Runtime().Frame());
    const auto file = folder.Path() / "shot.png";
    // One frame has run, so there is a picture to ask for. The failure must be logged once, with
    // the file's full path and the reason, and must leave no file behind.
    logs.Expect("cannot be drawn offscreen");
    EXPECT_FALSE(backend->SaveScreenshot(file));
    EXPECT_EQ(logs.Count(file.string() + " cannot be drawn offscreen: escape-window.so is missing"), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
