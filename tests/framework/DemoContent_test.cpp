/*
 * Loads the demo game's settings and all its config tables into one running engine and follows the
 * references between them. The order matters: the engine is created with the demo content root,
 * the framework types are registered, and only then are the settings and tables loaded. The tables
 * live in shared managers reached through SP(), so the checks after loading walk those managers
 * directly, and the fixture empties them when the test is over.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/AnswerVo.h"
#include "framework/BagItemCombineVo.h"
#include "framework/BagItemVo.h"
#include "framework/ChannelInfoVo.h"
#include "framework/ChannerlPlatformVo.h"
#include "framework/DialogVo.h"
#include "framework/FrameworkInstall.h"
#include "framework/LMConfig.h"
#include "framework/LevelVo.h"
#include "framework/MTAnswervo.h"
#include "framework/NBEngineConfig.h"
#include "framework/SharedInstances.h"
#include "framework/TipVo.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// The demo game's settings and tables, read the way Launch reads them, without a single
// diagnostic; every per-language text has its English fallback and every reference
// between tables lands on a row.
class DemoContentTest : public ::testing::Test {
protected:
    // The managers outlive the test body, and a manager that is already loaded refuses another
    // Init. Without the reset, a later test in the same process would meet these tables.
    ~DemoContentTest() override { Nimbo::SharedInstances::ResetAll(); }
};

TEST_F(DemoContentTest, SettingsAndTablesLoadCleanly) {
    // Declared first and so destroyed last, after the engine and the backend have gone.
    testing_support::LogCapture logs;
    testing_support::TempFolder data("escape-demo");
    engine::HeadlessBackend backend;
    engine::EngineOptions options;
    options.contentRoot = testing_support::DemoContent();
    options.persistentDataPath = data.Path();
    auto game = engine::Engine::Create(options, backend);
    ASSERT_TRUE(game);
    Nimbo::RegisterFrameworkTypes();

    const auto* config = engine::Resources::Load<Nimbo::NBEngineConfig>("NBEngineConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->LaunchClassName(), "Qiro.Launch");
    EXPECT_EQ(Lumo::LMConfig::BGMusic(), "BG1");

    using namespace Qiro;
    ASSERT_TRUE(BagItemCombineVoCfgMgr::SP().InitFromResource("Configs/BagItemCombineCfg"));
    ASSERT_TRUE(BagItemVoCfgMgr::SP().InitFromResource("Configs/BagItemCfg"));
    ASSERT_TRUE(LevelVoCfgMgr::SP().InitFromResource("Configs/LevelCfg"));
    ASSERT_TRUE(TipVoCfgMgr::SP().InitFromResource("Configs/TipCfg"));
    ASSERT_TRUE(AnswerVoCfgMgr::SP().InitFromResource("Configs/AnswerCfg"));
    ASSERT_TRUE(DialogVoCfgMgr::SP().InitFromResource("Configs/DialogCfg"));
    ASSERT_TRUE(MTAnswervoCfgMgr::SP().InitFromResource("Configs/MTAnswerCfg"));
    ASSERT_TRUE(ChannerlPlatformVoCfgMgr::SP().InitFromResource("Configs/ChannelPlatformCfg"));
    // The path of the channel info table is not fixed here but comes from the "default" row of the
    // platform table. That table has to be loaded first, and the row must exist before it is
    // dereferenced.
    const ChannerlPlatformVo* fallback = ChannerlPlatformVoCfgMgr::SP().GetConfig("default");
    ASSERT_NE(fallback, nullptr);
    ASSERT_TRUE(ChannelInfoVoCfgMgr::SP().InitFromResource(fallback->ChannelCfgPath));

    for (const auto& [id, level] : LevelVoCfgMgr::SP().ItemTable()) {
        EXPECT_TRUE(level.LangTxt.Has("en")) << "level " << id;
        // A scene that is not in the build list has a negative index, while 0 is a valid one.
        EXPECT_GE(engine::SceneManager::GetBuildIndex(level.SceneUrl), 0) << "level " << id << " names a scene outside the build list";
    }
    // The game's levels: the Hall, Workshop, Landing, Library, Attic, Garden, end screen, Pip's Nest.
    const std::set<int> gameLevels{0, 4, 5, 6, 7, 8, 9, 100};
    for (const auto& [id, tip] : TipVoCfgMgr::SP().ItemTable()) {
        EXPECT_TRUE(tip.LangTxt.Has("en")) << "tip " << id;
        EXPECT_TRUE(gameLevels.contains(id)) << "tip of a level the game does not have: " << id;
    }
    for (const auto& [node, pages] : AnswerVoCfgMgr::SP().ItemTable()) {
        for (const AnswerVo& page : pages) EXPECT_TRUE(page.LangTxt.Has("en")) << "answer page " << page.id;
    }
    for (const auto& [id, item] : BagItemVoCfgMgr::SP().ItemTable()) {
        EXPECT_TRUE(item.LangTxt.Has("en")) << "item " << id;
        // CombineItemID is followed only for items that can be combined; for the others its value
        // is not looked at.
        if (item.IsCanCombine) {
            EXPECT_TRUE(BagItemCombineVoCfgMgr::SP().Has(item.CombineItemID)) << "item " << id;
        }
    }
    for (const auto& [id, rule] : BagItemCombineVoCfgMgr::SP().ItemTable()) {
        // The two arrays run in parallel: ItemNums[i] is the amount wanted of Items[i], so their
        // lengths must agree.
        EXPECT_EQ(rule.Items.size(), rule.ItemNums.size()) << "combination " << id;
        EXPECT_TRUE(BagItemVoCfgMgr::SP().Has(rule.ItemID)) << "combination " << id;
        for (int ingredient : rule.Items) EXPECT_TRUE(BagItemVoCfgMgr::SP().Has(ingredient)) << "combination " << id;
    }
    for (const auto& [id, dialog] : DialogVoCfgMgr::SP().ItemTable()) {
        EXPECT_TRUE(dialog.LangTxt.Has("en") && dialog.LangName.Has("en")) << "dialog " << id;
    }
    ASSERT_NE(LevelVoCfgMgr::SP().GetConfig(0), nullptr) << "the hall is level 0";
    // The other checks look for the English text. This one shows that a different language is
    // really read and does not fall back.
    EXPECT_EQ(LevelVoCfgMgr::SP().GetConfig(0)->GetLang("jp"), "玄関ホール");
}

}  // namespace
