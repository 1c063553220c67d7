/*
 * Pins down the text form of the save record in both directions. One test compares a new game with
 * the exact expected text, one sends a filled record through Write and Read, and two feed Read
 * damaged input. Read returns an optional: faulty fields are reported and skipped, while text that
 * isn't an object yields no record at all.
 */
#include <gtest/gtest.h>

#include "game/GameSaveDataJson.h"
#include "support/LogCapture.h"

using Qiro::GameSaveData;
using Qiro::GameSaveDataJson;

namespace {

constexpr const char* kLevelData =
    R"({"isNyfj":false,"shouCount4":0,"djblCount4":0,"nwdjCount4":0,"djqCount6":0,"isUseJs7":false,"isUseSz7":false,)"
    R"("isTakeDown7":false,"kekeCount7":0,"hhwCount7":0,"isUseBhwb8":false,"isZkPf8":false,"isFzhd8":false,"jztjCount8":0,)"
    R"("isKqzly":false,"isKqzlz":false,"isKqcwfj":false,"level0UseDao":false,"level0UseChuiJian":false,"level0UseChaBei":false})";

TEST(GameSaveDataJsonTest, ANewGameIsOneCompactObjectInTheRecordsKeyOrder) {
    // The comparison is exact, so key order, spacing and new-game values such as GuideStep -1 and
    // SoundVolume 60 all count. The first piece is made a std::string because two string literals
    // can't be joined with +.
    const std::string expected =
        std::string(R"({"sceneLevelIndex":0,"propDic":{},"IsGuide":false,"GuideStep":-1,"IsSound":false,"SoundVolume":60,)") +
        R"("AcceptUserAgreement":false,"answerData":{"index":1,"partIndexList":[],"sublineCompleteList":[],"groupID":0,)" +
        R"("subLineID":0,"sublineIndexList":[],"isSubline":false},"IsLabelAnswer":false,"gameLevelData":)" + kLevelData +
        R"(,"puzzleDic":{},"hntList":null})";
    EXPECT_EQ(GameSaveDataJson::Write(GameSaveData::NewGame()), expected);
}

TEST(GameSaveDataJsonTest, EveryFieldSurvivesAWriteAndARead) {
    GameSaveData data = GameSaveData::NewGame();
    data.sceneLevelIndex = 4;
    data.propDic.Set("1002", 1);
    data.propDic.Set("1001", 3);  // stored order is the bag's order, not the ids'
    data.IsGuide = true;
    data.GuideStep = 5;
    data.IsSound = true;
    data.SoundVolume = 0;
    data.AcceptUserAgreement = true;
    data.answerData = {7, {8, 9}, {2}, 3, 4, {10, 11}, true};
    data.IsLabelAnswer = true;
    data.gameLevelData.djqCount6 = 6;
    data.gameLevelData.level0UseChaBei = true;
    data.puzzleDic.Set("3", {1, 0, 2});
    // The empty inner list matters: it has to come back as a list of its own and not vanish
    // between its neighbours.
    data.hntList = std::vector<std::vector<int>>{{3, 2}, {}, {1}};

    const std::string text = GameSaveDataJson::Write(data);
    // The text is checked as well, since a mistake shared by Write and Read could cancel out in
    // the round trip.
    EXPECT_NE(text.find(R"("propDic":{"1002":1,"1001":3})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("hntList":[[3,2],[],[1]])"), std::string::npos) << text;
    testing_support::LogCapture logs;
    const std::optional<GameSaveData> read = GameSaveDataJson::Read(text, "UserData.Qiro");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, data);
}

TEST(GameSaveDataJsonTest, MissingKeysReadAsZeroAndWrongValuesAreReportedByPath) {
    testing_support::LogCapture logs;
    // Expected reports are registered before Read runs.
    logs.Expect("UserData.Qiro: SoundVolume is a string");
    logs.Expect("UserData.Qiro: answerData.partIndexList[1] is a boolean");
    logs.Expect("UserData.Qiro: propDic.1001 is a number");
    const std::optional<GameSaveData> read = GameSaveDataJson::Read(
        R"({"sceneLevelIndex":4,"SoundVolume":"loud","answerData":{"partIndexList":[2,true,5]},"propDic":{"1001":1.5,"1002":2}})",
        "UserData.Qiro");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sceneLevelIndex, 4);
    EXPECT_EQ(read->SoundVolume, 0) << "a value of the wrong kind leaves its field at zero";
    EXPECT_EQ(read->GuideStep, 0) << "a missing key is zero, not the new-game value";
    EXPECT_EQ(read->answerData.index, 0);
    // The wrong element is dropped and the rest close up: [2, true, 5] becomes {2, 5}. In the same
    // way propDic loses "1001", whose 1.5 is not an integer.
    EXPECT_EQ(read->answerData.partIndexList, (std::vector<int>{2, 5}));
    ASSERT_EQ(read->propDic.Size(), 1u);
    EXPECT_EQ(*read->propDic.Find("1002"), 2);
    EXPECT_FALSE(read->hntList);
    // Exactly the three wrong values are reported, so missing keys pass silently.
    EXPECT_EQ(logs.Diagnostics().size(), 3u);
}

TEST(GameSaveDataJsonTest, TextThatIsNoObjectIsNoRecord) {
    testing_support::LogCapture logs;
    logs.Expect("UserData.Qiro");
    // Valid JSON of the wrong kind first, then JSON that breaks off; both end without a record.
    EXPECT_FALSE(GameSaveDataJson::Read("[1, 2]", "UserData.Qiro"));
    EXPECT_FALSE(GameSaveDataJson::Read("{\"sceneLevelIndex\": ", "UserData.Qiro"));
}

}  // namespace
