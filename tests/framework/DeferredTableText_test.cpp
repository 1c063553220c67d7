/*
 * Checks tables that are given a path with InitWhenUsed and read later. The fixture writes a small
 * content folder, each test starts a Harness on it, names a table and then triggers the read
 * through a lookup or an Init. The log is checked before and after that moment, because the
 * diagnostics have to appear with the read and not with the naming.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Asset.h"
#include "framework/AnswerVo.h"
#include "framework/LevelVo.h"
#include "framework/TipVo.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

// Tables named with InitWhenUsed are read from a content root of two tables, no scene.
class DeferredTableTest : public ::testing::Test {
protected:
    // The files must exist before a test builds its Harness from the options. As a fixture member,
    // the folder also outlives the Harness, which is local to the test.
    DeferredTableTest() {
        for (const auto& [file, text] : {std::pair{"ProjectSettings.json", R"({"scenes": []})"},
                                         {"Configs/LevelCfg.json", R"([{"ID": 3, "SceneUrl": "Hall"}, {"ID": 1}, {"ID": 3}])"},
                                         {"Configs/TipCfg.json", R"([{"LevelID": 1, "LangTxt": {"en": "Look up"}}])"}}) {
            content.Write(file, text);
        }
        options.content = content.Path();
        options.boot = false;
    }
    testing_support::TempFolder content{"escape-content"};
    testing_support::HarnessOptions options;
};

TEST_F(DeferredTableTest, ANamedTableIsReadOnceAtItsFirstLookupWithItsDiagnosticsThen) {
    testing_support::Harness harness(options);
    harness.Logs().Expect("multi key");
    Qiro::LevelVoCfgMgr levels;
    levels.InitWhenUsed("Configs/LevelCfg");
    // Naming reads nothing: the file as it is at the first lookup is the one read.
    content.Write("Configs/LevelCfg.json", R"([{"ID": 3, "SceneUrl": "Hall"}, {"ID": 1, "SceneUrl": "Yard"}, {"ID": 3}])");
    EXPECT_EQ(harness.Logs().Count("multi key"), 0);
    ASSERT_TRUE(levels.Has(1));
    EXPECT_EQ(levels.GetConfig(1)->SceneUrl, "Yard");
    EXPECT_EQ(levels.GetConfig(3)->SceneUrl, "Hall");
    EXPECT_EQ(levels.LevelVoLists.size(), 2u) << "the table's own loader ran";
    EXPECT_EQ(levels.ItemTable().size(), 2u);
    EXPECT_EQ(harness.Logs().Count("[ERROR] Failed to init TabManager:Configs/LevelCfg, multi key:3, line:2"), 1) << "read once";
}

// Init first makes the named table load and then refuses its own argument. The message shows the
// manager's name because this text was given no resource path.
TEST_F(DeferredTableTest, AnInitAfterNamingFindsTheNamedTableReadAndIsRefused) {
    testing_support::Harness harness(options);
    harness.Logs().Expect("already inited");
    Qiro::TipVoCfgMgr tips;
    tips.InitWhenUsed("Configs/TipCfg");
    engine::TextAsset other(R"([{"LevelID": 2, "LangTxt": {"en": "Other"}}])");
    EXPECT_FALSE(tips.Init(&other));
    EXPECT_EQ(harness.Logs().Count("[ERROR] Failed to init TabManager:TipVoCfgMgr, already inited"), 1);
    EXPECT_TRUE(tips.Has(1));
    EXPECT_FALSE(tips.Has(2));
}

// Naming a table that does not exist stays silent. The first lookup logs both the missing resource
// and the failed init, and the access to ItemTable after it does not log the failure again.
TEST_F(DeferredTableTest, AMissingTableIsReportedAtItsFirstLookup) {
    testing_support::Harness harness(options);
    Qiro::AnswerVoCfgMgr answers;
    answers.InitWhenUsed("Configs/AnswerCfg");
    EXPECT_TRUE(harness.Logs().Diagnostics().empty());
    harness.Logs().Expect("nothing found at 'Configs/AnswerCfg'");
    harness.Logs().Expect("Failed to init TabManager");
    EXPECT_EQ(answers.GetGroup(1), nullptr);
    EXPECT_TRUE(answers.ItemTable().empty());
    EXPECT_EQ(harness.Logs().Count("[ERROR] Failed to init TabManager:AnswerVoCfgMgr, text is null"), 1);
}

}  // namespace
