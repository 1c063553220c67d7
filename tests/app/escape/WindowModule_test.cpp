/*
 * Gives WindowModule lists of candidate files and checks the outcome: a null platform with an
 * error that names the files, or a platform with an empty error. The tests ask for the platform
 * before they read the error, so the error tells of that attempt.
 */
#include <gtest/gtest.h>

#include "WindowModule.h"
#include "support/TempFolder.h"

namespace {

using escape_player::WindowModule;

TEST(WindowModuleTest, AMissingModuleNamesEveryFileLookedFor) {
    testing_support::TempFolder folder{"escape-window-module"};
    const auto first = folder.Path() / "beside" / "escape-window.so";
    const auto second = folder.Path() / "built" / "escape-window.so";
    // Neither subfolder is ever created, so both candidates fail and both paths must appear in the
    // error.
    WindowModule module({first, second});
    EXPECT_EQ(module.Platform(), nullptr);
    EXPECT_NE(module.Error().find("escape-window.so is missing"), std::string::npos) << module.Error();
    EXPECT_NE(module.Error().find(first.string()), std::string::npos) << module.Error();
    EXPECT_NE(module.Error().find(second.string()), std::string::npos) << module.Error();
}

TEST(WindowModuleTest, AFileThatIsNotALibraryIsRefusedWithTheLoadersReason) {
    testing_support::TempFolder folder{"escape-window-module"};
    folder.Write("escape-window.so", "not a shared object");
    const auto file = folder.Path() / "escape-window.so";
    WindowModule module({file});
    EXPECT_EQ(module.Platform(), nullptr);
    EXPECT_NE(module.Error().find(file.string()), std::string::npos) << module.Error();
    // The file does exist, so the error must not claim that it is missing.
    EXPECT_EQ(module.Error().find("is missing"), std::string::npos) << module.Error();
}

#if ESCAPE_WITH_SDL
TEST(WindowModuleTest, TheFirstFileThatExistsIsLoadedOnce) {
    testing_support::TempFolder folder{"escape-window-module"};
    // The first path lies in an empty folder and has to be passed over in favour of the built
    // module.
    WindowModule module({folder.Path() / "escape-window.so", ESCAPE_WINDOW_MODULE_FILE});
    auto* platform = module.Platform();
    ASSERT_NE(platform, nullptr) << module.Error();
    // Asking again must give the same object, not a second one.
    EXPECT_EQ(module.Platform(), platform);
    EXPECT_TRUE(module.Error().empty()) << module.Error();
}

TEST(WindowModuleTest, ThePlayersOwnIsFoundWhereTheBuildPutIt) {
    // A test program lies elsewhere than the player, so only the second place can hold it.
    EXPECT_NE(WindowModule::Default().Platform(), nullptr) << WindowModule::Default().Error();
}
#endif

}  // namespace
