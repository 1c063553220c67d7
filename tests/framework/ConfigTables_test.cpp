/*
 * Feeds small JSON texts to the config table managers and checks both what can be looked up
 * afterwards and what was logged. Each test starts a LogCapture, registers the diagnostics it
 * expects, wraps its JSON in a TextAsset through Text and hands that to Init. The managers are
 * local objects, so no table carries over from one test to the next. Two record types defined near
 * the end exercise the two-key and list templates in the same way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/AnswerVo.h"
#include "framework/BagItemCombineVo.h"
#include "framework/BagItemVo.h"
#include "framework/CCfg2KeyMgrTemplate.h"
#include "framework/CCfgListMgrTemplate.h"
#include "framework/ChannelInfoVo.h"
#include "framework/ChannerlPlatformVo.h"
#include "framework/DialogVo.h"
#include "framework/LevelVo.h"
#include "framework/MTAnswervo.h"
#include "framework/TipVo.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;

namespace {

// The path is not opened here. It is the name that the diagnostics print, either as it stands or
// with ".json" added in the messages about single rows, which is why the tests choose it with
// care.
std::unique_ptr<engine::TextAsset> Text(std::string json, std::string path) {
    auto text = std::make_unique<engine::TextAsset>(std::move(json));
    text->SetResourcePath(std::move(path));
    return text;
}

// A repeated key is an error in the log but not a failure of Init: the later row is dropped,
// loading goes on and the result is still true. Three rows with the keys 3, 4 and 3 therefore
// leave two records.
TEST(ConfigTablesTest, TheFirstRowOfAKeyWinsAndTheDuplicateIsReported) {
    LogCapture logs;
    logs.Expect("multi key");
    Qiro::BagItemVoCfgMgr items;
    const auto text = Text(R"([
        {"ID": 3, "IconUrl": "key"},
        {"ID": 4, "IconUrl": "coin"},
        {"ID": 3, "IconUrl": "second key"}
    ])",
                                        "Configs/BagItemCfg");
    EXPECT_TRUE(items.Init(text.get()));
    ASSERT_TRUE(items.Has(3));
    EXPECT_EQ(items.GetConfig(3)->IconUrl, "key");
    EXPECT_EQ(items[4]->IconUrl, "coin");
    EXPECT_EQ(items.GetConfig(5), nullptr);
    EXPECT_EQ(items.ItemTable().size(), 2u);
    // The line in the message is the row's index counted from zero: key 3 first appears in row 0
    // and again in row 2.
    EXPECT_EQ(logs.Count("[ERROR] Failed to init TabManager:Configs/BagItemCfg, multi key:3, line:2"), 1);
}

// A null text is refused without using up the manager, so the next Init still succeeds. After that
// success a further Init changes nothing, and no rows are merged. The message names the manager
// when there is no text and the text's path when there is one.
TEST(ConfigTablesTest, AMissingTextAndASecondInitAreRefused) {
    LogCapture logs;
    logs.Expect("Failed to init TabManager");
    Qiro::TipVoCfgMgr tips;
    EXPECT_FALSE(tips.Init(nullptr));
    EXPECT_EQ(logs.Count("[ERROR] Failed to init TabManager:TipVoCfgMgr, text is null"), 1);

    const auto first = Text(R"([{"LevelID": 1, "LangTxt": {"en": "Look up"}}])", "Configs/TipCfg");
    const auto second = Text(R"([{"LevelID": 2, "LangTxt": {"en": "Other"}}])", "Configs/TipCfg");
    EXPECT_TRUE(tips.Init(first.get()));
    EXPECT_FALSE(tips.Init(second.get()));
    EXPECT_EQ(logs.Count("[ERROR] Failed to init TabManager:Configs/TipCfg, already inited"), 1);
    EXPECT_TRUE(tips.Has(1));
    EXPECT_FALSE(tips.Has(2));
}

// Rows of one NodeID need not be neighbours. Node 10 is in rows 0, 2 and 3 with node 20 between
// them, and its group still reads 1, 3, 4. An unknown node gives null, not an empty group.
TEST(ConfigTablesTest, GroupsKeepTableOrderAcrossInterleavedRows) {
    LogCapture logs;
    Qiro::AnswerVoCfgMgr answers;
    const auto text = Text(R"([
        {"id": 1, "NodeID": 10, "TipImg": "a"},
        {"id": 2, "NodeID": 20, "TipImg": "b"},
        {"id": 3, "NodeID": 10, "TipImg": "c"},
        {"id": 4, "NodeID": 10, "TipImg": "d", "GroupID": 2, "SublineID": 1}
    ])",
                                        "Configs/AnswerCfg");
    ASSERT_TRUE(answers.Init(text.get()));
    const auto* group = answers.GetGroup(10);
    ASSERT_NE(group, nullptr);
    std::vector<int> ids;
    for (const Qiro::AnswerVo& page : *group) ids.push_back(page.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(group->back().GroupID, 2);
    EXPECT_EQ(answers[20]->size(), 1u);
    EXPECT_EQ(answers.GetGroup(30), nullptr);
}

// Three cases in turn: the language is there, the language is missing and the English text stands
// in, and the row has no LangTxt, which gives an empty string.
TEST(ConfigTablesTest, GetLangFallsBackToEnglish) {
    LogCapture logs;
    Qiro::LevelVoCfgMgr levels;
    const auto text = Text(R"([{"ID": 1, "SceneUrl": "Level1", "LangTxt": {"zh-cn": "书房", "en": "Study"}},
                                           {"ID": 2, "SceneUrl": "Level2"}])",
                                        "Configs/LevelCfg");
    ASSERT_TRUE(levels.Init(text.get()));
    const Qiro::LevelVo& level = *levels.GetConfig(1);
    EXPECT_EQ(level.GetLang("zh-cn"), "书房");
    EXPECT_EQ(level.GetLang("ko"), "Study");
    EXPECT_EQ(levels.GetConfig(2)->GetLang("en"), "") << "no text at all reads as empty";
}

// Beside the keyed table, these managers fill a list of record pointers while loading. The rows
// are written out of order on purpose: 5, 1, 3 must be listed as 1, 3, 5.
TEST(ConfigTablesTest, OwnLoadersListTheRecordsInAscendingId) {
    LogCapture logs;
    Qiro::LevelVoCfgMgr levels;
    Qiro::DialogVoCfgMgr dialogs;
    Qiro::MTAnswervoCfgMgr puzzles;
    const auto levelText = Text(R"([{"ID": 5}, {"ID": 1}, {"ID": 3}])", "Configs/LevelCfg");
    const auto dialogText =
        Text(R"([{"ID": 9, "HeadIndex": "1|2", "HeadUrl": "a|b", "LangTxt": {"en": "Hi|Ho"}, "LangName": {"en": "A|B"}}, {"ID": 2}])",
             "Configs/DialogCfg");
    const auto puzzleText =
        Text(R"([{"ID": 8, "InitIntArray": [0, 1], "AnswerIntArray": [1, 1], "AnswerTypeCount": 2, "IsCheckATime": true}, {"ID": 4}])",
             "Configs/MTAnswerCfg");
    ASSERT_TRUE(levels.Init(levelText.get()));
    ASSERT_TRUE(dialogs.Init(dialogText.get()));
    ASSERT_TRUE(puzzles.Init(puzzleText.get()));
    // Generic because the three lists hold pointers to different record types that have an ID in
    // common.
    auto ids = [](const auto& list) {
        std::vector<int> out;
        for (const auto* record : list) out.push_back(record->ID);
        return out;
    };
    EXPECT_EQ(ids(levels.LevelVoLists), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(ids(dialogs.AchievementVoLists), (std::vector<int>{2, 9}));
    EXPECT_EQ(ids(puzzles.MTAnswervoLists), (std::vector<int>{4, 8}));
    EXPECT_EQ(dialogs.GetConfig(9)->LangName.Get("en"), "A|B");
    EXPECT_TRUE(puzzles.GetConfig(8)->IsCheckATime);
    EXPECT_EQ(puzzles.GetConfig(8)->AnswerIntArray, (std::vector<int>{1, 1}));
}

// Changing a clone must not reach the record in the table, which every other user of the manager
// sees. The vectors are therefore separate copies, while the text map stays shared between the
// two.
TEST(ConfigTablesTest, ACloneOwnsItsArraysAndSharesItsTexts) {
    LogCapture logs;
    Qiro::BagItemVoCfgMgr items;
    const auto text = Text(R"([
        {"ID": 1, "UseTarget": ["Door", "Box"], "Triggers": ["Lamp"], "LangTxt": {"en": "Key"}, "CustomPrefab": "Prefabs/Key"},
        {"ID": 2}
    ])",
                                        "Configs/BagItemCfg");
    ASSERT_TRUE(items.Init(text.get()));
    const Qiro::BagItemVo& shared = *items.GetConfig(1);
    Qiro::BagItemVo copy = shared.Clone();
    copy.UseTarget.push_back("Chest");
    copy.Triggers->clear();
    copy.NumPile = 5;
    EXPECT_EQ(shared.UseTarget, (std::vector<std::string>{"Door", "Box"}));
    EXPECT_EQ(shared.Triggers, (std::vector<std::string>{"Lamp"}));
    EXPECT_EQ(shared.NumPile, 0);
    // Compares the identity of the maps, not their content: an equal but separate map would not
    // meet this check.
    EXPECT_TRUE(copy.LangTxt.SharesMapWith(shared.LangTxt));
    EXPECT_EQ(copy.CustomPrefab, "Prefabs/Key");

    const Qiro::BagItemVo bare = items.GetConfig(2)->Clone();
    EXPECT_TRUE(bare.UseTarget.empty());
    EXPECT_FALSE(bare.Triggers.has_value()) << "an absent Triggers stays absent";
}

// One bad row does not cost the table. Row 1 has a text where a number belongs and row 2 is not an
// object, so both are dropped; row 3 has a member too many and is kept. Four rows give two
// records, and Init still returns true.
TEST(ConfigTablesTest, BadRowsAreReportedWithTheFileAndRowAndTheRestLoads) {
    LogCapture logs;
    logs.Expect("Configs/BagItemCombineCfg.json: [1]");
    logs.Expect("Configs/BagItemCombineCfg.json: [2]");
    logs.Expect("Configs/BagItemCombineCfg.json: [3]");
    Qiro::BagItemCombineVoCfgMgr combines;
    const auto text = Text(R"([
        {"ID": 1, "ItemID": 7, "Items": [2, 3], "ItemNums": [1, 2]},
        {"ID": "two", "ItemID": 8},
        "not a row",
        {"ID": 4, "ItemID": 9, "Colour": "red"}
    ])",
                                        "Configs/BagItemCombineCfg");
    EXPECT_TRUE(combines.Init(text.get()));
    EXPECT_EQ(combines.ItemTable().size(), 2u);
    EXPECT_EQ(combines.GetConfig(1)->ItemNums, (std::vector<int>{1, 2}));
    EXPECT_EQ(combines.GetConfig(4)->ItemID, 9) << "an unknown member only warns";
    EXPECT_EQ(logs.Count("Configs/BagItemCombineCfg.json: [1].ID: expected a whole number"), 1)
        << "diagnostics: " << testing::PrintToString(logs.Diagnostics());
    EXPECT_EQ(logs.Count("[1]: the row is skipped"), 1);
    EXPECT_EQ(logs.Count("[2]: a row of BagItemCombineVo is an object"), 1);
    EXPECT_EQ(logs.Count("[3]: unknown member \"Colour\" of BagItemCombineVo"), 1);
}

// A null cell leaves the field at its default: empty text, 0, false, an empty vector or an
// optional without a value. The row is kept and nothing is logged, unlike a cell of the wrong
// type.
TEST(ConfigTablesTest, AnEmptyCellExportedAsNullIsAnAbsentMember) {
    LogCapture logs;
    Qiro::BagItemVoCfgMgr items;
    const auto text = Text(R"([
        {"ID": 5, "IconUrl": null, "DialogID": null, "UseTarget": null, "Triggers": null, "IsPile": null,
         "LangTxt": {"en": "Rope", "jp": null}},
        {"ID": 6, "IconUrl": "coin", "NumPile": null, "LangTxt": null}
    ])",
                           "Configs/BagItemCfg");
    ASSERT_TRUE(items.Init(text.get()));
    ASSERT_TRUE(items.Has(5)) << "diagnostics: " << testing::PrintToString(logs.Diagnostics());
    const Qiro::BagItemVo& rope = *items.GetConfig(5);
    EXPECT_EQ(rope.IconUrl, "");
    EXPECT_EQ(rope.DialogID, 0);
    EXPECT_TRUE(rope.UseTarget.empty());
    EXPECT_FALSE(rope.Triggers.has_value());
    EXPECT_FALSE(rope.IsPile);
    EXPECT_EQ(rope.LangTxt.Get("jp"), "Rope") << "a language left empty falls back to English";
    ASSERT_TRUE(items.Has(6));
    EXPECT_EQ(items.GetConfig(6)->IconUrl, "coin");
    EXPECT_EQ(items.GetConfig(6)->NumPile, 0);
    EXPECT_TRUE(logs.Diagnostics().empty()) << testing::PrintToString(logs.Diagnostics());
}

// When a cell is refused the whole row goes with it, so Has(1) tells the two outcomes apart. The
// value member of a case counts only if loads is true.
TEST(ConfigTablesTest, BoolCellsTakeTrueFalseAndTheNumbersZeroAndOne) {
    struct Case {
        const char* cell;
        bool loads;
        bool value;
    };
    for (const Case c : {Case{"true", true, true}, Case{"false", true, false}, Case{"1", true, true}, Case{"0", true, false},
                         Case{"2", false, false}, Case{"0.5", false, false}, Case{"\"yes\"", false, false}}) {
        SCOPED_TRACE(c.cell);
        LogCapture logs;
        // Registered for each cell, including those that load, so the branch for loading cells
        // checks for itself that nothing was logged.
        logs.Expect("Configs/BagItemCfg.json: [0]");
        Qiro::BagItemVoCfgMgr items;
        // The raw string is cut open where the cell goes: the cell 0.5 gives [{"ID": 1,
        // "IsCanCombine": 0.5}].
        const auto text = Text(std::string(R"([{"ID": 1, "IsCanCombine": )") + c.cell + "}]", "Configs/BagItemCfg");
        ASSERT_TRUE(items.Init(text.get()));
        ASSERT_EQ(items.Has(1), c.loads);
        if (c.loads) {
            EXPECT_EQ(items.GetConfig(1)->IsCanCombine, c.value);
            EXPECT_TRUE(logs.Diagnostics().empty());
        } else {
            EXPECT_EQ(logs.Count("[0].IsCanCombine: expected true or false"), 1) << testing::PrintToString(logs.Diagnostics());
        }
    }
}

// The first text is an array that is never closed, the second is valid JSON with an object at the
// top. Either one makes Init fail with a single diagnostic and leaves both the table and its
// sorted list empty.
TEST(ConfigTablesTest, TextThatIsNotAJsonArrayLoadsNothing) {
    for (const char* json : {"[{\"ID\": 1},", "{\"ID\": 1}"}) {
        SCOPED_TRACE(json);
        LogCapture logs;
        logs.Expect("Configs/LevelCfg.json");
        Qiro::LevelVoCfgMgr levels;
        const auto text = Text(json, "Configs/LevelCfg");
        EXPECT_FALSE(levels.Init(text.get()));
        EXPECT_TRUE(levels.ItemTable().empty());
        EXPECT_TRUE(levels.LevelVoLists.empty());
        EXPECT_EQ(logs.Diagnostics().size(), 1u);
    }
}

// Platforms are looked up by name instead of by number. A channel row without a Type reads as -1,
// not 0, so an absent Type can be told from a row that says 0.
TEST(ConfigTablesTest, ChannelTablesUseTextKeysAndTheirOwnDefaults) {
    LogCapture logs;
    Qiro::ChannerlPlatformVoCfgMgr platforms;
    Qiro::ChannelInfoVoCfgMgr infos;
    const auto platformText = Text(
        R"([{"Name": "default", "ClassName": "DefaultChannel", "ChannelCfgPath": "Configs/Channel/Default"}])", "Configs/ChannelPlatformCfg");
    const auto infoText = Text(R"([{"ID": 1, "Info": "QMoreGames", "Others": {"url": "https://example.org"}}, {"ID": 2, "Type": 3}])",
                                            "Configs/Channel/Default");
    ASSERT_TRUE(platforms.Init(platformText.get()));
    ASSERT_TRUE(infos.Init(infoText.get()));
    EXPECT_EQ(platforms.GetConfig("default")->ChannelCfgPath, "Configs/Channel/Default");
    EXPECT_EQ(infos.GetConfig(1)->Type, -1);
    EXPECT_EQ(infos.GetConfig(1)->Others.at("url"), "https://example.org");
    EXPECT_EQ(infos.GetConfig(2)->Type, 3);
}

// Records for the two templates that no game table uses.
struct Cell : Qiro::ITabItemWith2Key<int, int> {
    int Row = 0, Col = 0, Value = 0;
    // The first key selects a group and the second a record within it, so cells[1] below holds the
    // records of Row 1.
    int GetKey1() const override { return Row; }
    int GetKey2() const override { return Col; }
    // Binds the JSON member names to the struct's members. The static local is built at the first
    // call and shared by all later ones, so returning a reference to it is sound.
    static const Qiro::VoFields<Cell>& Fields() {
        static const Qiro::VoFields<Cell> fields =
            Qiro::VoFields<Cell>("Cell").Field("Row", &Cell::Row).Field("Col", &Cell::Col).Field("Value", &Cell::Value);
        return fields;
    }
};
// The manager passes itself to its base template, which lets the base reach static members such as
// kName without a virtual call.
struct CellMgr : Qiro::CCfg2KeyMgrTemplate<CellMgr, int, int, Cell> {
    static constexpr const char* kName = "CellMgr";
};
struct CellListMgr : Qiro::CCfgListMgrTemplate<CellListMgr, Cell> {
    static constexpr const char* kName = "CellListMgr";
};

// Stricter than the single-key table: a repeated pair ends the loading and makes Init return
// false. Row 2 repeats (1, 2), so rows 0 and 1 stay available for lookup, the value 12 is not
// replaced by 99 and row 3 is never reached.
TEST(ConfigTablesTest, TwoKeyTablesStopAtARepeatedPair) {
    LogCapture logs;
    logs.Expect("multi key1");
    CellMgr cells;
    const auto text = Text(R"([
        {"Row": 1, "Col": 1, "Value": 11}, {"Row": 1, "Col": 2, "Value": 12},
        {"Row": 1, "Col": 2, "Value": 99}, {"Row": 2, "Col": 1, "Value": 21}
    ])",
                                        "Configs/Cells");
    EXPECT_FALSE(cells.Init(text.get()));
    EXPECT_EQ(cells.GetConfig(1, 2)->Value, 12);
    EXPECT_EQ(cells(1, 1)->Value, 11);
    EXPECT_EQ(cells[1]->size(), 2u);
    EXPECT_FALSE(cells.Has(2, 1)) << "rows after the repeated pair are not read";
    EXPECT_EQ(logs.Count("[ERROR] Failed to init TabManager:Configs/Cells, multi key1:1, key2:2, line:2"), 1);
}

// A list has no key, so equal rows are all kept and the index is the row's position. An index at
// or past the count gives null instead of reading out of range.
TEST(ConfigTablesTest, ListTablesKeepTableOrder) {
    LogCapture logs;
    CellListMgr list;
    const auto text = Text(R"([{"Value": 3}, {"Value": 1}, {"Value": 3}])", "Configs/List");
    ASSERT_TRUE(list.Init(text.get()));
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list[0]->Value, 3);
    EXPECT_EQ(list[1]->Value, 1);
    EXPECT_EQ(list[3], nullptr);
}

}  // namespace
