/*
 * Puts a FIFO, a link, a folder or an oversized file where the player expects a regular one, and
 * checks three readers against each. The settings reader falls back on its defaults, the save
 * reader returns an error, and the snapshot passes the entry over. In all three the message starts
 * with the path and then gives the reason listed with the entry.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DataFolderSnapshot.h"
#include "drive/SaveRecord.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// What may lie in the data folder under a name the player reads: nothing of it may block
// the start (a FIFO), read without end (a link to /dev/zero) or take memory without bound.
struct Hostile {
    const char* name;
    const char* reason;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It returns void, as ASSERT_EQ requires of the function it is used in.
    void (*make)(const fs::path& at);
    friend void PrintTo(const Hostile& c, std::ostream* out) { *out << c.name; }
};

const Hostile kHostile[] = {
    {"Fifo", "is a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"LinkToZero", "is a link", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    {"Folder", "is a folder", [](const fs::path& at) { fs::create_directory(at); }},
    {"Huge", "is larger than", [](const fs::path& at) {
         std::ofstream(at).put('{');
         // 64u << 20 is 67,108,864 bytes, or 64 MiB. The file is grown by setting its size, so the
         // test does not have to write that much.
         fs::resize_file(at, 64u << 20);
     }},
};

class DataFolderFilesTest : public ::testing::TestWithParam<Hostile> {
protected:
    testing_support::TempFolder data{"escape-hostile"};
    testing_support::LogCapture logs;
};

TEST_P(DataFolderFilesTest, TheDesktopSdkSettingsAreReadOnlyFromARegularFileOfBoundedSize) {
    const fs::path file = data.Path() / engine::DesktopSdkSettings::kFileName;
    GetParam().make(file);
    const std::string diagnostic = file.string() + " " + GetParam().reason;
    logs.Expect(diagnostic);
    const engine::DesktopSdkSettings settings = engine::DesktopSdkSettings::Read(data.Path());
    // The diagnostic must come exactly once, not once per setting that falls back.
    EXPECT_EQ(logs.Count(diagnostic), 1);
    EXPECT_EQ(settings.channel, engine::DesktopSdkSettings().channel) << "the defaults";
}

TEST_P(DataFolderFilesTest, AScriptsSaveCheckReadsOnlyARegularFileOfBoundedSize) {
    const fs::path file = data.Path() / "UserData.Qiro";
    GetParam().make(file);
    const auto record = escape_drive::SaveRecord::Read(data.Path(), "UserData.Qiro", "com.example.key");
    ASSERT_FALSE(record);
    EXPECT_TRUE(record.Message().starts_with(file.string() + " " + GetParam().reason)) << record.Message();
}

TEST_P(DataFolderFilesTest, AKilledRunsSnapshotLeavesWhatItCannotReadAsItIs) {
    const fs::path file = data.Path() / "Odd";
    GetParam().make(file);
    data.Write("UserData.Qiro", "saved");
    logs.Expect(file.string() + " " + GetParam().reason);
    // Taken while the odd entry is already there; the changes after it stand for what a run leaves
    // behind when it is killed.
    const escape_player::DataFolderSnapshot snapshot = escape_player::DataFolderSnapshot::Take(data.Path());
    data.Write("UserData.Qiro", "written after the kill");
    data.Write("PmData.Qiro", "new");
    // Restoring has to bring back the old bytes of a file it saved and remove a file that came
    // later, yet leave the entry it could not read.
    snapshot.Restore();
    EXPECT_EQ(testing_support::ReadBytes(data.Path() / "UserData.Qiro"), "saved");
    EXPECT_FALSE(fs::exists(data.Path() / "PmData.Qiro"));
    // symlink_status looks at the link itself, where a plain exists would follow it to /dev/zero.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "neither removed nor written over";
}

// The entry's name becomes part of the test's name, so it may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Entries, DataFolderFilesTest, ::testing::ValuesIn(kHostile),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
