/*
 * Feeds a text table with faulty rows and checks what is reported, what still loads and how labels
 * show it. The fixture writes the settings and the table into a temporary folder, and each test
 * adds its scene there before it starts a harness on that folder. Expected messages are named
 * before the load or frame that raises them; after that the tests read the table or the labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/LocalizedText.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextTable.h"
#include "support/Harness.h"

namespace {

class TextTableTest : public ::testing::Test {
protected:
    TextTableTest() {
        content.Write("ProjectSettings.json", R"({"scenes": ["Menu"]})");
        content.Write("Configs/Texts.json", R"([
            {"ID": "Start", "LangTxt": {"en": "Start", "jp": "スタート"}},
            {"ID": "Quit", "LangTxt": {"en": "Quit", "fr": "Quitter", "ko": 7}},
            {"ID": "Lonely", "LangTxt": {"jp": "ひとり"}},
            {"ID": "Start", "LangTxt": {"en": "Again"}},
            {"LangTxt": {"en": "no id"}},
            {"ID": "Flat", "LangTxt": "Flat"},
            "just a text"])");
    }
    // Held by the fixture, so the folder is there before the harness in a test body starts and
    // still there when that harness is torn down.
    testing_support::TempFolder content{"escape-texts"};
};

TEST_F(TextTableTest, BadRowsAreDiagnosticsAndTheRestLoads) {
    content.Write("Scenes/Menu.json", R"({"objects": []})");
    testing_support::Harness harness({.content = content.Path()});
    for (const char* expected : {"Configs/Texts.json: [1] 'Quit': LangTxt.fr: unknown language",
                                 "Configs/Texts.json: [1] 'Quit': LangTxt.ko: expected a text, found a number",
                                 "Configs/Texts.json: [2] 'Lonely': LangTxt has no \"en\" text",
                                 "Configs/Texts.json: [3]: the ID 'Start' is used by an earlier row",
                                 "Configs/Texts.json: [4]: a row needs an \"ID\" text",
                                 "Configs/Texts.json: [5] 'Flat': \"LangTxt\" must be an object",
                                 "Configs/Texts.json: [6]: a row needs an \"ID\" text"}) {
        harness.Logs().Expect(expected);
    }
    const auto* table = engine::Resources::Load<engine::TextTable>("Configs/Texts");
    ASSERT_NE(table, nullptr);
    // Rows 0, 1 and 2 stay: a bad language entry or a missing "en" costs a row that text alone.
    // The four after them are dropped, and the second 'Start' does not replace the first.
    EXPECT_EQ(table->GetRowCount(), 3);
    EXPECT_EQ(table->Find("Start", "jp"), "スタート");
    EXPECT_EQ(table->Find("Start", "zh-hk"), "Start") << "falls back to en";
    EXPECT_EQ(table->Find("Quit", "ko"), "Quit");
    EXPECT_EQ(table->Find("Lonely", "jp"), "ひとり");
    // An ID that exists but has no text to fall back on gives an empty string; nullopt is kept for
    // an unknown ID.
    EXPECT_EQ(table->Find("Lonely", "en"), "");
    EXPECT_EQ(table->Find("Missing", "en"), std::nullopt);
    // Row 1 reports twice and rows 2 to 6 once each: 2 + 5 = 7.
    EXPECT_EQ(harness.Logs().Diagnostics().size(), 7u);
}

TEST_F(TextTableTest, LabelsWithoutTheirTextOrTheirDisplaySayWhere) {
    content.Write("Configs/Broken.json", "{");
    // Three labels each lack one thing: the row, the display or a readable table. Good comes last
    // and must work in spite of them.
    content.Write("Scenes/Menu.json", R"({"objects": [{"name": "Menu", "children": [
        {"name": "Missing", "components": [{"type": "TextMesh"}, {"type": "LocalizedText", "textId": "Nope"}]},
        {"name": "Bare", "components": [{"type": "LocalizedText", "textId": "Start"}]},
        {"name": "Elsewhere", "components": [{"type": "TextMesh"},
                                             {"type": "LocalizedText", "textId": "Start", "table": "Configs/Broken"}]},
        {"name": "Good", "components": [{"type": "TextMesh"}, {"type": "LocalizedText", "textId": "Start"}]}]}]})");
    testing_support::Harness harness({.content = content.Path()});
    harness.Logs().Expect("Configs/Texts.json");
    harness.Logs().Expect("Configs/Broken.json");
    harness.Logs().Expect("LocalizedText on 'Menu/Missing': the text table 'Configs/Texts' has no row 'Nope'");
    harness.Logs().Expect("LocalizedText on 'Menu/Bare': no Text or TextMesh on the object");
    harness.Logs().Expect("LocalizedText on 'Menu/Elsewhere': the text table 'Configs/Broken' could not be loaded");
    harness.Step();
    EXPECT_EQ(harness.Find("Menu/Missing")->GetComponent<engine::TextMesh>()->GetText(), "Nope") << "the id shows what is missing";
    EXPECT_EQ(harness.Find("Menu/Good")->GetComponent<engine::TextMesh>()->GetText(), "Start");
    // Reported once per label, not again at every change of language.
    engine::Localization::Current()->SetLanguage("jp");
    // SetLanguage reaches the label within the call, as no frame runs in between.
    EXPECT_EQ(harness.Find("Menu/Good")->GetComponent<engine::TextMesh>()->GetText(), "スタート");
    EXPECT_EQ(harness.Logs().Count("has no row 'Nope'"), 1);
    // A label switched off does not follow; switched on again, it catches up.
    engine::GameObject* good = harness.Find("Menu/Good");
    good->SetActive(false);
    engine::Localization::Current()->SetLanguage("en");
    EXPECT_EQ(good->GetComponent<engine::TextMesh>()->GetText(), "スタート");
    good->SetActive(true);
    EXPECT_EQ(good->GetComponent<engine::TextMesh>()->GetText(), "Start");
}

}  // namespace
