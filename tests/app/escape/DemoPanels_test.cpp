/*
 * Measures the labels of the agreement box and of the settings panel in each supported language.
 * One lambda does the work for both: it collects the labels under a root, switches through the
 * languages and notes each text that does not fit. The agreement is reached from the title and the
 * settings from the Hall, so the game is started twice, and the notes from both are reported
 * together at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGameFixture.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/LocalizedText.h"
#include "engine/widgets/Text.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "panels/UserXY.h"
#include "support/TextFit.h"

namespace {

using demo_test::DemoGameTest;

// Every label of the agreement box (with both its pages) and of the settings panel, in
// every language: each shows its row's own text, and the short ones (titles, buttons,
// links) stand on one line inside their boxes, the bodies within theirs.
TEST_F(DemoGameTest, EveryPanelLabelShowsItsTextInEveryLanguageInsideItsBox) {
    std::ifstream file(testing_support::DemoContent() / "Configs/PanelTexts.json");
    const engine::Json rows = engine::Json::parse(std::string(std::istreambuf_iterator<char>(file), {}), nullptr, true, true);
    ASSERT_FALSE(rows.empty());
    for (const engine::Json& row : rows) {
        for (std::string_view language : engine::Localization::kLanguages) {
            EXPECT_TRUE(row["LangTxt"].contains(language)) << row["ID"] << " has no text in " << language;
        }
    }

    std::vector<std::string> misfits;
    int checked = 0;
    auto checkLabels = [&](engine::GameObject& root) {
        // Collected once and reused for each language, which relies on a language change altering
        // the labels' text and not replacing the labels.
        std::vector<engine::LocalizedText*> labels;
        root.GetComponentsInChildren(labels, true);
        // A fatal failure in here leaves the lambda and not the test; the total at the end then
        // falls short as well.
        ASSERT_GE(labels.size(), 4u) << root.GetName();
        for (std::string_view language : engine::Localization::kLanguages) {
            ASSERT_TRUE(engine::Localization::Current()->SetLanguage(language));
            harness->Step();
            for (engine::LocalizedText* label : labels) {
                engine::Text& text = *label->GetGameObject().GetComponent<engine::Text>();
                const std::string place = engine::Str(label->GetTextId(), " in \"", language, "\": ");
                EXPECT_NE(text.GetText(), label->GetTextId()) << place << "the row is missing";
                // The long texts are recognised by their object's name, so a new wrapping text has
                // to be called Body or it will be held to one line.
                const bool body = label->GetGameObject().GetName() == "Body";
                if (std::string misfit = testing_support::TextMisfit(text, !body); !misfit.empty()) misfits.push_back(place + text.GetText() + ":" + misfit);
                ++checked;
            }
        }
    };

    Start();
    Qiro::UserXY& agreement = *Object("Canvas/Agreement").GetComponent<Qiro::UserXY>();
    agreement.Click(1);
    agreement.Click(2);
    checkLabels(Object("Canvas/Agreement"));

    // Starts a new run in another scene, so the agreement reference and the objects measured above
    // must not be used from here on.
    Start("Hall");
    Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::SetUpPanel});
    harness->StepSeconds(0.5f);
    checkLabels(Object("NBUICanvas/GameUI/SetUpPanel"));

    // 12 and 6 labels make 18, or 90 checks over the five languages. Without this bound an empty
    // list of misfits could also mean that little was measured.
    EXPECT_GE(checked, 5 * 18) << "the agreement's 12 labels and the settings' 6, in five languages";
    std::ostringstream all;
    for (const std::string& misfit : misfits) all << misfit << "\n";
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " labels do not fit:\n" << all.str();
}

}  // namespace
