/*
 * Runs the save service against a real temporary folder and compares its answers with the bytes on
 * disk, the folder's entries and the logged messages. The fixture makes the folder, starts a bare
 * runtime with it as the data path and then gives the service its key; that order must hold. Tests
 * plant files, links or locks behind the service's back, call it and look at what is left. Helpers
 * that encipher or read a save on their own give a second opinion. The service is a shared
 * instance, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/AtomicFile.h"
#include "framework/FolderLock.h"
#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"
#include "framework/SharedInstances.h"
#include "support/BareRuntime.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

namespace fs = std::filesystem;
using Nimbo::NBEncrypt;
using Nimbo::NBSaveData;

using testing_support::ReadBytes;

namespace {

// Root may open every file; within the scope, file permissions apply to this thread as to
// a plain user (the file-system user id; a no-op for a plain user).
class AsPlainUser {
public:
    // setfsuid returns the id that was in force, so one call both switches and remembers. For a
    // user other than root nothing is switched, and -1 is kept as the mark for that.
    AsPlainUser() : m_Previous(::geteuid() == 0 ? ::setfsuid(65534) : -1) {}
    ~AsPlainUser() {
        // Root's former id is 0, so the comparison has to let 0 through; only the mark -1 skips
        // the restore.
        if (m_Previous >= 0) ::setfsuid(static_cast<uid_t>(m_Previous));
    }
    // A copy would put the old id back at its own end, perhaps while the original scope still
    // needs the plain user.
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;

private:
    int m_Previous;
};

class SaveDataTest : public ::testing::Test {
protected:
    // Init runs in the body, when the folder, the runtime and the reference to the service are
    // ready.
    SaveDataTest() : runtime(Settings(folder)) { NBSaveData::SP().Init(kKey); }
    // A destructor's body runs before the members are destroyed, so the shared instances go while
    // the runtime and the folder still exist.
    ~SaveDataTest() override { Nimbo::SharedInstances::ResetAll(); }

    // Static because it is called from the initialiser list, before the fixture is complete; it
    // relies on nothing but the folder handed in.
    static engine::RuntimeSettings Settings(const testing_support::TempFolder& folder) {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder.Path();
        return settings;
    }
    fs::path File(const std::string& name) const { return folder.Path() / name; }
    // The folder's entries but the service's lock file, by name.
    std::vector<std::string> FolderListing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename() != Nimbo::FolderLock::kFileName) names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so the names are sorted to be comparable with
        // a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    static constexpr const char* kKey = "com.qiro.escape";
    // Must stay declared before the runtime, whose settings take its path. Members are destroyed
    // in reverse, so the folder also outlives the runtime.
    testing_support::TempFolder folder{"escape-save"};
    testing_support::BareRuntime runtime;
    NBSaveData& saves = NBSaveData::SP();
};

// Encrypt has to give the same bytes for the same text and key, since the expected bytes come from
// a separate call. The last two statements go the other way: a save made by the helper must be
// readable by the service.
TEST_F(SaveDataTest, AFileHoldsExactlyTheEncipheredTextAndReadsBack) {
    // The name holds characters of several UTF-8 bytes each, so a mix-up of characters and bytes
    // would show in the comparison.
    const std::string text = R"({"SceneID":3,"bag":[1,2],"name":"书房"})";
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", text));
    EXPECT_TRUE(saves.isExists("UserData.Qiro"));
    const std::string onDisk = ReadBytes(File("UserData.Qiro"));
    const Nimbo::NBBytes expected = NBEncrypt::Encrypt(text, std::string_view(kKey));
    EXPECT_EQ(onDisk, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), text);
    EXPECT_EQ(testing_support::ReadSaveFile(folder.Path(), "UserData.Qiro", kKey), text);
    EXPECT_FALSE(fs::exists(File("UserData.Qiro.tmp"))) << "the temporary file is renamed away";
    testing_support::WriteSaveFile(folder.Path(), "PmData.Qiro", "{\"states\": {}}", kKey);
    EXPECT_EQ(saves.ReadData("PmData.Qiro"), "{\"states\": {}}");
}

// An empty text is stored as zero bytes, with nothing added by the cipher. ReadData alone
// therefore cannot tell an empty save from a missing one.
TEST_F(SaveDataTest, MissingAndEmptyFilesReadAsTheEmptyText) {
    EXPECT_FALSE(saves.isExists("PmData.Qiro"));
    EXPECT_EQ(saves.ReadData("PmData.Qiro"), "");
    ASSERT_TRUE(saves.WriteData("PmData.Qiro", ""));
    EXPECT_EQ(fs::file_size(File("PmData.Qiro")), 0u);
    EXPECT_EQ(saves.ReadData("PmData.Qiro"), "");
}

TEST_F(SaveDataTest, AFailedWriteLeavesTheOldSaveAsItWas) {
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "old progress"));
    {
        // The limit lasts for this block only, so the write after it shows that one failure does
        // not stop later saves.
        const testing_support::FileSizeLimit diskFull(4);
        runtime.Logs().Expect("UserData.Qiro was not saved");
        EXPECT_FALSE(saves.WriteData("UserData.Qiro", "new progress"));
    }
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "old progress");
    // Comparing the whole listing catches a leftover under any temporary name, not just the one
    // ending in .tmp.
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{"UserData.Qiro"})) << "no temporary file is left behind";
    EXPECT_EQ(runtime.Logs().Count("new progress"), 0) << "contents never reach the log";

    EXPECT_TRUE(saves.WriteData("UserData.Qiro", "new progress"));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "new progress");
}

TEST_F(SaveDataTest, AHalfWrittenTemporaryFileFromACrashIsIgnoredAndReplaced) {
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "progress before the crash"));
    // Enciphered with the right key, so that half of it looks like a real save cut short and not
    // like foreign bytes.
    const Nimbo::NBBytes next = NBEncrypt::Encrypt(std::string_view("progress being written"), std::string_view(kKey));
    {
        // The inner block closes the stream, so the half save is on disk before the service reads.
        std::ofstream partial(File("UserData.Qiro.tmp"), std::ios::binary);
        partial.write(reinterpret_cast<const char*>(next.data()), static_cast<std::streamsize>(next.size() / 2));
    }
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "progress before the crash");
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "progress after the restart"));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "progress after the restart");
    EXPECT_FALSE(fs::exists(File("UserData.Qiro.tmp")));
}

// A save passes two checks: its bytes must decipher with the key, and the result must be UTF-8.
// The first two cases fail the first check and the third fails the second, which the diagnostics
// tell apart.
TEST_F(SaveDataTest, AFileThatDoesNotDecipherReadsAsEmptyAndIsMovedAside) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* diagnostic;
    };
    const Nimbo::NBBytes otherKey = NBEncrypt::Encrypt(std::string_view("{}"), std::string_view("another.game"));
    // None of these three bytes can occur in UTF-8, yet the key is right, so deciphering succeeds
    // and only the text check can refuse the file.
    const Nimbo::NBBytes notText = NBEncrypt::Encrypt(std::string_view("\xFF\xFE\xFD"), std::string_view(kKey));
    const Case cases[] = {
        {"another key", std::string(otherKey.begin(), otherKey.end()), "does not decipher with the save key"},
        {"garbage", "this was never enciphered", "does not decipher with the save key"},
        {"not UTF-8", std::string(notText.begin(), notText.end()), "does not hold UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::ofstream out(File("UserData.Qiro"), std::ios::binary);
            out << c.bytes;
        }
        runtime.Logs().Expect(c.diagnostic);
        EXPECT_EQ(saves.ReadData("UserData.Qiro"), "");
        EXPECT_EQ(runtime.Logs().Count("moved aside to UserData.Qiro.corrupt"), 1);
        EXPECT_FALSE(saves.isExists("UserData.Qiro"));
        // From the second case on, a kept file of the case before already has this name. Finding
        // the current bytes here shows that the newest one takes the plain .corrupt name.
        EXPECT_EQ(ReadBytes(File("UserData.Qiro.corrupt")), c.bytes) << "the player's data is kept";
        // Clearing the log restarts the count, so the check for exactly one move holds for each
        // case by itself.
        runtime.Logs().Clear();
    }
}

TEST_F(SaveDataTest, NamesThatAreNotPlainFileNamesAreRefused) {
    runtime.Logs().Expect("refused");
    // The names are empty, the parent folder, a way out through the parent, a subfolder, and an
    // absolute path. The last matters because joining an absolute path to a folder with the path
    // operator / drops the folder.
    for (const char* name : {"", "..", "../UserData.Qiro", "sub/UserData.Qiro", "/tmp/UserData.Qiro"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(saves.WriteData(name, "x"));
        EXPECT_EQ(saves.ReadData(name), "");
        EXPECT_FALSE(saves.isExists(name));
    }
    // This is where "../UserData.Qiro" would have landed if the name had simply been joined to the
    // folder.
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "UserData.Qiro"));
}

// The save-service table: whatever stands at a save file's path, the service neither
// crashes, blocks nor loses it: a read reports it and keeps it aside under the newest
// kept-aside name, and the next write (also one that comes without a read) goes ahead.
TEST_F(SaveDataTest, WhatCannotBeReadIsKeptAsideBeforeAnythingIsWrittenOverIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
        const char* diagnostic;
        std::function<void(const fs::path& kept)> check;  // what was planted is what is kept
    };
    const fs::path victim = File("victim.txt");
    const Case cases[] = {
        {"a folder at the save path",
         [&](const fs::path& file) {
             fs::create_directory(file);
             std::ofstream(file / "inside.txt") << "kept";
         },
         "is a folder", [](const fs::path& kept) { EXPECT_EQ(ReadBytes(kept / "inside.txt"), "kept"); }},
        {"a FIFO at the save path", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "is a FIFO",
         [](const fs::path& kept) { EXPECT_TRUE(fs::is_fifo(kept)); }},
        {"a link at the save path", [&](const fs::path& file) { fs::create_symlink(victim, file); }, "is a link",
         [&](const fs::path& kept) { EXPECT_EQ(fs::read_symlink(kept), victim); }},
        {"a file beyond the size bound",
         [](const fs::path& file) {
             // The temporary stream is closed at the end of the statement, so the file can be
             // resized right after it.
             std::ofstream(file) << "x";
             // One byte over the bound: 8388608 + 1 = 8388609, the smallest size that has to be
             // refused.
             fs::resize_file(file, NBSaveData::kMaxFileBytes + 1);
         },
         "is larger than 8388608 bytes", [](const fs::path& kept) { EXPECT_EQ(fs::file_size(kept), NBSaveData::kMaxFileBytes + 1); }},
        {"a file that does not decipher", [](const fs::path& file) { std::ofstream(file) << "never enciphered"; },
         "does not decipher with the save key", [](const fs::path& kept) { EXPECT_EQ(ReadBytes(kept), "never enciphered"); }},
    };
    std::ofstream(victim) << "another file";
    for (const Case& c : cases) {
        // With a read first, ReadData moves the obstacle away and the write finds a free path.
        // Without it, WriteData has to do the same move itself. Both ways must log exactly one
        // move.
        for (const bool readFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (readFirst ? ", read first" : ", written over at once"));
            const fs::path file = File("UserData.Qiro"), kept = File("UserData.Qiro.corrupt");
            // The pass before left a good save here, and planting needs a free path. remove_all
            // also takes a folder with its contents, and it removes a link without touching the
            // link's target.
            fs::remove_all(file);
            fs::remove_all(kept);
            c.plant(file);
            runtime.Logs().Expect(c.diagnostic);
            if (readFirst) {
                EXPECT_EQ(saves.ReadData("UserData.Qiro"), "");
            }
            EXPECT_TRUE(saves.WriteData("UserData.Qiro", "progress"));
            EXPECT_EQ(runtime.Logs().Count("moved aside to UserData.Qiro.corrupt"), 1);
            // Checked after the write, so it also proves that the new save did not touch what was
            // kept.
            c.check(kept);
            EXPECT_EQ(saves.ReadData("UserData.Qiro"), "progress");
            EXPECT_EQ(ReadBytes(victim), "another file") << "nothing is read or written through a link";
            runtime.Logs().Clear();
        }
    }
}

// Each new corruption pushes the older ones up a number. After "third" the names .corrupt,
// .corrupt.2 and .corrupt.3 hold third, second and first; "fourth" shifts them once more, and
// "first" drops out.
TEST_F(SaveDataTest, EachCorruptionIsKeptUnderItsOwnNameAndAtMostThreeAreKept) {
    runtime.Logs().Expect("does not decipher with the save key");
    for (const char* bytes : {"first", "second", "third", "fourth"}) {
        std::ofstream(File("PmData.Qiro")) << bytes;
        EXPECT_EQ(saves.ReadData("PmData.Qiro"), "");
    }
    EXPECT_EQ(ReadBytes(File("PmData.Qiro.corrupt")), "fourth");
    EXPECT_EQ(ReadBytes(File("PmData.Qiro.corrupt.2")), "third");
    EXPECT_EQ(ReadBytes(File("PmData.Qiro.corrupt.3")), "second");
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{"PmData.Qiro.corrupt", "PmData.Qiro.corrupt.2", "PmData.Qiro.corrupt.3"}))
        << "the oldest goes once three are kept";
}

// Stale temporary files (of a crash, of the fixed name older builds used, or a link planted
// at the next name) are never written through and never part of a save.
TEST_F(SaveDataTest, TemporaryFilesAreCreatedAfreshAndNeverThroughALink) {
    const fs::path file = File("UserData.Qiro"), victim = File("victim.txt");
    std::ofstream(victim) << "another file";
    // Index 0 is the temporary name the next write would try first. Opening it without care would
    // follow the link and overwrite the victim.
    fs::create_symlink(victim, Nimbo::AtomicFile::TemporaryPathOf(file, 0));
    // Much longer than the two-character save, so reusing a stale file without cutting it would
    // leave a visible tail.
    const std::string stale(256, '\x5A');
    std::ofstream(Nimbo::AtomicFile::TemporaryPathOf(file, 1), std::ios::binary) << stale;
    std::ofstream(File("UserData.Qiro.tmp"), std::ios::binary) << stale;

    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "{}"));
    const Nimbo::NBBytes expected = NBEncrypt::Encrypt(std::string_view("{}"), std::string_view(kKey));
    EXPECT_EQ(ReadBytes(file), std::string(expected.begin(), expected.end())) << "exactly the new save, no stale byte";
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "{}");
    EXPECT_EQ(ReadBytes(victim), "another file") << "the planted link was not followed";
    // The link, the numbered stale file and the .tmp file are all gone, while the link's target
    // stays.
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{"UserData.Qiro", "victim.txt"})) << "crash leftovers are removed";
}

TEST_F(SaveDataTest, ASecondGameOnTheSameFolderIsRefusedAndStopsInsteadOfInterleaving) {
    // Written by the helper and not by the service, which would take the folder's lock on its
    // first use and make the Acquire below fail.
    testing_support::WriteSaveFile(folder.Path(), "UserData.Qiro", "first game's progress", kKey);
    std::string error;
    bool heldElsewhere = false;
    auto firstGame = Nimbo::FolderLock::Acquire(folder.Path(), error, heldElsewhere);
    ASSERT_NE(firstGame, nullptr) << error;

    runtime.Logs().Expect("another running game uses the data folder");
    EXPECT_FALSE(saves.WriteData("UserData.Qiro", "second game's progress"));
    // A good save is on disk, but without the lock it is reported as empty. The quit request
    // checked below keeps the game from going on with that answer.
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "");
    EXPECT_EQ(runtime.Logs().Count("another running game uses the data folder"), 1) << "reported once";
    EXPECT_NE(engine::Application::GetFailure().find("another running game uses the data folder"), std::string::npos);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The helper reads the file directly, so the other holder's lock does not matter to it.
    EXPECT_EQ(testing_support::ReadSaveFile(folder.Path(), "UserData.Qiro", kKey), "first game's progress");

    // Dropping the pointer releases the lock. The next call tries again, so a refusal is not
    // remembered for good.
    firstGame.reset();
    EXPECT_TRUE(saves.WriteData("UserData.Qiro", "second game's progress")) << "once the first game is gone";
    // Now the roles are swapped: Acquire returns null, and heldElsewhere tells a folder in use
    // from other failures.
    EXPECT_FALSE(Nimbo::FolderLock::Acquire(folder.Path(), error, heldElsewhere)) << "the service holds the folder now";
    EXPECT_TRUE(heldElsewhere);
}

TEST_F(SaveDataTest, AFileThatCannotBeOpenedIsKeptAside) {
    std::ofstream(File("UserData.Qiro")) << "progress nobody may read";
    fs::permissions(File("UserData.Qiro"), fs::perms::none);
    // Moving a file aside needs write access to its folder, not to the file, so the plain user
    // must be allowed to change the folder.
    fs::permissions(folder.Path(), fs::perms::all);
    runtime.Logs().Expect("cannot be opened: Permission denied");
    {
        // Only the read runs without root's rights; the write further down runs as the test's own
        // user again.
        const AsPlainUser plainUser;
        EXPECT_EQ(saves.ReadData("UserData.Qiro"), "");
    }
    EXPECT_TRUE(fs::exists(File("UserData.Qiro.corrupt")));
    EXPECT_TRUE(saves.WriteData("UserData.Qiro", "progress"));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "progress");
}

}  // namespace
