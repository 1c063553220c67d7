#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"
#include "framework/SharedInstances.h"
#include "support/BareRuntime.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

namespace fs = std::filesystem;
using Nimbo::NBEncrypt;
using Nimbo::NBSaveData;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveDataTest : public ::testing::Test {
protected:
    SaveDataTest() : runtime(Settings(folder)) { NBSaveData::SP().Init(kKey); }
    ~SaveDataTest() override { Nimbo::SharedInstances::ResetAll(); }

    static engine::RuntimeSettings Settings(const testing_support::TempFolder& folder) {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder.Path();
        return settings;
    }
    fs::path File(const std::string& name) const { return folder.Path() / name; }

    static constexpr const char* kKey = "com.qiro.escape";
    testing_support::TempFolder folder{"escape-save"};
    testing_support::BareRuntime runtime;
    NBSaveData& saves = NBSaveData::SP();
};

TEST_F(SaveDataTest, AFileHoldsExactlyTheEncipheredTextAndReadsBack) {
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

TEST_F(SaveDataTest, MissingAndEmptyFilesReadAsTheEmptyText) {
    EXPECT_FALSE(saves.isExists("PmData.Qiro"));
    EXPECT_EQ(saves.ReadData("PmData.Qiro"), "");
    ASSERT_TRUE(saves.WriteData("PmData.Qiro", ""));
    EXPECT_EQ(fs::file_size(File("PmData.Qiro")), 0u);
    EXPECT_EQ(saves.ReadData("PmData.Qiro"), "");
}

TEST_F(SaveDataTest, AFailedWriteLeavesTheOldSaveAsItWas) {
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "old progress"));
    // The temporary file cannot be created: a folder stands in its place.
    fs::create_directory(File("UserData.Qiro.tmp"));
    runtime.Logs().Expect("UserData.Qiro was not saved");
    EXPECT_FALSE(saves.WriteData("UserData.Qiro", "new progress"));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "old progress");
    EXPECT_TRUE(fs::is_directory(File("UserData.Qiro.tmp"))) << "what stood in the way is not removed";
    EXPECT_EQ(runtime.Logs().Count("new progress"), 0) << "contents never reach the log";

    fs::remove(File("UserData.Qiro.tmp"));
    EXPECT_TRUE(saves.WriteData("UserData.Qiro", "new progress"));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "new progress");
}

TEST_F(SaveDataTest, AHalfWrittenTemporaryFileFromACrashIsIgnoredAndReplaced) {
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "progress before the crash"));
    const Nimbo::NBBytes next = NBEncrypt::Encrypt(std::string_view("progress being written"), std::string_view(kKey));
    {
        std::ofstream partial(File("UserData.Qiro.tmp"), std::ios::binary);
        partial.write(reinterpret_cast<const char*>(next.data()), static_cast<std::streamsize>(next.size() / 2));
    }
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "progress before the crash");
    ASSERT_TRUE(saves.WriteData("UserData.Qiro", "progress after the restart"));
    EXPECT_EQ(saves.ReadData("UserData.Qiro"), "progress after the restart");
    EXPECT_FALSE(fs::exists(File("UserData.Qiro.tmp")));
}

TEST_F(SaveDataTest, AFileThatDoesNotDecipherReadsAsEmptyAndIsMovedAside) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* diagnostic;
    };
    const Nimbo::NBBytes otherKey = NBEncrypt::Encrypt(std::string_view("{}"), std::string_view("another.game"));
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
        EXPECT_EQ(ReadBytes(File("UserData.Qiro.corrupt")), c.bytes) << "the player's data is kept";
        runtime.Logs().Clear();
    }
}

TEST_F(SaveDataTest, NamesThatAreNotPlainFileNamesAreRefused) {
    runtime.Logs().Expect("refused");
    for (const char* name : {"", "..", "../UserData.Qiro", "sub/UserData.Qiro", "/tmp/UserData.Qiro"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(saves.WriteData(name, "x"));
        EXPECT_EQ(saves.ReadData(name), "");
        EXPECT_FALSE(saves.isExists(name));
    }
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "UserData.Qiro"));
}

}  // namespace
