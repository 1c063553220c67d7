/*
 * Checks what the progress manager writes to UserData.Qiro, at which moment it writes, and what it
 * takes back at the next start. Tests that cover several starts run one harness after another on
 * the same TempFolder. The root's live bag is separate from the stored propDic: a property setter
 * writes the file with the bag as last saved, while E_SaveData first brings the stored bag up to
 * date.
 */
#include <gtest/gtest.h>

#include "audio/NBAudioManager.h"
#include "framework/NBEventManager.h"
#include "game/GameFixture.h"
#include "game/GameSaveDataJson.h"
#include "game/LiveBag.h"
#include "game/QGameSaveDataManager.h"

using game_test::GameOptions;
using game_test::Root;
using game_test::UserData;
using testing_support::Harness;

namespace {

Qiro::QGameSaveDataManager& Progress() { return Root().GetQGameSaveDataManager(); }

std::vector<int> BagOrder() {
    std::vector<int> ids;
    Root().GetPropVoDic().ForEach([&](int id, const Qiro::BagItemVo&) { ids.push_back(id); });
    return ids;
}

TEST(QGameSaveDataManagerTest, AFirstStartWritesTheNewGameAtOnce) {
    Harness harness(GameOptions());
    // No Step has run yet, so the file must have been written while the harness was being built.
    EXPECT_EQ(testing_support::ReadSaveFile(harness.DataPath(), "UserData.Qiro", game_test::kFixtureKey),
              Qiro::GameSaveDataJson::Write(Qiro::GameSaveData::NewGame()))
        << "the compact text, enciphered under the package identifier";
    const std::optional<engine::Json> file = UserData(harness.DataPath());
    ASSERT_TRUE(file) << "written under the package identifier";
    EXPECT_EQ((*file)["sceneLevelIndex"], 0);
    EXPECT_EQ((*file)["GuideStep"], -1);
    EXPECT_EQ((*file)["SoundVolume"], 60);
    EXPECT_EQ((*file)["answerData"]["index"], 1);
    EXPECT_TRUE((*file)["hntList"].is_null());
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), Nimbo::NBAudioManager::kDefaultVolume)
        << "a new game leaves the volumes alone";
}

TEST(QGameSaveDataManagerTest, TheStoredSoundSettingIsAppliedAtTheNextStart) {
    // Outlives all three harnesses. The inner scopes end one run before the next opens the same
    // folder.
    testing_support::TempFolder data("escape-data");
    {
        Harness harness(GameOptions({}, data.Path()));
        Progress().SetSoundVolume(0);
        // The flag runs contrary to its name: a volume of 0 stores true, and the 60 set in the
        // second run stores false.
        EXPECT_EQ((*UserData(data.Path()))["IsSound"], true);
        EXPECT_EQ((*UserData(data.Path()))["SoundVolume"], 0);
    }
    {
        Harness harness(GameOptions({}, data.Path()));
        EXPECT_TRUE(Progress().IsSound());
        EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), 0);
        EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetSoundVolume(), 0);
        Progress().SetSoundVolume(60);
        EXPECT_EQ((*UserData(data.Path()))["IsSound"], false);
    }
    Harness harness(GameOptions({}, data.Path()));
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), 60);
}

TEST(QGameSaveDataManagerTest, TheBagIsRebuiltInStoredOrderAndEntriesWithoutAnItemAreKept) {
    testing_support::TempFolder data("escape-data");
    // Two of the four entries can enter the bag: gear is not a number and 99 has no row. The other
    // two keep the file's order, 12 before 11, and are not sorted by id.
    testing_support::WriteSaveFile(data.Path(), "UserData.Qiro", R"({"sceneLevelIndex":1,"propDic":{"12":4,"gear":1,"99":2,"11":1}})",
                                   game_test::kFixtureKey);
    Harness harness(GameOptions({}, data.Path()));
    harness.Logs().Expect("propDic.gear is not an item id");
    harness.Logs().Expect("propDic.99 has no row in Configs/BagItemCfg");
    EXPECT_EQ(BagOrder(), (std::vector<int>{12, 11}));
    EXPECT_EQ(Root().GetPropVoDic().Find(12)->NumPile, 4);
    EXPECT_TRUE(Root().GetPropVoDic().Find(12)->IsPile) << "a copy of the item's row";
    EXPECT_TRUE(Root().HasDJ(11));
    EXPECT_FALSE(Root().HasDJ(99));

    // With 12 taken out, the next save must drop it from propDic yet write back gear and 99, which
    // were never in the bag.
    Root().GetPropVoDic().Remove(12);
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_SaveData);
    EXPECT_EQ((*UserData(data.Path()))["propDic"], engine::Json::parse(R"({"11":1,"gear":1,"99":2})"))
        << "what the bag cannot hold stays in the file";
}

TEST(QGameSaveDataManagerTest, SettingAPropertyStoresTheBagOfTheLastSave) {
    Harness harness(GameOptions());
    Qiro::BagItemVo key;
    key.NumPile = 1;
    Root().GetPropVoDic().Add(11, key);
    // Writes the whole record at once, but the bag in it is still the empty one from the start;
    // item 11 waits for E_SaveData.
    Progress().SetIsLabelAnswer(true);
    EXPECT_EQ((*UserData(harness.DataPath()))["IsLabelAnswer"], true);
    EXPECT_TRUE((*UserData(harness.DataPath()))["propDic"].empty());
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_SaveData);
    EXPECT_EQ((*UserData(harness.DataPath()))["propDic"], engine::Json::parse(R"({"11":1})"));
}

TEST(QGameSaveDataManagerTest, AResetIsANewGameThatKeepsTheUserAgreement) {
    Harness harness(GameOptions());
    // These calls move the values checked below away from those of a new game, so that the checks
    // cannot pass without a reset.
    Progress().AcceptUserAgreement();
    Progress().SetSceneID(3);
    Progress().SetSoundVolume(0);
    Root().GetGameLevelData().shouCount4 = 2;
    Root().GetPropVoDic().Add(11, Qiro::BagItemVo{});
    Progress().SetPuzzleData(2, {1, 2});
    Progress().SetHnt({{1}, {2, 3}, {}});
    Nimbo::NBAudioManager::SP()->SetMusicVolume(0);

    Root().ResetProgress();
    const engine::Json file = *UserData(harness.DataPath());
    EXPECT_EQ(file["AcceptUserAgreement"], true);
    EXPECT_EQ(file["sceneLevelIndex"], 0);
    EXPECT_EQ(file["IsSound"], false);
    EXPECT_EQ(file["SoundVolume"], 60);
    EXPECT_EQ(file["gameLevelData"]["shouCount4"], 0);
    EXPECT_TRUE(file["puzzleDic"].empty());
    EXPECT_TRUE(file["hntList"].is_null());
    EXPECT_TRUE(Root().GetPropVoDic().Empty());
    // The file says 60 again while the volume in effect is still 0: the reset rewrites the record
    // without applying its volumes.
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetMusicVolume(), 0) << "the volumes in effect stay";
}

TEST(QGameSaveDataManagerTest, PuzzlePositionsWaitForTheNextWriteWhileTheHanoiPositionIsWrittenAtOnce) {
    Harness harness(GameOptions());
    Progress().SetPuzzleData(7, {3, 1, 2});
    ASSERT_NE(Progress().GetPuzzleData(7), nullptr);
    EXPECT_EQ(*Progress().GetPuzzleData(7), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Progress().GetPuzzleData(8), nullptr);
    // GetPuzzleData already answers from memory while the file still has an empty puzzleDic.
    EXPECT_TRUE((*UserData(harness.DataPath()))["puzzleDic"].empty());
    // This setter writes the full record, so the puzzle position that was waiting goes to the file
    // with it.
    Progress().SetHnt({{3, 2, 1}, {}, {}});
    const engine::Json file = *UserData(harness.DataPath());
    EXPECT_EQ(file["hntList"], engine::Json::parse("[[3,2,1],[],[]]"));
    EXPECT_EQ(file["puzzleDic"], engine::Json::parse(R"({"7":[3,1,2]})"));
}

TEST(QGameSaveDataManagerTest, AFileWithoutAProgressRecordIsMovedAsideAndANewGameStarts) {
    testing_support::TempFolder data("escape-data");
    // The text is well-formed JSON, but an array and not an object, so being parseable is not
    // enough to count as a progress record.
    testing_support::WriteSaveFile(data.Path(), "UserData.Qiro", "[\"not a record\"]", game_test::kFixtureKey);
    Harness harness(GameOptions({}, data.Path()));
    harness.Logs().Expect("UserData.Qiro");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "UserData.Qiro.corrupt"));
    EXPECT_EQ((*UserData(data.Path()))["GuideStep"], -1);
    // The old content survives unchanged under the new name and is still readable with the same
    // key.
    EXPECT_EQ(testing_support::ReadSaveFile(data.Path(), "UserData.Qiro.corrupt", game_test::kFixtureKey), "[\"not a record\"]");
}

}  // namespace
