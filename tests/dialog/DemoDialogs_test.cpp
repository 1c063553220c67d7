/*
 * Checks the demo content's dialogs, level names and item names: that each text fits its box in
 * each supported language, that a dialog line shows the right portrait, and that the Workshop's
 * greeting stays away on a second run. Each test boots a harness with the whole system, then
 * drives the dialog panel or the labels directly. The current language is shared state, so a text
 * is measured only after SetLanguage. Misfits are collected and reported together, so one run
 * lists them all.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog/DialogManager.h"
#include "engine/drive/TargetLookup.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextTable.h"
#include "framework/BagItemVo.h"
#include "framework/DialogVo.h"
#include "framework/LevelVo.h"
#include "framework/NBDirector.h"
#include "StoryFixture.h"
#include "support/TextFit.h"

using testing_support::Harness;
using namespace story_test;

namespace {

TEST(DemoDialogsTest, EveryLineAndNameOfEveryDialogFitsThePanelInEveryLanguage) {
    Harness harness(testing_support::HarnessOptions{
        .content = testing_support::DemoContent(), .scene = "Hall", .install = escape_system::InstallEscapeSystem});
    harness.Step();
    const auto& dialogs = Qiro::DialogVoCfgMgr::SP().ItemTable();
    ASSERT_FALSE(dialogs.empty());
    // Opened only to get the panel ready: the loop below shows this same dialog again, and no
    // further frame is stepped while the lines are measured.
    ShowDialog(dialogs.begin()->first);
    harness.Step();  // the panel's canvas is laid out

    std::vector<std::string> misfits;
    int linesChecked = 0;
    for (std::string_view language : engine::Localization::kLanguages) {
        ASSERT_TRUE(engine::Localization::Current()->SetLanguage(language));
        for (const auto& [id, dialog] : dialogs) {
            ShowDialog(id);
            // Runs until the panel hides itself after the last line. A dialog that never appears
            // gives no pass at all, which is why the lines are counted.
            for (int line = 1; IsShown(); ++line) {
                const std::string place = engine::Str("dialog ", id, " line ", line, " in \"", language, "\": ");
                if (std::string misfit = testing_support::TextMisfit(Line(), false); !misfit.empty()) misfits.push_back(place + Line().GetText() + ":" + misfit);
                // An inactive name object is not on the screen, so whatever text it still holds is
                // not measured.
                if (Name().GetGameObject().IsActiveSelf()) {
                    if (std::string misfit = testing_support::TextMisfit(Name(), true); !misfit.empty()) misfits.push_back(place + "the name " + Name().GetText() + ":" + misfit);
                }
                ++linesChecked;
                Panel().UpdateDialog();  // the line complete
                Panel().UpdateDialog();  // the next line, or the end
                ASSERT_LT(line, 20) << "dialog " << id << " does not end";
            }
        }
    }
    // Guards against passing on nothing, since an empty loop would leave no misfits either. With
    // 10 dialogs in 3 languages, for instance, at least 30 lines must have been measured.
    EXPECT_GE(linesChecked, static_cast<int>(dialogs.size() * engine::Localization::kLanguages.size()));
    std::ostringstream all;
    for (const std::string& misfit : misfits) all << misfit << "\n";
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " lines do not fit:\n" << all.str();
}

// Finds a text by its object's path. It throws instead of returning null, so a moved or renamed
// object fails the test with the lookup's own message, and callers can use the reference at once.
engine::Text& TextAt(std::string_view path) {
    const auto found = engine::drive::FindTarget(path);
    if (!found) throw std::runtime_error(found.Message());
    engine::Text* text = (*found)->GetComponent<engine::Text>();
    if (!text) throw std::runtime_error(engine::Str(path, " has no text"));
    return *text;
}

// The short labels have boxes sized for English; a name twice as wide in another
// language must still stand on one line inside its box.
TEST(DemoDialogsTest, EveryLevelNameAndItemNameFitsItsLabelInEveryLanguage) {
    Harness harness(testing_support::HarnessOptions{
        .content = testing_support::DemoContent(), .scene = "Hall", .install = escape_system::InstallEscapeSystem});
    harness.Step();
    // Holds no copies: the text is a component of the loaded scene and the names point into the
    // configuration tables, so a Label must not outlive the harness. The id paired with each name
    // serves the failure messages.
    struct Label {
        const char* what;
        engine::Text& text;
        std::vector<std::pair<int, const Qiro::LangText*>> names;
    };
    std::vector<Label> labels{{"the HUD's level name", TextAt("NBUICanvas/GameUI/LevelName/SceneNameTxt"), {}},
                              {"the exit label", TextAt("NBUICanvas/GameUI/LoadSceneTip/SceneName"), {}},
                              {"the item name tip", TextAt("ms_dj_feature_root/NameCanvas/NamePlate/ItemName"), {}}};
    for (const auto& [id, level] : Qiro::LevelVoCfgMgr::SP().ItemTable()) {
        // A level's name appears in two places with boxes of their own, so it is tried in both.
        labels[0].names.emplace_back(id, &level.LangTxt);
        labels[1].names.emplace_back(id, &level.LangTxt);
    }
    for (const auto& [id, item] : Qiro::BagItemVoCfgMgr::SP().ItemTable()) labels[2].names.emplace_back(id, &item.LangTxt);

    std::vector<std::string> misfits;
    for (std::string_view language : engine::Localization::kLanguages) {
        ASSERT_TRUE(engine::Localization::Current()->SetLanguage(language));
        for (Label& label : labels) {
            ASSERT_FALSE(label.names.empty()) << label.what;
            for (const auto& [id, name] : label.names) {
                // The name is written straight into the label, so neither the level nor the item
                // has to be reached in play. An empty result means a missing translation, which
                // would otherwise fit any box.
                label.text.SetText(name->Get(language));
                ASSERT_FALSE(label.text.GetText().empty()) << label.what << " of " << id << " in \"" << language << "\"";
                if (std::string misfit = testing_support::TextMisfit(label.text, true); !misfit.empty()) {
                    misfits.push_back(engine::Str(label.what, " of ", id, " in \"", language, "\": ", label.text.GetText(), ":", misfit));
                }
            }
        }
        // A room's remark on the name tip (QShowNameTip) keeps to the same box.
        engine::Text& tip = labels[2].text;
        // No language is passed here, unlike for the names above, so this lookup depends on the
        // SetLanguage at the top of the loop.
        tip.SetText(engine::TextTable::Text("HallDoorLatched"));
        if (std::string misfit = testing_support::TextMisfit(tip, true); !misfit.empty()) {
            misfits.push_back(engine::Str("the Hall door's remark in \"", language, "\": ", tip.GetText(), ":", misfit));
        }
    }
    std::ostringstream all;
    for (const std::string& misfit : misfits) all << misfit << "\n";
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " names do not fit:\n" << all.str();
}

TEST(DemoDialogsTest, EachLineShowsThePortraitOfItsSideFromTheUIAtlas) {
    Harness harness(testing_support::HarnessOptions{
        .content = testing_support::DemoContent(), .scene = "Hall", .install = escape_system::InstallEscapeSystem});
    harness.Step();
    for (const auto& [id, dialog] : Qiro::DialogVoCfgMgr::SP().ItemTable()) {
        ShowDialog(id);
        // Two parallel lists with one field per line of the dialog, split at '|'. With sides
        // "0|1|2" the first line shows no portrait, the second the left one and the third the
        // right one.
        std::istringstream sides(dialog.HeadIndex), heads(dialog.HeadUrl);
        std::string side, head;
        while (std::getline(sides, side, '|') && IsShown()) {
            std::getline(heads, head, '|');
            SCOPED_TRACE(engine::Str("dialog ", id, ", portrait side ", side, " '", head, "'"));
            const engine::Sprite* left = Portrait(View().leftImg);
            const engine::Sprite* right = Portrait(View().rightImg);
            EXPECT_EQ(left != nullptr, side == "1");
            EXPECT_EQ(right != nullptr, side != "0" && side != "1");
            // The sprite's name is compared only when a portrait is visible; for side "0" both
            // pointers are null and the two checks above say all there is.
            if (const engine::Sprite* shown = left ? left : right) {
                EXPECT_EQ(shown->GetName(), head);
            }
            Panel().UpdateDialog();
            Panel().UpdateDialog();
        }
    }
}

TEST(DemoDialogsTest, PipGreetsTheWorkshopOnlyOnTheFirstArrival) {
    // Declared outside the block because both runs use it: the first harness is destroyed at the
    // closing brace, and the second starts on the data folder it leaves behind.
    testing_support::TempFolder data("escape-demo-data");
    const testing_support::HarnessOptions options{.content = testing_support::DemoContent(),
                                                  .scene = "Workshop",
                                                  .data = data.Path(),
                                                  .install = escape_system::InstallEscapeSystem};
    {
        Harness harness(options);
        harness.Step();
        ASSERT_TRUE(IsShown());
        EXPECT_EQ(Qiro::DialogManager::Instance().dialogIndex(), 401);
        while (IsShown()) Panel().UpdateDialog();
        Post(Nimbo::NBDirector::Application_EnterBackground);
    }
    Harness again(options);
    // Many frames rather than one, so that a greeting that opens late would be noticed too. A null
    // view is a stronger result than a hidden panel: the panel was not even loaded.
    again.Step(30);
    EXPECT_EQ(Panel().GetView(), nullptr) << "no dialog the second time";
}

}  // namespace
