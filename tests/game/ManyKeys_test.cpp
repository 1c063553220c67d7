#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/serial/Json.h"
#include "game/GameFixture.h"
#include "game/GameSaveDataJson.h"
#include "game/PMSaveDataJson.h"
#include "support/LogCapture.h"

namespace {

constexpr int kKeys = 1000000;

// A progress record whose stored bag has a million keys (a damaged or hostile save) is read
// and written again in linear time: keyed look-ups and writes that walked the earlier keys
// would take hours here, far beyond any test's time limit.
TEST(ManyKeysTest, AStoredBagOfAMillionKeysIsReadAndWrittenInLinearTime) {
    std::string text = "{\"propDic\":{";
    for (int i = 0; i < kKeys; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
    text += ",\"7\":5}}";
    testing_support::LogCapture logs;
    logs.Expect("UserData.Qiro: propDic: duplicate key \"7\"; the last value is used");
    const std::optional<Qiro::GameSaveData> read = Qiro::GameSaveDataJson::Read(text, "UserData.Qiro");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->propDic.Size(), static_cast<std::size_t>(kKeys));
    ASSERT_NE(read->propDic.Find("7"), nullptr);
    EXPECT_EQ(*read->propDic.Find("7"), 5) << "the last value of a repeated key";
    EXPECT_EQ(read->propDic.begin()->first, "0");

    const std::optional<engine::Json> written = engine::ParseJson(Qiro::GameSaveDataJson::Write(*read), "written");
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ((*written)["propDic"].size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(std::prev((*written)["propDic"].end()).value(), 1);
}

TEST(ManyKeysTest, RoomStatesOfAMillionScenesAreWrittenInLinearTime) {
    Qiro::PMSaveData data;
    for (int i = 0; i < kKeys; ++i) data.mPmDataDic.Set(std::to_string(i), {});
    data.mPmDataDic.Set("999999", {{"Door", "Open"}});
    const std::optional<engine::Json> written = engine::ParseJson(Qiro::PMSaveDataJson::Write(data), "written");
    ASSERT_TRUE(written.has_value());
    const engine::Json& scenes = (*written)["mPmDataDic"];
    ASSERT_EQ(scenes.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(std::prev(scenes.end()).key(), "999999");
    EXPECT_EQ(std::prev(scenes.end()).value()[0]["stateName"], "Open");
}

// Entries that are no item are kept; a save full of them names the first few and counts
// the rest, instead of a warning for each.
TEST(ManyKeysTest, AStoredBagOfManyEntriesThatAreNoItemNamesTheFirstTenAndCountsTheRest) {
    testing_support::TempFolder data("escape-data");
    std::string bag;
    for (int i = 0; i < 25; ++i) bag += (i ? ",\"" : "\"") + std::to_string(900 + i) + "\":1";
    testing_support::WriteSaveFile(data.Path(), "UserData.Qiro", "{\"propDic\":{" + bag + ",\"11\":1}}", game_test::kFixtureKey);
    testing_support::Harness harness(game_test::GameOptions({}, data.Path()));
    harness.Logs().Expect("has no row in Configs/BagItemCfg");
    harness.Logs().Expect("UserData.Qiro: 15 more entries of propDic are no item of Configs/BagItemCfg");
    EXPECT_EQ(harness.Logs().Count("has no row in Configs/BagItemCfg"), 10);
    EXPECT_EQ(harness.Logs().Count("15 more entries"), 1);
    EXPECT_TRUE(game_test::Root().HasDJ(11));
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_SaveData);
    EXPECT_EQ((*game_test::UserData(data.Path()))["propDic"].size(), 26u) << "every entry stays in the file";
}

}  // namespace
