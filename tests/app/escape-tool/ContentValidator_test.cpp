/*
 * Checks the content validator by the text of its findings. Most tests copy the demo game to a
 * temporary folder, change one value in a JSON file there, run the validator on the copy and
 * search the printed lines for the place and message they expect. The others run it on the demo as
 * it stands, on a small written room and on two mini game fixtures. The last two tests cover the
 * recorded build list, first by comparing plain lists of scene names, then through the lock file
 * on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/escape-tool/validate/BuildListLock.h"
#include "app/escape-tool/validate/ContentValidator.h"
#include "engine/render/Camera.h"
#include "engine/serial/Json.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using engine::Json;
using escape_tool::ContentValidator;
using escape_tool::Findings;

// Findings are compared as printed text, so one search covers file, place and message together. An
// expected string that ends in a newline also proves that nothing follows the message on its line.
std::string Lines(const Findings& findings) {
    std::ostringstream out;
    findings.Print(out);
    return out.str();
}

// The demo game copied whole, for a test to break one thing in.
class DemoCopy {
public:
    // m_Folder has its own initializer, so the folder stands before this body copies into it. The
    // tests write to the copy and leave the shared demo content as it is.
    DemoCopy() { fs::copy(testing_support::DemoContent(), m_Folder.Path(), fs::copy_options::recursive); }
    const fs::path& Path() const { return m_Folder.Path(); }

private:
    testing_support::TempFolder m_Folder{"escape-validate"};
};

// The first member `key` holding `value` (or an element of it that is `value`), depth
// first, as a JSON pointer.
std::optional<Json::json_pointer> Find(const Json& node, const std::string& key, const Json& value, const Json::json_pointer& at = Json::json_pointer()) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // The whole value is compared before any element of it. For ItemID [1001] sought as
            // [1001] the pointer therefore ends at ItemID and not at its element 0.
            if (it.key() == key && it.value() == value) return at / it.key();
            if (it.key() == key && it.value().is_array()) {
                for (std::size_t i = 0; i < it.value().size(); ++i) {
                    // A list such as "tipIds": ["Guide1", "Guide3"] sought for "Guide3" gives a
                    // pointer ending in /tipIds/1, so an edit replaces that element and keeps the
                    // rest of the list.
                    if (it.value()[i] == value) return at / it.key() / i;
                }
            }
            // The search goes down into a member even when its key matched and its value did not,
            // so a member of the same name further in is still found.
            if (auto found = Find(it.value(), key, value, at / it.key())) return found;
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (auto found = Find(node[i], key, value, at / i)) return found;
        }
    }
    return std::nullopt;
}

// "/objects/4/components/2" as the checker writes places: "objects[4].components[2]".
std::string PlaceOf(const Json::json_pointer& pointer) {
    std::string place;
    std::istringstream parts(pointer.to_string());
    for (std::string part; std::getline(parts, part, '/');) {
        // A pointer's text begins with a slash, which makes the first part empty; without this
        // skip the place would start with a stray dot or an empty name.
        if (part.empty()) continue;
        // The parts carry no type once the pointer is text, so a part made of digits alone is
        // taken as an array index.
        const bool index = part.find_first_not_of("0123456789") == std::string::npos;
        place += index ? "[" + part + "]" : (place.empty() ? part : "." + part);
    }
    return place;
}

// One thing broken: in `file`, the first member `key` holding `was` becomes `now` (or is
// taken out when `now` is null); the checker must then say `message` at that member's
// place (its parent's for a member taken out), with `suffix` after it.
struct Break {
    const char* file;
    const char* key;
    Json was;
    Json now;
    std::string message;
    // Needed where the checker points further in than Find does: for ItemID the pointer names the
    // whole array, while the finding names its element [0].
    std::string suffix = {};
};

// Gives the complete line the checker is expected to print, or an empty string when the file does
// not load or the value is not in it. The file is left unchanged in both of those cases, so a
// caller can tell an outdated test row from a checker that stays silent.
std::string Apply(const fs::path& root, const Break& broken) {
    const fs::path file = root / broken.file;
    std::optional<Json> document = engine::LoadJsonFile(file);
    if (!document) return {};
    const auto pointer = Find(*document, broken.key, broken.was);
    if (!pointer) return {};
    std::string place = PlaceOf(*pointer);
    if (broken.now.is_null()) {
        (*document)[pointer->parent_pointer()].erase(broken.key);
        // A member that was taken out has no place of its own any more, so the finding is expected
        // at the object that held it.
        place = PlaceOf(pointer->parent_pointer());
    } else {
        (*document)[*pointer] = broken.now;
    }
    // The stream is a temporary, closed at the end of this statement, so the edited file is
    // complete before a validator run reads it. Truncating matters when the new text is shorter
    // than the old.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << document->dump(2);
    return std::string(broken.file) + ":" + place + broken.suffix + ": " + broken.message;
}

// The baseline for the tests that edit a copy: with no findings here, what they see there comes
// from their edit.
TEST(ContentValidatorTest, TheDemoGameIsClean) {
    const Findings findings = ContentValidator::Run(testing_support::DemoContent());
    EXPECT_TRUE(findings.Empty()) << Lines(findings);
}

TEST(ContentValidatorTest, EachBrokenReferenceIsOneLineAtItsPlace) {
    // Most rows misspell a name or use an unused number, and just the first match in the file
    // changes. The last row's bytes CD B8 are one UTF-8 character: 0x0D shifted left by 6 is
    // 0x340, plus 0x38 gives 0x378, the U+0378 of its message. The letter r after them is no hex
    // digit, so it ends the escape.
    const Break breaks[] = {
        {"Scenes/Hall.json", "template", "Prefabs/LatchPin", "Prefabs/LatchPn", "no template 'Prefabs/LatchPn'"},
        {"Scenes/Hall.json", "sprite", "Pictures/Hall/Background", "Pictures/Hall/Backgrund", "no picture 'Pictures/Hall/Backgrund'"},
        {"UI/GameUI.json", "sprite", "HudPlate", "HudPlat", "no sprite 'HudPlat' in the atlas 'SpriteAtlas/UIAtlas'"},
        {"Scenes/Hall.json", "controller", "Animations/Hall/Door", "Animations/Hall/Dor", "no animator controller 'Animations/Hall/Dor'"},
        {"Scenes/Hall.json", "audioID", "Gears", "Gearz", "no sound 'Gearz'"},
        {"Scenes/Workshop.json", "DialogID", 401, 499, "no dialog '499'"},
        {"Scenes/Hall.json", "sceneIndex", 4, 7, "no level '7'"},
        {"Scenes/Hall.json", "nodeIndex", 9, 99, "no walkthrough node '99'"},
        {"Scenes/Hall.json", "ItemID", Json::array({1001}), Json::array({1009}), "no item '1009'", "[0]"},
        {"Scenes/Welcome.json", "textId", "TitleStart", "TitleStrat", "no text 'TitleStrat' in Configs/Texts"},
        {"Configs/LevelCfg.json", "SceneUrl", "Workshop", "Workshp", "'Workshp' is not a scene of the build list"},
        {"Configs/BagItemCfg.json", "UseTarget", Json::array({"Envelope"}), Json::array({"Envelop"}),
         "no object 'Envelop' in the scenes where the item can be", "[0]"},
        {"Configs/BagItemCfg.json", "IconUrl", "Teacup", "Teacp", "no sprite 'Teacp' in the atlases"},
        {"Configs/Channel/DefaultCfg.json", "ID", 1, 7, "no ChannelLink component carries the link 7"},
        {"Scenes/Hall.json", "StateName", "Unlatched", "Unlatchd", "the machine of 'Door' has no state 'Unlatchd'"},
        {"Scenes/Hall.json", "stateName", "WithCup", "WithCp", "the machine of 'Saucer' has no state 'WithCp'"},
        {"Scenes/Hall.json", "event", "HandleFitted", "HandleFited", "the event 'HandleFited' is waited for and nothing sends it"},
        {"Prefabs/HallGuide.json", "tipIds", "Guide3", "Guide33", "no text 'Guide33'"},
        {"Configs/AnswerCfg.json", "TipImg", "Tips/Hall01", "Tips/Hall1", "no picture 'Tips/Hall1' (Tips/Hall1.png)"},
        {"Configs/Texts.json", "ko", "시작", nullptr, "no 'ko' text"},
        {"Configs/Texts.json", "en", "Start", "St\xCD\xB8rt", "no glyph for '\xCD\xB8' (U+0378) in the fonts"},
    };
    for (const Break& broken : breaks) {
        // A fresh copy for each row keeps the breaks from adding up, at the cost of copying the
        // demo every time.
        const DemoCopy demo;
        const std::string expected = Apply(demo.Path(), broken);
        // An empty line means the demo no longer holds the value this row wants to change. The
        // assertion ends the test there, so the rows after it do not run until the table is
        // brought up to date.
        ASSERT_FALSE(expected.empty()) << broken.file << " has no " << broken.key << " " << broken.was.dump();
        const std::string lines = Lines(ContentValidator::Run(demo.Path()));
        // Other findings may stand beside the expected one, since one broken reference can upset
        // more than one check.
        EXPECT_NE(lines.find(expected + "\n"), std::string::npos) << expected << "\nnot in\n" << lines;
    }
}

TEST(ContentValidatorTest, AStateSetByMessageIsOneTheReceivingMachineHas) {
    // Lamp has the states Off and On, and Switch sends it SetState twice: On must pass and Dim
    // must be reported.
    const testing_support::TempFolder content{"escape-validate-setstate"};
    content.Write("ProjectSettings.json", R"({"identifier": "com.example.setstate", "scenes": ["Room"]})");
    content.Write("Scenes/Room.json", R"({"objects": [
        {"name": "Lamp", "components": [{"type": "FsmComponent", "fsm": {"states": [{"name": "Off"}, {"name": "On"}]}}]},
        {"name": "Switch", "components": [{"type": "FsmComponent", "fsm": {"states": [{"name": "Up", "actions": [
          {"type": "SendMessage", "gameObject": "Lamp", "method": "SetState", "argument": "On"},
          {"type": "SendMessage", "gameObject": "Lamp", "method": "SetState", "argument": "Dim"}]}]}}]}]})");
    std::string error;
    // The lock gets the same scene list as ProjectSettings.json, so no scene counts as moved or
    // gone.
    ASSERT_TRUE(escape_tool::BuildListLock::Write(content.Path(), {"Room"}, error)) << error;
    const std::string lines = Lines(ContentValidator::Run(content.Path()));
    // Switch is the second object, and the message with Dim is the second action of its first
    // state, hence objects[1] and actions[1].
    EXPECT_NE(lines.find("Scenes/Room.json:objects[1].components[0].fsm.states[0].actions[1].argument: the machine of 'Lamp' has no state 'Dim'\n"),
              std::string::npos)
        << lines;
    // The quotes are part of the search, so the letters On inside another word cannot match.
    EXPECT_EQ(lines.find("'On'"), std::string::npos) << lines;
}

TEST(ContentValidatorTest, AWalkthroughStepNoMachineReportsIsASkippedNode) {
    const DemoCopy demo;
    // The edit is made in the Hall but the finding belongs to the walkthrough table, so the line
    // Apply returns is of no use here and its message is left empty.
    Apply(demo.Path(), {"Scenes/Hall.json", "nodeIndex", 1, 8, ""});
    const std::string lines = Lines(ContentValidator::Run(demo.Path()));
    // The finding concerns the table as a whole, so its place is empty and two colons meet.
    const std::size_t line = lines.find("Configs/AnswerCfg.json:: no machine reports node 1, and Scenes/");
    ASSERT_NE(line, std::string::npos) << lines;
    // The search starts at the line found above, so an earlier finding cannot satisfy it. The
    // scene and node named between the two pieces are left open.
    EXPECT_NE(lines.find("after it: the walkthrough skips a step\n", line), std::string::npos) << lines;
}

TEST(ContentValidatorTest, TheLoadDiagnosticsOfEveryScenePlayedAreFindings) {
    const DemoCopy demo;
    Apply(demo.Path(), {"Scenes/Hall.json", "startState", "Latched", "Latchd", ""});
    const std::string lines = Lines(ContentValidator::Run(demo.Path()));
    // A load diagnostic is placed by scene and object name, here Door, and not by a JSON path as
    // in the lines Apply builds.
    EXPECT_NE(lines.find("Scenes/Hall.json: Door: FsmComponent"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Latchd"), std::string::npos) << lines;
}

TEST(ContentValidatorTest, CompleteContentMustPlaceEveryItemAndReachTheLastNode) {
    // The same content has no findings under the default options, so the lines expected here come
    // from asking for complete content.
    const std::string lines = Lines(ContentValidator::Run(testing_support::DemoContent(), {.complete = true}));
    // The demo's tables already list the rooms still to be built.
    EXPECT_NE(lines.find("Configs/BagItemCfg.json:[6].ID: no scene places the item 4001\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Configs/AnswerCfg.json:: no machine reports the last node, 43 (QPushAnswer)"), std::string::npos) << lines;
}

TEST(ContentValidatorTest, PuzzleCheckersJudgeEveryComponentOfTheirKindInEveryScenePlayed) {
    int cameras = 0;
    escape_tool::ValidateOptions options;
    options.puzzles = {{"Camera", [&cameras](const engine::Component& component) -> std::optional<Qiro::PuzzleVerdict> {
                            // No verdict for a component of another class; the count then covers
                            // cameras alone.
                            if (!dynamic_cast<const engine::Camera*>(&component)) return std::nullopt;
                            ++cameras;
                            return Qiro::PuzzleVerdict::Unsolvable("it looks at nothing");
                        }}};
    const std::string lines = Lines(ContentValidator::Run(testing_support::DemoContent(), options));
    // A lower bound, so that the demo can gain rooms without breaking this test.
    EXPECT_GE(cameras, 4) << "a camera in each room";
    EXPECT_NE(lines.find("Scenes/Hall.json:Main Camera: Camera cannot be solved: it looks at nothing\n"), std::string::npos) << lines;
}

TEST(ContentValidatorTest, TheMiniGamesSolversFindThePuzzlesThatCannotBeSolved) {
    // No puzzle checkers are passed in here, unlike the test above, so the verdicts come from the
    // solvers the validator has itself.
    const std::string lines = Lines(ContentValidator::Run(testing_support::FixtureContent("minigames-basic")));
    EXPECT_NE(lines.find("Scenes/Puzzles.json:Lost: QGamePlayContext cannot be solved: no row 99 in Configs/MTAnswerCfg\n"), std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("Scenes/Puzzles.json:Drawer:"), std::string::npos) << "solved by three taps";
}

TEST(ContentValidatorTest, TheTowerAndMechanismSolversFindTheOnesThatCannotBeSolved) {
    const std::string lines = Lines(ContentValidator::Run(testing_support::FixtureContent("minigames-moving")));
    EXPECT_NE(lines.find("Scenes/Broken.json:Tower: QHanoiManager cannot be solved: pillarRootPos needs 3 pillars\n"), std::string::npos)
        << lines;
    // With minX 2 and maxX 1 no position lies within the limits, so the rail is refused.
    EXPECT_NE(lines.find("Scenes/Broken.json:Rail: Level7_MoveByMouse cannot be solved: minX 2 is above maxX 1\n"), std::string::npos)
        << lines;
    // The fixture's working tower and jigsaw are solvable: no line about them.
    std::istringstream each(lines);
    for (std::string line; std::getline(each, line);) {
        // Comparing rfind from position 0 with 0 is a test for a prefix: a line counts when it
        // starts with the scene's file, not when it mentions it further on.
        const bool working = line.rfind("Scenes/Hanoi.json:", 0) == 0 || line.rfind("Scenes/Jigsaw.json:", 0) == 0;
        EXPECT_FALSE(working && line.find("cannot be solved") != std::string::npos) << line;
    }
}

TEST(ContentValidatorTest, AScenePlacedElsewhereInTheBuildListIsReportedAndAnAppendedOneIsNot) {
    struct Case {
        std::vector<std::string> now;
        std::string expected;  // empty: no finding
    };
    // The recorded indices are Welcome 0, Hall 1 and Workshop 2. Attic at the end leaves them
    // alone; Attic in second place pushes Hall to 2, the place the finding names. A scene that is
    // gone has no index left, so its finding points to the list itself.
    const std::vector<std::string> recorded = {"Welcome", "Hall", "Workshop"};
    const Case cases[] = {
        {{"Welcome", "Hall", "Workshop", "Attic"}, ""},
        {{"Welcome", "Attic", "Hall", "Workshop"}, "ProjectSettings.json:scenes[2]: 'Hall' was build index 1 in BuildList.lock and has moved"},
        {{"Welcome", "Workshop"}, "ProjectSettings.json:scenes: 'Hall' was build index 1 in BuildList.lock and is gone"},
    };
    for (const Case& c : cases) {
        Findings findings;
        escape_tool::BuildListLock::Compare(recorded, c.now, findings);
        const std::string lines = Lines(findings);
        // The empty case needs an exact comparison, because searching for an empty string succeeds
        // in any text.
        if (c.expected.empty()) EXPECT_EQ(lines, "");
        else EXPECT_NE(lines.find(c.expected), std::string::npos) << lines;
    }
}

TEST(ContentValidatorTest, TheRecordedBuildListIsWhatValidateHoldsTheContentTo) {
    const DemoCopy demo;
    const fs::path settings = demo.Path() / "ProjectSettings.json";
    std::optional<Json> document = engine::LoadJsonFile(settings);
    // The swap below touches indices 1 and 2, so fewer than three scenes would put it out of
    // range.
    ASSERT_TRUE(document && (*document)["scenes"].size() >= 3);
    // The second and third scenes change places.
    Json& scenes = (*document)["scenes"];
    std::swap(scenes[1], scenes[2]);
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << document->dump(2);
    // Read after the swap: the scene now at index 2 is the one that stood at index 1 when the list
    // was recorded.
    const std::string moved = "ProjectSettings.json:scenes[2]: '" + scenes[2].get<std::string>() + "' was build index 1 in BuildList.lock";
    EXPECT_NE(Lines(ContentValidator::Run(demo.Path())).find(moved), std::string::npos);
    std::string error;
    // Recording the new order makes it the one to hold to, so the same content that was reported a
    // moment ago has no findings now.
    ASSERT_TRUE(escape_tool::BuildListLock::Write(demo.Path(), scenes.get<std::vector<std::string>>(), error)) << error;
    EXPECT_EQ(Lines(ContentValidator::Run(demo.Path())), "");
}

}  // namespace
