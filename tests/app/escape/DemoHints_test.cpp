/*
 * Lays out the texts of the hint panels in each supported language and collects those that do not
 * fit their boxes. The rows are first checked in the configuration file, then the guide, the
 * video-tip panel and the answer panel are opened together and stay open while the language
 * changes around them. Texts that would need play to appear, such as the guide's lines and the
 * answer pages, are put into their labels directly. Misfits gathers the results, so one run
 * reports the whole list instead of stopping at the first.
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
#include "framework/AnswerVo.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "hints/QGuideCtrl.h"
#include "hints/TipType.h"
#include "support/TextFit.h"

namespace {

using demo_test::DemoGameTest;

// What does not fit, in words, for a text in every language.
class Misfits {
public:
    // Counts the text whether it fits or not, so that Checked can show the loops did run; an empty
    // list alone would also come from measuring nothing.
    void Check(engine::Text& text, std::string_view what, std::string_view language, bool oneLine) {
        ++m_Checked;
        std::string misfit = testing_support::TextMisfit(text, oneLine);
        if (!misfit.empty()) m_List.push_back(engine::Str(what, " in \"", language, "\": ", text.GetText(), ":", misfit));
    }
    int Checked() const { return m_Checked; }
    std::string All() const {
        std::ostringstream all;
        for (const std::string& line : m_List) all << line << "\n";
        return all.str();
    }
    bool Empty() const { return m_List.empty(); }

private:
    std::vector<std::string> m_List;
    int m_Checked = 0;
};

void Post(std::string_view tag, const Nimbo::NBEventArgs& args) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, args); }

// The labels of a panel, each on one line unless it is one of `bodies`.
void CheckLabels(testing_support::Harness& harness, engine::GameObject& root, std::string_view language,
                 const std::vector<std::string>& bodies, Misfits& misfits) {
    std::vector<engine::LocalizedText*> labels;
    root.GetComponentsInChildren(labels, true);
    ASSERT_FALSE(labels.empty()) << root.GetName();
    // Callers switch the language just before, and this frame lets the labels take up their new
    // text before it is read and measured.
    harness.Step();
    for (engine::LocalizedText* label : labels) {
        engine::Text& text = *label->GetGameObject().GetComponent<engine::Text>();
        // A label that shows its own id found no row for it, so equality is the sign of a missing
        // text.
        EXPECT_NE(text.GetText(), label->GetTextId()) << label->GetTextId() << " in " << language << ": the row is missing";
        const bool body = std::find(bodies.begin(), bodies.end(), label->GetTextId()) != bodies.end();
        misfits.Check(text, label->GetTextId(), language, !body);
    }
}

// Every text of the hints in every language: the rows have all five, and each lies inside
// its box: the guide's eight lines, its skip control and summary, the video-tip panel with
// both questions, the answer panel with every page of the Hall. Titles and buttons stand
// on one line.
TEST_F(DemoGameTest, EveryHintTextShowsInEveryLanguageInsideItsBox) {
    std::ifstream file(testing_support::DemoContent() / "Configs/HintTexts.json");
    const engine::Json rows = engine::Json::parse(std::string(std::istreambuf_iterator<char>(file), {}), nullptr, true, true);
    ASSERT_FALSE(rows.empty());
    for (const engine::Json& row : rows) {
        for (std::string_view language : engine::Localization::kLanguages) {
            EXPECT_TRUE(row["LangTxt"].contains(language)) << row["ID"] << " has no text in " << language;
        }
    }

    Start("Hall");
    Misfits misfits;
    Qiro::QGuideCtrl& guide = *Qiro::QGuideCtrl::Instance();
    Post(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::GuidePanel});
    Post(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::TipADPanel});
    Post(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::AnswerPanel});
    // Gives the three panels time to open before their objects are looked up and measured.
    harness->StepSeconds(0.5f);
    engine::Text& question = *Object("NBUICanvas/TipADPanel/Box/Question").GetComponent<engine::Text>();
    engine::Text& page = *Object("NBUICanvas/GameUI/AnswerPanel/Box/Text").GetComponent<engine::Text>();
    for (std::string_view language : engine::Localization::kLanguages) {
        // Fatal, because with the switch refused the rest of the round would measure the previous
        // language again under the new name.
        ASSERT_TRUE(engine::Localization::Current()->SetLanguage(language));
        for (const std::string& id : guide.tipIds) {
            guide.tipTxt.Get()->SetTextId(id);
            // The new id takes effect with the frame, so the text is measured after it. The same
            // holds for the question and the pages below.
            harness->Step();
            misfits.Check(*guide.tipTxt.Get()->GetGameObject().GetComponent<engine::Text>(), id, language, false);
        }
        CheckLabels(*harness, Object("Guide/GuideMask/GuideSkip"), language, {}, misfits);
        CheckLabels(*harness, Object("NBUICanvas/GuidePanel"), language, {"GuideDoneText"}, misfits);
        CheckLabels(*harness, Object("NBUICanvas/TipADPanel"), language, {}, misfits);
        CheckLabels(*harness, Object("NBUICanvas/GameUI/AnswerPanel"), language, {}, misfits);
        // The same label holds either question, depending on the type in the event. The callback
        // is null because no video is played here.
        for (Qiro::TipType type : {Qiro::TipType::AD2Answer, Qiro::TipType::AD2SkipGame}) {
            Post(Qiro::QConst::E_UpdateADCallBack, {nullptr, type});
            harness->Step();
            misfits.Check(question, "the video question", language, false);
        }
        for (int node = 1; node <= 9; ++node) {
            for (const Qiro::AnswerVo& row : *Qiro::AnswerVoCfgMgr::SP().GetGroup(node)) {
                // The row's text goes straight into the page label, so the nodes need not be
                // reached in play and paging is not needed.
                page.SetText(row.GetLang(language));
                harness->Step();
                misfits.Check(page, engine::Str("the answer page ", row.id), language, false);
            }
        }
    }
    // Per language: 8 guide lines, 1 skip label, 3 labels each in the guide and video-tip panels,
    // 1 in the answer panel, 2 questions and 11 answer pages. That makes 29, or 145 over five
    // languages. It is a lower bound, so added texts do not break it but a loop that finds nothing
    // does.
    EXPECT_GE(misfits.Checked(), 5 * (8 + 1 + 3 + 3 + 1 + 2 + 11)) << "every text was laid out";
    EXPECT_TRUE(misfits.Empty()) << misfits.All();
}

}  // namespace
