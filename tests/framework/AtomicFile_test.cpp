/*
 * Drives AtomicFile::Write into a rename that cannot happen, a write cut short and a set of taken
 * temporary names. Each test works in its own temporary folder and then checks the error text, the
 * bytes on disk and the folder listing together, so that a leftover file fails as surely as lost
 * data. The last test also goes on to a successful write and the cleanup after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/AtomicFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Nimbo::AtomicFile;

using testing_support::ReadBytes;

namespace {

// Sorted because directory iteration has no fixed order. It does not descend, so a file inside a
// subfolder is not listed.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The span only views the string's storage. A temporary argument lives until the full expression
// ends, which covers the Write call but no later use.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Whatever step fails, the write says so, the file is as it was and no temporary file
// stays behind.
TEST(AtomicFileTest, AFailedRenameLeavesNoTemporaryFileAndReportsFailure) {
    testing_support::TempFolder folder("escape-atomic");
    const fs::path target = folder.Path() / "UserData.Qiro";
    fs::create_directory(target);  // a file cannot be renamed over a folder
    std::ofstream(target / "inside.txt") << "kept";
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, Bytes("progress"), error));
    EXPECT_NE(error.find("cannot rename over"), std::string::npos) << error;
    EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{"UserData.Qiro"}));
    EXPECT_EQ(ReadBytes(target / "inside.txt"), "kept");
}

TEST(AtomicFileTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileAndNoTemporaryFile) {
    testing_support::TempFolder folder("escape-atomic");
    const fs::path target = folder.Path() / "UserData.Qiro";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("old progress"), error)) << error;
    {
        // 4096 bytes cannot fit under a limit of 64. The inner block ends the limit before the
        // results are read back.
        const testing_support::FileSizeLimit diskFull(64);
        EXPECT_FALSE(AtomicFile::Write(target, Bytes(std::string(4096, 'n')), error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(target), "old progress");
    EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{"UserData.Qiro"}));
}

TEST(AtomicFileTest, TakenTemporaryNamesAreSkippedAndNeverOpened) {
    testing_support::TempFolder folder("escape-atomic");
    const fs::path target = folder.Path() / "PmData.Qiro";
    // Occupies each name Write may try, attempts 0 to kTemporaryAttempts - 1.
    for (unsigned attempt = 0; attempt < AtomicFile::kTemporaryAttempts; ++attempt) {
        std::ofstream(AtomicFile::TemporaryPathOf(target, attempt)) << "taken";
    }
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, Bytes("progress"), error));
    EXPECT_NE(error.find("names are taken"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(ReadBytes(AtomicFile::TemporaryPathOf(target, 0)), "taken");

    // One name is free again, so Write can succeed only by passing over the taken ones.
    fs::remove(AtomicFile::TemporaryPathOf(target, 7));
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("progress"), error)) << error;
    EXPECT_EQ(ReadBytes(target), "progress");
    AtomicFile::RemoveStaleTemporaries(target);
    EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{"PmData.Qiro"}));
}

}  // namespace
