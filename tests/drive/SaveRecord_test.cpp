/*
 * Writes an enciphered save file into a temporary folder and checks what SaveRecord makes of it.
 * Read takes a folder, a file name and a key and gives a result that either holds a record or
 * carries a message; At does the same for one path inside the record. The tests compare found
 * values as JSON and failures by their exact text, so a reworded message breaks them. Each test
 * gets its own folder and file through the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/SaveRecord.h"
#include "support/TempFolder.h"
#include "support/framework/SaveFiles.h"

using escape_drive::SaveRecord;

namespace {

constexpr const char* kKey = "com.example.drive";

class SaveRecordTest : public ::testing::Test {
protected:
    // The file is written with the same key that the tests later read with. The nested list in
    // groups gives paths something to step through: entry 0 is a plain number, entry 1 an object
    // holding another list.
    SaveRecordTest() {
        testing_support::WriteSaveFile(folder.Path(), "UserData.Qiro",
                                       R"({"level": 4, "IsGuide": true, "answerData": {"curAnswer": 7, "groups": [3, {"done": [1, 2]}]},
                                           "bag": [{"id": 1001, "name": "opener"}], "note": "x"})",
                                       kKey);
    }
    testing_support::TempFolder folder{"escape-save"};
};

TEST_F(SaveRecordTest, ValuesAreFoundByMemberNamesAndIndices) {
    const auto record = SaveRecord::Read(folder.Path(), "UserData.Qiro", kKey);
    ASSERT_TRUE(record) << record.Message();
    struct Case {
        const char* path;
        const char* value;  // JSON
    };
    // A leading "$." is optional, and indices count from 0, so answerData.groups[1].done[1]
    // reaches the 2 in [1, 2]. The expected text is parsed before comparing, which is why a string
    // needs its inner quotes and a whole object can be compared too.
    for (const Case& c : {Case{"level", "4"}, Case{"$.IsGuide", "true"}, Case{"answerData.curAnswer", "7"},
                          Case{"answerData.groups[0]", "3"}, Case{"answerData.groups[1].done[1]", "2"},
                          Case{"bag[0].name", "\"opener\""}, Case{"bag[0]", R"({"id": 1001, "name": "opener"})"}}) {
        const auto value = record->At(c.path);
        ASSERT_TRUE(value) << c.path << ": " << value.Message();
        EXPECT_EQ(*value, nlohmann::ordered_json::parse(c.value)) << c.path;
    }
}

TEST_F(SaveRecordTest, AMissingPartIsNamedWithThePathThatLeadsToIt) {
    const auto record = SaveRecord::Read(folder.Path(), "UserData.Qiro", kKey);
    ASSERT_TRUE(record);
    struct Case {
        const char* path;
        const char* failure;
    };
    // The message names the part that failed and the path that was still good. groups has 2
    // entries, so [2] is one past the end. The last three cases fail on the form of the path,
    // before any lookup could matter: a trailing dot, an index that is not a number, and an empty
    // path.
    for (const Case& c : {Case{"answer", "no answer in the record"},
                          Case{"answerData.groups[2]", "no [2] in answerData.groups (2 entries)"},
                          Case{"answerData.curAnswer.x", "no x in answerData.curAnswer"},
                          Case{"note[0]", "no [0] in note (not a list)"},
                          Case{"bag[0].id.", "'bag[0].id.' is not a path such as answerData.curAnswer or bag[0].id"},
                          Case{"bag[x]", "'bag[x]' is not a path such as answerData.curAnswer or bag[0].id"},
                          Case{"", "'' is not a path such as answerData.curAnswer or bag[0].id"}}) {
        EXPECT_EQ(record->At(c.path).Message(), c.failure) << c.path;
    }
}

TEST_F(SaveRecordTest, AFileThatIsMissingForeignOrNotJsonSaysSoAndStaysWhereItIs) {
    EXPECT_EQ(SaveRecord::Read(folder.Path(), "PmData.Qiro", kKey).Message(), "no PmData.Qiro in " + folder.Path().string());
    EXPECT_EQ(SaveRecord::Read(folder.Path(), "UserData.Qiro", "another.key").Message(),
              "UserData.Qiro does not decipher with the game's key");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "UserData.Qiro")) << "reading moves nothing aside";
    // Written with the right key, so deciphering succeeds and only the JSON step can fail.
    testing_support::WriteSaveFile(folder.Path(), "Text.Qiro", "not json", kKey);
    EXPECT_EQ(SaveRecord::Read(folder.Path(), "Text.Qiro", kKey).Message(), "Text.Qiro deciphers but does not hold JSON");
    EXPECT_EQ(SaveRecord::Read(folder.Path(), "../UserData.Qiro", kKey).Message(), "'../UserData.Qiro' is not a save file's name");
}

}  // namespace
