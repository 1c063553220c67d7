#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "support/TempFolder.h"

namespace {

using engine::FontLibrary;

// Each file is taken from where its package puts it, in whichever font folder, before any
// copy the walk would meet first; a file away from its place is still found by the walk,
// and a missing one stays empty.
TEST(FontLibraryTest, FindsEachFileAtItsPackagesPlaceBeforeWalkingTheFolders) {
    const testing_support::TempFolder local{"escape-fonts-local"};
    const testing_support::TempFolder system{"escape-fonts-system"};
    local.Write("aaa/DejaVuSans.ttf", "a copy the walk meets first");
    system.Write("truetype/dejavu/DejaVuSans.ttf", "regular");
    system.Write("truetype/dejavu/DejaVuSans-Bold.ttf", "bold");
    local.Write("opentype/moved/wqy-microhei.ttc", "moved");

    const auto files = FontLibrary::FindFiles({local.Path(), system.Path()});
    EXPECT_EQ(files[0], system.Path() / "truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(files[1], system.Path() / "truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_TRUE(files[2].empty()) << files[2];
    EXPECT_TRUE(files[3].empty()) << files[3];
    EXPECT_EQ(files[4], local.Path() / "opentype/moved/wqy-microhei.ttc");
}

TEST(FontLibraryTest, FoldersThatAreMissingFindNothing) {
    const auto files = FontLibrary::FindFiles({"/nonexistent/escape-fonts"});
    for (const auto& file : files) EXPECT_TRUE(file.empty()) << file;
}

}  // namespace
