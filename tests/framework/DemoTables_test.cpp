/*
 * Checks a game's configuration tables by reading them through a running engine and then comparing
 * their rows with each other in memory. The fixture starts the engine on the demo content and
 * fills one shared manager per table; its tests read those managers, and TearDown resets them.
 * Text checks go through small helpers that cut a string into lines, decode UTF-8 and look at the
 * scripts used. The walkthrough is tested twice: first its rows, for the shape AnswerLines relies
 * on, then by feeding reports into AnswerLines and comparing the answer it offers. That model has
 * a test of its own on small tables, which starts no engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Asset.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/AnswerVo.h"
#include "framework/BagItemCombineVo.h"
#include "framework/BagItemVo.h"
#include "framework/DialogVo.h"
#include "framework/FrameworkInstall.h"
#include "framework/LevelVo.h"
#include "framework/SharedInstances.h"
#include "framework/TipVo.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

// The demo game's own tables, as the room builders rely on them: every table loads without
// a diagnostic, every text is written in the five languages, the items, combinations and
// dialogs refer to one another correctly, and the walkthrough table plays as the answer
// lines read it (steps in order, the gear group in any order, the bookmarks' side line).

namespace fs = std::filesystem;
using namespace Qiro;

namespace {

// Not sorted: ExpectFiveLanguages sorts a copy before comparing it with a table's keys. A language
// added here also needs a branch in ScriptProblem, which accepts any non-empty text for a code it
// does not know, and an entry in pipByLanguage, whose at() throws on a missing key.
const std::vector<std::string> kLanguages{"zh-cn", "zh-hk", "jp", "ko", "en"};
// The game's levels: the Hall, Workshop, Landing, Library, Attic, Garden, end screen, Pip's Nest.
const std::set<int> kGameLevels{0, 4, 5, 6, 7, 8, 9, 100};

// Cuts at each '|' and keeps empty pieces, so there is always one piece more than there are bars:
// "a||b" gives "a", "" and "b", and an empty text gives one empty piece. The dialog test relies on
// this when it compares the piece counts of parallel fields.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return pieces;
        start = bar + 1;
    }
}

// Decodes UTF-8 by taking the sequence length from the lead byte, then adding six bits for each
// following byte. The bytes ED 95 8D give 0xD, then 0x355, then 0xD54D, a Hangul syllable. The
// input is taken to be well formed; a bad sequence is not reported.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        // The bound on i + k stops a sequence that is cut short at the end of the text from being
        // read past it; the bits gathered so far are then pushed as they are.
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(point);
        i += length;
    }
    return out;
}

// The main block of unified ideographs and Extension A. Chinese, Japanese and Korean share these,
// so Han alone cannot tell the three languages apart.
bool IsHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
// Hiragana and Katakana lie side by side, so one range covers both, including the long vowel mark
// at 0x30FC.
bool IsKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
// Whole syllables only; single jamo letters lie outside this range and do not count as Hangul.
bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
bool IsLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What a text of each language must look like: written in its own script, not a copy of
// the English one. Returns the reason it does not, or nothing.
std::string ScriptProblem(const std::string& lang, const std::string& text) {
    // Reported apart from the script checks, so that a missing text is not described as one in the
    // wrong language.
    if (text.empty()) return "is empty";
    const auto points = CodePoints(text);
    // True if at least one character is of the kind asked for. The checks below therefore need one
    // fitting letter, not a text made only of them, which lets digits, punctuation and foreign
    // names through. A text of punctuation alone fails for all five languages.
    auto any = [&](bool (*is)(char32_t)) { return std::any_of(points.begin(), points.end(), is); };
    if (lang == "en") {
        if (!any(IsLatinLetter) || any(IsHan) || any(IsKana) || any(IsHangul)) return "is not English";
    } else if (lang == "zh-cn" || lang == "zh-hk") {
        // Both Chinese variants pass the same test, so simplified text stored under "zh-hk" would
        // not be noticed.
        if (!any(IsHan) || any(IsKana) || any(IsHangul)) return "is not Chinese";
    } else if (lang == "jp") {
        // Kana is required because Han alone could just as well be Chinese: "日本" is reported,
        // "日本の" passes.
        if (!any(IsKana) || any(IsHangul)) return "is not Japanese";
    } else if (lang == "ko") {
        if (!any(IsHangul) || any(IsKana)) return "is not Korean";
    }
    return {};
}

// regex_match has to cover the whole string, so an empty name fails too. Callers with an optional
// name test for empty first.
bool IsPascalCase(const std::string& name) { return std::regex_match(name, std::regex("[A-Z][A-Za-z0-9]*")); }

// The five languages exactly, each written in its script (`allowEmpty` for the names of
// lines nobody speaks).
void ExpectFiveLanguages(const LangText& text, const std::string& what, bool allowEmpty = false) {
    const LangText::Map* map = text.GetMap();
    // ASSERT leaves only this helper, not the test that called it. A caller that goes on to use
    // the map has to check the pointer again itself.
    ASSERT_NE(map, nullptr) << what << " has no texts";
    std::vector<std::string> keys;
    for (const auto& [lang, value] : *map) keys.push_back(lang);
    std::vector<std::string> expected = kLanguages;
    std::sort(expected.begin(), expected.end());
    // Comparing whole lists catches a missing language as well as an extra one. The keys are taken
    // in the map's own iteration order, so this counts on the map being ordered by key.
    EXPECT_EQ(keys, expected) << what;
    for (const auto& [lang, value] : *map) {
        if (allowEmpty && value.empty()) continue;
        const std::string problem = ScriptProblem(lang, value);
        EXPECT_TRUE(problem.empty()) << what << " in " << lang << " \"" << value << "\" " << problem;
    }
}

// The answer lines as the walkthrough position moves through them: the main line, the
// group that is open, the side line. Reports are handled the way the game handles
// "E_PushAnswer", so that the table can be played through before any room reports a step.
class AnswerLines {
public:
    // Takes the group and side line of each node from its first page alone; the table test makes
    // sure that the other pages agree. MakeMainLine then opens a group if the game starts in one,
    // but does not enter a side line, so node 1 has to be on the main line or in a group.
    explicit AnswerLines(const AnswerVoCfgMgr& table) {
        for (const auto& [node, pages] : table.ItemTable()) m_Nodes[node] = {pages.front().GroupID, pages.front().SublineID};
        m_Last = m_Nodes.empty() ? 0 : m_Nodes.rbegin()->first;
        MakeMainLine();
    }

    // Takes one finished node. The last node ends the walkthrough from anywhere, a side-line node
    // is recorded, and any other node moves the main line, unless a side line is holding it.
    void Report(int n) {
        // Tested before anything else, so the position stays on the last node instead of going one
        // past it. With an empty table m_Last is 0, and a report of any positive number unlocks.
        if (n >= m_Last) {
            m_Index = n;
            m_Unlocked = true;
            return;
        }
        // Recorded even while the position is still on the main line, so that a side line done
        // early can be passed when it is reached. Searching first keeps each node in the list
        // once.
        if (Line(n) > 0) {
            if (std::find(m_Completed.begin(), m_Completed.end(), n) == m_Completed.end()) m_Completed.push_back(n);
            if (m_OnSubline) CheckSubline();
            return;
        }
        // While a side line is open, a main-line report is dropped, not stored: the node has to be
        // reported again once the side line is done.
        if (m_OnSubline) {
            CheckSubline();
        } else {
            PushMain(n);
        }
    }
    // The node whose hint is offered now. In an open group that is its lowest unfinished member,
    // not m_Index, which moves past the whole group at the first member reported.
    int Answer() const {
        if (m_OnSubline) return SublineHead();
        return m_Open.empty() ? m_Index : m_Open.front();
    }
    int Index() const { return m_Index; }
    bool OnSubline() const { return m_OnSubline; }
    const std::vector<int>& OpenGroup() const { return m_Open; }
    bool LastAnswerUnlocked() const { return m_Unlocked; }

private:
    // 0 stands for no group, and is also the answer for a node that is not in the table. Line
    // works the same way for side lines.
    int Group(int n) const {
        auto it = m_Nodes.find(n);
        return it == m_Nodes.end() ? 0 : it->second.first;
    }
    int Line(int n) const {
        auto it = m_Nodes.find(n);
        return it == m_Nodes.end() ? 0 : it->second.second;
    }
    // Walks a map ordered by node, so the result is in rising order. Callers depend on that:
    // front() is the earliest member and back() the one after which the main line goes on.
    std::vector<int> Members(bool ofGroup, int id) const {
        std::vector<int> out;
        for (const auto& [node, ids] : m_Nodes)
            if ((ofGroup ? ids.first : ids.second) == id) out.push_back(node);
        return out;
    }
    void OpenGroupOf(int g) {
        m_Open = Members(true, g);
        m_GroupID = g;
    }
    // The first member not yet reported, or -1 when all are done. CheckSubline runs whenever a
    // side line is entered or gains a report, so Answer does not see the -1.
    int SublineHead() const {
        for (int node : m_Subline)
            if (std::find(m_Completed.begin(), m_Completed.end(), node) == m_Completed.end()) return node;
        return -1;
    }
    // Leaves the side line at the position CheckSubline has set. The group has to be opened here
    // because PushMain, which normally does it, has already returned to its caller's side-line
    // handling.
    void MakeMainLine() {
        m_OnSubline = false;
        if (Group(m_Index) > 0) OpenGroupOf(Group(m_Index));
    }
    // Moves the main line for one report, in one of three ways: an old node is ignored, a member
    // of the open group is ticked off, and any other node takes the position to just after it,
    // passing whatever was left in between.
    void PushMain(int n) {
        // The group exception is needed because m_Index already stands past the group after its
        // first member. With group 4, 5, 6 and node 5 reported, the position is 7, yet 4 must
        // still count.
        if (n < m_Index && !(Group(n) > 0 && Group(n) == m_GroupID)) return;
        auto it = std::find(m_Open.begin(), m_Open.end(), n);
        if (it != m_Open.end()) {
            // One past the highest member, whichever member came first. The position may be set
            // again for each member, as the result is the same.
            m_Index = Members(true, m_GroupID).back() + 1;
            m_Open.erase(it);
            // A group that follows directly is opened as soon as this one is empty; until then the
            // remaining members stay on offer.
            if (m_Open.empty() && Group(m_Index) > 0) OpenGroupOf(Group(m_Index));
            return;
        }
        // Reached by a node at or beyond the position that is not in the open group. Closing the
        // group here means its unfinished members no longer count: in the demo, 13 reported before
        // 12 moves the position to 14, and a later 12 is ignored because m_GroupID is 0.
        m_Index = n + 1;
        m_Open.clear();
        m_GroupID = 0;
        if (Group(m_Index) > 0) OpenGroupOf(Group(m_Index));
        if (Line(m_Index) > 0) {
            m_Subline = Members(false, Line(m_Index));
            m_SublineID = Line(m_Index);
            m_OnSubline = true;
            // Checked at once, as all members may have been reported beforehand. In that case the
            // side line is left again before Report returns.
            CheckSubline();
        }
    }
    // Leaves the side line once all its members are reported, and does nothing before that. It
    // loops because another side line may follow directly, and that one may be done already too.
    void CheckSubline() {
        while (SublineHead() == -1) {
            // Jumps past the highest member, which is right only if the side line is one unbroken
            // run of nodes. The table test checks that.
            m_Index = Members(false, m_SublineID).back() + 1;
            if (Line(m_Index) > 0) {
                m_SublineID = Line(m_Index);
                m_Subline = Members(false, m_SublineID);
                continue;
            }
            MakeMainLine();
            return;
        }
    }

    std::map<int, std::pair<int, int>> m_Nodes;  // node → (group, side line) of its first page
    // The highest node of the table, or 0 if the table is empty.
    int m_Last = 0;
    // The main line's position, counted from 1. It stands past a group that is partly done, and
    // stays where a side line was entered until that line is finished.
    int m_Index = 1;
    // Unfinished members of the open group, in rising order; empty when no group is open.
    std::vector<int> m_Open;
    // Outlives m_Open when the last member is erased, and goes back to 0 when a step along the
    // main line closes the group.
    int m_GroupID = 0;
    std::vector<int> m_Subline;
    int m_SublineID = 0;
    // Side-line nodes reported so far, including those reported before their line was reached.
    // Main-line reports are not kept.
    std::vector<int> m_Completed;
    bool m_OnSubline = false;
    bool m_Unlocked = false;
};

// Gives each test its own engine, data folder and freshly read tables.
class DemoTablesTest : public ::testing::Test {
protected:
    // The engine comes first because it is given the content folder that the table paths lie in. A
    // failed ASSERT here makes the test framework skip the test body, so the tests may take all
    // six tables as loaded.
    void SetUp() override {
        engine::EngineOptions options;
        options.contentRoot = testing_support::DemoContent();
        options.persistentDataPath = m_Data.Path();
        m_Engine = engine::Engine::Create(options, m_Backend);
        ASSERT_TRUE(m_Engine);
        Nimbo::RegisterFrameworkTypes();
        ASSERT_TRUE(BagItemCombineVoCfgMgr::SP().InitFromResource("Configs/BagItemCombineCfg"));
        ASSERT_TRUE(BagItemVoCfgMgr::SP().InitFromResource("Configs/BagItemCfg"));
        ASSERT_TRUE(TipVoCfgMgr::SP().InitFromResource("Configs/TipCfg"));
        ASSERT_TRUE(AnswerVoCfgMgr::SP().InitFromResource("Configs/AnswerCfg"));
        ASSERT_TRUE(DialogVoCfgMgr::SP().InitFromResource("Configs/DialogCfg"));
        ASSERT_TRUE(LevelVoCfgMgr::SP().InitFromResource("Configs/LevelCfg"));
    }
    // Runs before the fixture's members are destroyed, so the shared managers are reset while the
    // engine still exists.
    void TearDown() override { Nimbo::SharedInstances::ResetAll(); }

    static const BagItemVo& Item(int id) {
        const BagItemVo* item = BagItemVoCfgMgr::SP().GetConfig(id);
        // ASSERT cannot be used in a function that returns a value. The exception fails the
        // running test instead of letting it go on with a null pointer.
        if (item == nullptr) throw std::runtime_error("no item " + std::to_string(id));
        return *item;
    }

    // Declared first, so that it checks for diagnostics after everything else is gone.
    testing_support::LogCapture m_Logs;
    testing_support::TempFolder m_Data{"escape-demo-tables"};
    engine::HeadlessBackend m_Backend;
    // Declared after the backend and the data folder, so it is destroyed before them.
    std::unique_ptr<engine::Engine> m_Engine;
};

TEST_F(DemoTablesTest, EveryTableLoadsWithoutADiagnostic) {
    EXPECT_FALSE(BagItemVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(BagItemCombineVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(TipVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(AnswerVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(DialogVoCfgMgr::SP().ItemTable().empty());
    EXPECT_EQ(DialogVoCfgMgr::SP().AchievementVoLists.size(), DialogVoCfgMgr::SP().ItemTable().size());
    EXPECT_TRUE(m_Logs.Diagnostics().empty()) << testing::PrintToString(m_Logs.Diagnostics());
}

TEST_F(DemoTablesTest, EveryTextIsWrittenInTheFiveLanguages) {
    for (const auto& [id, item] : BagItemVoCfgMgr::SP().ItemTable()) ExpectFiveLanguages(item.LangTxt, "item " + std::to_string(id));
    for (const auto& [id, tip] : TipVoCfgMgr::SP().ItemTable()) ExpectFiveLanguages(tip.LangTxt, "tip " + std::to_string(id));
    for (const auto& [node, pages] : AnswerVoCfgMgr::SP().ItemTable())
        for (const AnswerVo& page : pages) ExpectFiveLanguages(page.LangTxt, "answer page " + std::to_string(page.id));
    for (const auto& [id, dialog] : DialogVoCfgMgr::SP().ItemTable()) {
        const std::string what = "dialog " + std::to_string(id);
        ExpectFiveLanguages(dialog.LangTxt, what);
        ExpectFiveLanguages(dialog.LangName, what + " names", true);
        // Needed although ExpectFiveLanguages has looked at the same pointer: its ASSERT returned
        // only from the helper, and the loop below dereferences the map.
        ASSERT_NE(dialog.LangTxt.GetMap(), nullptr);
        for (const auto& [lang, text] : *dialog.LangTxt.GetMap())
            for (const std::string& line : SplitLines(text)) {
                // The check of the whole text is satisfied by one fitting letter anywhere, so a
                // line left untranslated could hide among the others. For Korean, "한 줄|Hello"
                // passes as a whole, but its second line is reported here.
                const std::string problem = ScriptProblem(lang, line);
                EXPECT_TRUE(problem.empty()) << what << " in " << lang << ": the line \"" << line << "\" " << problem;
            }
    }
}

TEST_F(DemoTablesTest, DialogRowsHaveOnePieceOfEachFieldPerLine) {
    ASSERT_FALSE(DialogVoCfgMgr::SP().ItemTable().empty());
    const std::map<std::string, std::string> pipByLanguage{{"zh-cn", "皮普"}, {"zh-hk", "皮普"}, {"jp", "ピップ"}, {"ko", "핍"}, {"en", "Pip"}};
    std::set<int> sides;
    for (const auto& [id, dialog] : DialogVoCfgMgr::SP().ItemTable()) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        const std::vector<std::string> heads = SplitLines(dialog.HeadIndex);
        const std::vector<std::string> portraits = SplitLines(dialog.HeadUrl);
        // Fatal, because the loop over the sides further down reads both lists with the same
        // index.
        ASSERT_EQ(heads.size(), portraits.size());
        ASSERT_NE(dialog.LangTxt.GetMap(), nullptr);
        ASSERT_NE(dialog.LangName.GetMap(), nullptr);
        for (const std::string& lang : kLanguages) {
            const std::vector<std::string> lines = SplitLines(dialog.LangTxt.Get(lang));
            const std::vector<std::string> names = SplitLines(dialog.LangName.Get(lang));
            EXPECT_EQ(lines.size(), heads.size()) << lang << ": lines and portrait sides";
            // Also fatal, as names is indexed by line below. The count of sides is only an EXPECT,
            // which is why the loop tests i against heads.size() itself.
            ASSERT_EQ(names.size(), lines.size()) << lang << ": lines and speakers";
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_FALSE(lines[i].empty()) << lang << " line " << i << " is empty and would end the dialog there";
                if (i < heads.size() && heads[i] == "1") {
                    EXPECT_EQ(names[i], pipByLanguage.at(lang)) << lang << " line " << i;
                }
            }
        }
        for (size_t i = 0; i < heads.size(); ++i) {
            // Has to come before stoi, which would throw on an empty or non-numeric side.
            ASSERT_TRUE(heads[i] == "0" || heads[i] == "1" || heads[i] == "2") << "side \"" << heads[i] << "\" of line " << i;
            sides.insert(std::stoi(heads[i]));
            const std::string expected = heads[i] == "1" ? "PortraitPip" : heads[i] == "2" ? "PortraitDiary" : "";
            EXPECT_EQ(portraits[i], expected) << "Pip on the left, the diary on the right, no picture without a side; line " << i;
            if (!portraits[i].empty()) {
                const fs::path content = testing_support::DemoContent();
                EXPECT_TRUE(fs::exists(content / "Pictures/UI" / (portraits[i] + ".png")) ||
                            fs::exists(content / "HeadImg" / (portraits[i] + ".png")))
                    << "no picture of the portrait " << portraits[i];
            }
        }
    }
    EXPECT_EQ(sides, (std::set<int>{0, 1, 2})) << "dialogs with Pip, with the diary and without a portrait";
}

TEST_F(DemoTablesTest, ItemsFollowTheRoomsIdsAndNameWhatTheyAreUsedOn) {
    const fs::path icons = testing_support::DemoContent() / "Pictures/Items";
    std::set<std::string> iconNames;
    for (const auto& [id, item] : BagItemVoCfgMgr::SP().ItemTable()) {
        SCOPED_TRACE("item " + std::to_string(id));
        // Item 6003 gives room 6 and number 3. The Hall is level 0, whose ids would fall below
        // 1000, so its items use 1 instead; this is why room 0 is refused although kGameLevels
        // contains it.
        const int room = id / 1000, number = id % 1000;
        EXPECT_TRUE(room == 1 || (room != 0 && kGameLevels.contains(room))) << "ids are the Hall's 1001… or a level id × 1000 + 1…";
        EXPECT_GE(number, 1);
        EXPECT_TRUE(IsPascalCase(item.IconUrl)) << "icon \"" << item.IconUrl << "\"";
        // insert returns false in second when the name is already in the set, so the failure is
        // shown at the later of the two items.
        EXPECT_TRUE(iconNames.insert(item.IconUrl).second) << "the icon " << item.IconUrl << " is another item's";
        if (room == 1) {
            EXPECT_TRUE(fs::exists(icons / (item.IconUrl + ".png"))) << "the Hall's icons are drawn: " << item.IconUrl;
        }
        EXPECT_GE(item.NumPile, 1);
        EXPECT_TRUE(item.ShowUrl.empty() || IsPascalCase(item.ShowUrl)) << "close-up \"" << item.ShowUrl << "\"";
        std::set<std::string> targets;
        for (const std::string& target : item.UseTarget) {
            EXPECT_TRUE(IsPascalCase(target)) << "target \"" << target << "\"";
            EXPECT_TRUE(targets.insert(target).second) << "target " << target << " twice";
        }
        // Triggers are optional, but each one has to be among the item's targets. The set filled
        // above is reused for this.
        if (item.Triggers) {
            for (const std::string& trigger : *item.Triggers) {
                EXPECT_TRUE(targets.contains(trigger)) << "the drag reacts over " << trigger << ", which does not take the item";
            }
        }
        EXPECT_TRUE(item.CustomPrefab.empty() || item.CustomPrefab.starts_with("Prefabs/")) << item.CustomPrefab;
        // 0 means that the item has no dialog.
        if (item.DialogID != 0) {
            EXPECT_TRUE(DialogVoCfgMgr::SP().Has(item.DialogID)) << "dialog " << item.DialogID << " does not exist";
        }
    }

    // The Hall, as its walkthrough uses the items.
    EXPECT_EQ(Item(1001).UseTarget, (std::vector<std::string>{"Envelope"}));
    EXPECT_EQ(Item(1001).ShowUrl, "LetterOpener");
    EXPECT_EQ(Item(1002).UseTarget, (std::vector<std::string>{"CrackedTile"}));
    EXPECT_EQ(Item(1002).ShowUrl, "") << "the hammer is shown by its name only";
    EXPECT_EQ(Item(1003).UseTarget, (std::vector<std::string>{"Saucer"}));
    EXPECT_EQ(Item(1006).UseTarget, (std::vector<std::string>{"Door"}));
    // The oil can drags its own picture, which reacts over the hinges it oils.
    EXPECT_FALSE(Item(4003).CustomPrefab.empty());
    ASSERT_TRUE(Item(4003).Triggers.has_value());
    EXPECT_FALSE(Item(4003).Triggers->empty());
    // The jigsaw: piece k is 6000 + k and may be dropped on every other piece.
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        std::vector<std::string> others;
        for (int j = 1; j <= 9; ++j)
            if (j != k) others.push_back("Piece" + std::to_string(j));
        // The lists are compared in order, so the table has to name the pieces in rising order
        // with the item's own left out: piece 3 lists Piece1, Piece2, Piece4 and so on up to
        // Piece9.
        EXPECT_EQ(Item(6000 + k).UseTarget, others);
    }
}

TEST_F(DemoTablesTest, CombinationsUseItemsThatExistAndAreStartedByTheirIngredients) {
    std::set<int> products;
    for (const auto& [id, rule] : BagItemCombineVoCfgMgr::SP().ItemTable()) {
        SCOPED_TRACE("combination " + std::to_string(id));
        ASSERT_TRUE(BagItemVoCfgMgr::SP().Has(rule.ItemID)) << "product " << rule.ItemID;
        products.insert(rule.ItemID);
        ASSERT_FALSE(rule.Items.empty());
        // Amounts belong to ingredients by position, so both lists must have the same length
        // before the loop indexes them together.
        ASSERT_EQ(rule.Items.size(), rule.ItemNums.size());
        for (size_t i = 0; i < rule.Items.size(); ++i) {
            const int ingredient = rule.Items[i];
            ASSERT_TRUE(BagItemVoCfgMgr::SP().Has(ingredient)) << "ingredient " << ingredient;
            EXPECT_NE(ingredient, rule.ItemID);
            const BagItemVo& item = Item(ingredient);
            EXPECT_GE(rule.ItemNums[i], 1) << ingredient;
            EXPECT_LE(rule.ItemNums[i], item.NumPile) << ingredient << ": more wanted than its pile holds";
            // Whichever ingredient comes last starts the combination, and its cell says it combines.
            EXPECT_TRUE(item.IsCanCombine) << ingredient;
            // CombineItemID holds the id of the combination, not of its product. As an item has
            // just one such field, an ingredient listed by two combinations fails for one of them.
            EXPECT_EQ(item.CombineItemID, id) << ingredient;
            EXPECT_TRUE(item.IsShowHCIcon) << ingredient;
        }
    }
    // The same link from the other side: an item marked as combinable must point to a rule that
    // exists and lists it. The loop above cannot find this, since it visits only items that some
    // rule names.
    for (const auto& [id, item] : BagItemVoCfgMgr::SP().ItemTable()) {
        if (!item.IsCanCombine) continue;
        const BagItemCombineVo* rule = BagItemCombineVoCfgMgr::SP().GetConfig(item.CombineItemID);
        ASSERT_NE(rule, nullptr) << "item " << id;
        EXPECT_NE(std::find(rule->Items.begin(), rule->Items.end(), id), rule->Items.end()) << "item " << id << " is not in its combination";
    }
    EXPECT_EQ(products, (std::set<int>{1006, 4006, 8004})) << "the door handle, the gear train, the sprinkler";
}

TEST_F(DemoTablesTest, EveryLevelHasItsTip) {
    std::set<int> tipped;
    for (const auto& [id, tip] : TipVoCfgMgr::SP().ItemTable()) tipped.insert(id);
    // Exact equality, so a tip for a number outside the game's levels fails as well as a missing
    // tip.
    EXPECT_EQ(tipped, kGameLevels);
    for (const auto& [id, level] : LevelVoCfgMgr::SP().ItemTable()) {
        // The level table may hold further levels; those need no tip.
        if (kGameLevels.contains(id)) {
            EXPECT_TRUE(TipVoCfgMgr::SP().Has(id)) << "level " << id;
        }
    }
}

TEST_F(DemoTablesTest, TheWalkthroughTableIsWellFormedForTheAnswerLines) {
    const auto& nodes = AnswerVoCfgMgr::SP().ItemTable();
    ASSERT_FALSE(nodes.empty());
    std::set<int> rowIds;
    std::map<int, std::vector<int>> groups, sidelines;
    int expectedNode = 1, multiPage = 0;
    for (const auto& [node, pages] : nodes) {
        SCOPED_TRACE("node " + std::to_string(node));
        // The map is ordered by node, so a counter is enough. After a gap the nodes that follow
        // fail too: with 1, 2, 4, 5 the counter expects 3 at node 4 and 4 at node 5.
        EXPECT_EQ(node, expectedNode++) << "nodes are numbered from 1 without gaps: the position steps by one";
        for (const AnswerVo& page : pages) {
            EXPECT_TRUE(rowIds.insert(page.id).second) << "row id " << page.id << " twice";
            EXPECT_EQ(page.GroupID, pages.front().GroupID) << "the pages of a node share its group";
            EXPECT_EQ(page.SublineID, pages.front().SublineID) << "the pages of a node share its side line";
            // A capitalised name of letters and exactly two digits: "Tips/Hall01" fits,
            // "Tips/Hall1" does not.
            EXPECT_TRUE(std::regex_match(page.TipImg, std::regex("Tips/[A-Z][A-Za-z]*[0-9]{2}"))) << page.TipImg;
        }
        if (pages.size() > 1) {
            ++multiPage;
            EXPECT_EQ(pages.size(), 3u) << "the Hall's handle and the tower of Hanoi have three pages each";
        }
        const int group = pages.front().GroupID, line = pages.front().SublineID;
        EXPECT_FALSE(group > 0 && line > 0) << "a node is in a group or on a side line, not both";
        if (group > 0) groups[group].push_back(node);
        if (line > 0) sidelines[line].push_back(node);
    }
    EXPECT_EQ(multiPage, 2) << "node 7 (the spindle, the knob, the handle they make) and the tower of Hanoi's node";
    const int last = nodes.rbegin()->first;
    // AnswerLines ends the walkthrough on the last node before it looks at groups or side lines,
    // so membership of either would have no effect there.
    EXPECT_EQ(nodes.rbegin()->second.front().GroupID, 0) << "the last node is on the main line";
    EXPECT_EQ(nodes.rbegin()->second.front().SublineID, 0) << "the last node is on the main line";
    EXPECT_EQ(nodes.begin()->second.front().SublineID, 0) << "the game starts on the main line";
    // Works on rising lists without repeats: 10, 11, 12 gives 12 - 10 + 1 = 3, the size, while 10,
    // 12 gives 3 against a size of 2. A gap would matter because AnswerLines jumps to one past the
    // highest member and would skip the node in between.
    auto consecutive = [](const std::vector<int>& list) { return list.back() - list.front() + 1 == static_cast<int>(list.size()); };
    EXPECT_EQ(groups, (std::map<int, std::vector<int>>{{1, {10, 11, 12}}, {2, {7, 8}}}))
        << "the Workshop's gears; the Hall's handle and teacup on the saucer";
    for (const auto& [id, members] : groups) {
        EXPECT_GE(members.size(), 2u) << "group " << id;
        EXPECT_TRUE(consecutive(members)) << "group " << id << " is one run of nodes";
        EXPECT_LT(members.back(), last) << "group " << id;
    }
    EXPECT_EQ(sidelines.size(), 1u) << "the Library's bookmarks";
    for (const auto& [id, members] : sidelines) {
        EXPECT_TRUE(consecutive(members)) << "side line " << id << " is one run of nodes";
        EXPECT_LT(members.back(), last) << "the main line goes on after side line " << id;
    }
}

// The model above on small tables, so that the demo table is played by the rules.
TEST(AnswerLinesModelTest, GroupsAndSideLinesMoveThePositionByTheirRules) {
    testing_support::LogCapture logs;
    // Builds a manager from JSON text, without content files. The text asset is gone once the
    // lambda returns, while the manager is used afterwards.
    auto table = [](const char* json) {
        auto text = std::make_unique<engine::TextAsset>(json);
        text->SetResourcePath("Configs/AnswerCfg");
        auto manager = std::make_unique<AnswerVoCfgMgr>();
        EXPECT_TRUE(manager->Init(text.get()));
        return manager;
    };
    {
        const auto plain = table(R"([{"id": 1, "NodeID": 1}, {"id": 2, "NodeID": 2}, {"id": 3, "NodeID": 3}])");
        AnswerLines lines(*plain);
        lines.Report(1);
        lines.Report(2);
        EXPECT_EQ(lines.Answer(), 3);
        lines.Report(1);
        EXPECT_EQ(lines.Answer(), 3) << "an earlier node is ignored";
        lines.Report(3);
        EXPECT_TRUE(lines.LastAnswerUnlocked());
    }
    const auto grouped = table(R"([{"id": 1, "NodeID": 1}, {"id": 2, "NodeID": 2}, {"id": 3, "NodeID": 3},
        {"id": 4, "NodeID": 4, "GroupID": 9}, {"id": 5, "NodeID": 5, "GroupID": 9}, {"id": 6, "NodeID": 6, "GroupID": 9},
        {"id": 7, "NodeID": 7}, {"id": 8, "NodeID": 8}, {"id": 9, "NodeID": 9},
        {"id": 10, "NodeID": 10, "SublineID": 2}, {"id": 11, "NodeID": 11, "SublineID": 2},
        {"id": 12, "NodeID": 12}, {"id": 13, "NodeID": 13}])");
    {
        AnswerLines lines(*grouped);
        for (int n = 1; n <= 3; ++n) lines.Report(n);
        lines.Report(5);
        EXPECT_EQ(lines.Index(), 7) << "one past the group";
        EXPECT_EQ(lines.OpenGroup(), (std::vector<int>{4, 6}));
        EXPECT_EQ(lines.Answer(), 4);
        // Node 4 lies behind the position, which is 7 by now, and is accepted only as a member of
        // the open group.
        lines.Report(4);
        lines.Report(6);
        EXPECT_TRUE(lines.OpenGroup().empty());
        EXPECT_EQ(lines.Answer(), 7);
        for (int n = 7; n <= 9; ++n) lines.Report(n);
        EXPECT_TRUE(lines.OnSubline());
        EXPECT_EQ(lines.Answer(), 10);
        lines.Report(11);
        // Node 11 is recorded, but 10 is still the first unfinished member, so the answer stays.
        EXPECT_EQ(lines.Answer(), 10);
        lines.Report(10);
        EXPECT_FALSE(lines.OnSubline());
        EXPECT_EQ(lines.Index(), 12);
        EXPECT_EQ(lines.Answer(), 12);
    }
    {
        AnswerLines lines(*grouped);
        // Nodes 10 and 11 arrive while the position is 9. Report 9 then moves it to 10, finds the
        // side line complete and goes on to 12.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) lines.Report(n);
        EXPECT_EQ(lines.Answer(), 9) << "side-line nodes on the main line are only recorded";
        lines.Report(9);
        EXPECT_FALSE(lines.OnSubline()) << "a side line done beforehand is passed straight through";
        EXPECT_EQ(lines.Answer(), 12);
    }
}

// Each report with the answer the player is shown next.
struct Step {
    int report;
    int answer;
};

TEST_F(DemoTablesTest, TheWalkthroughPlaysThroughTheAnswerLines) {
    AnswerLines lines(AnswerVoCfgMgr::SP());
    EXPECT_EQ(lines.Answer(), 1);
    std::vector<Step> play;
    // The run crosses the group of 7 and 8: report 6 opens it, 7 leaves 8 on offer, and 8 empties
    // it, so the answer still rises by one each time.
    for (int n = 1; n <= 8; ++n) play.push_back({n, n + 1});  // the Hall
    play.push_back({9, 10});                                  // through the door: the gears' group opens
    play.push_back({10, 11});                                 // the gear on the bench
    play.push_back({11, 12});                                 // the gear under the rag
    play.push_back({13, 14});                                 // the note and the reels open the drawer
    play.push_back({12, 14});                                 // the drawer's gear, after the group was passed
    for (int n = 14; n <= 23; ++n) play.push_back({n, n + 1});  // the Workshop, the Landing, the ladder, the jigsaw
    play.push_back({25, 24});                                 // the bookmarks fall out while the books go back
    play.push_back({26, 24});
    play.push_back({24, 27});                                 // the side line is done already: on to the Hanoi
    for (int n = 27; n <= 42; ++n) play.push_back({n, n + 1});  // the Library, the Attic, Pip's Nest, the Garden
    // Node 43 is the last, so the position stays on it and the answer does not become 44.
    play.push_back({43, 43});                                 // the end screen
    for (const Step& step : play) {
        lines.Report(step.report);
        EXPECT_EQ(lines.Answer(), step.answer) << "after step " << step.report;
        // Holds at each step because both bookmarks are reported before 24, so the side line is
        // entered and left within that one report.
        EXPECT_FALSE(lines.OnSubline()) << "after step " << step.report;
    }
    EXPECT_TRUE(lines.LastAnswerUnlocked());
}

TEST_F(DemoTablesTest, TheThreeGearsCountInAnyOrder) {
    // Has to start sorted: next_permutation returns false after the highest order, so from here
    // the loop goes through all six.
    std::vector<int> order{10, 11, 12};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        AnswerLines lines(AnswerVoCfgMgr::SP());
        for (int n = 1; n <= 9; ++n) lines.Report(n);
        EXPECT_EQ(lines.OpenGroup(), (std::vector<int>{10, 11, 12}));
        std::vector<int> left{10, 11, 12};
        for (int gear : order) {
            lines.Report(gear);
            left.erase(std::find(left.begin(), left.end(), gear));
            // The answer is the lowest gear still missing. For the order 12, 10, 11 it is 10, then
            // 11, then 13, the node after the group.
            EXPECT_EQ(lines.Answer(), left.empty() ? 13 : left.front());
        }
        EXPECT_TRUE(lines.OpenGroup().empty());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DemoTablesTest, TheBookmarksSideLineHoldsTheMainLineUntilBothAreTaken) {
    AnswerLines lines(AnswerVoCfgMgr::SP());
    // Without 12 the gears' group is still open when 13 is reported, and 13 closes it. The run
    // stops at 24, the node before the side line.
    for (int n = 1; n <= 24; ++n)
        if (n != 12) lines.Report(n);
    EXPECT_TRUE(lines.OnSubline());
    EXPECT_EQ(lines.Answer(), 25);
    // This report is dropped, not kept for later, so once both bookmarks are in, the answer is 27
    // and not 28.
    lines.Report(27);
    EXPECT_EQ(lines.Answer(), 25) << "the Hanoi does not move a side line";
    lines.Report(26);
    EXPECT_EQ(lines.Answer(), 25);
    lines.Report(25);
    EXPECT_FALSE(lines.OnSubline());
    EXPECT_EQ(lines.Answer(), 27);
}

TEST_F(DemoTablesTest, PipsNestCanBeLeftOut) {
    AnswerLines lines(AnswerVoCfgMgr::SP());
    for (int n = 1; n <= 32; ++n)
        if (n != 12) lines.Report(n);
    EXPECT_EQ(lines.Answer(), 33) << "the round window is offered";
    // Node 35 lies beyond the position 33, so the main line goes to 36 and nodes 33 and 34 are
    // left behind.
    lines.Report(35);
    EXPECT_EQ(lines.Answer(), 36) << "the dust sheets pass the round window and the nest";
}

}  // namespace
