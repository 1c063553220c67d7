/*
 * Checks the parsing of script text into steps, with no files read from disk. The parser is handed
 * the text, the index of its file in the script's file list, and a callback that supplies the
 * steps of an included file. A separate check of the start lines runs once the steps are all in
 * place. The tests compare verbs, arguments, positions and complete error messages, so a change of
 * wording in the parser shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalkScript.h"
#include "WalkVerbs.h"

using escape_player::WalkScript;
using escape_player::WalkStep;

namespace {

struct Parsed {
    WalkScript script;
    std::vector<std::string> errors;
    std::vector<std::string> included;  // the FILE of each include line, in order
};

// Parses as the file room.walk; an included file's steps are one "tap" of its name.
Parsed Parse(std::string_view text) {
    Parsed parsed;
    // Steps refer to their file by index, so entry 0 has to exist before anything is parsed with
    // index 0.
    parsed.script.files = {"room.walk"};
    escape_player::ParseWalkText(text, 0, parsed.script, parsed.errors,
                                 [&parsed](const WalkStep& include, WalkScript& script, std::vector<std::string>&) {
                                     parsed.included.push_back(include.args[0]);
                                     // The name is added before the nested parse so that size() -
                                     // 1 is its own index: with room.walk at 0, the first included
                                     // file gets 1.
                                     script.files.push_back(include.args[0]);
                                     // The steps are appended to the same script while the outer
                                     // parse is still at the include line, which is what puts them
                                     // in that line's place. The nested text holds just a tap, so
                                     // it needs no include callback.
                                     escape_player::ParseWalkText("tap " + include.args[0] + "\n", script.files.size() - 1, script,
                                                                  parsed.errors, {});
                                 });
    // Runs after the includes are expanded, because a step from an included file can also come too
    // early for a later start line.
    escape_player::CheckWalkStart(parsed.script, parsed.errors);
    return parsed;
}

TEST(WalkScriptTest, CommandsBecomeStepsWithTheirVerbArgumentsAndLine) {
    const Parsed parsed = Parse(
        "# the hall\n"
        "\n"
        "   tap   Hall/CabinetLeft  \r\n"
        "wait scene Workshop 4.5\n"
        "wait 2\n"
        "  # indented comment\n"
        "restart kill\n"
        "restart\n"
        "expect text DoorLabel  Back to the hall   # the label over the door\n"
        "expect text Title \"  spaced # kept  \"  # in quotes\n"
        "expect bag 1001 1003#4\n"
        "expect bag\n"
        "expect save answerData.cur {\"a\": [1, 2]}\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    struct Expected {
        const char* verb;
        std::vector<std::string> args;
        int line;
    };
    // Two-word verbs win over their first word: "wait scene" is not a wait for "scene". A final
    // text argument takes the rest of the line, inner spaces included, up to a comment. Quotes
    // keep outer spaces and a # as text, and a # inside a word, as in 1003#4, starts no comment.
    const std::vector<Expected> expected = {
        {"tap", {"Hall/CabinetLeft"}, 3},
        {"wait scene", {"Workshop", "4.5"}, 4},
        {"wait", {"2"}, 5},
        {"restart kill", {}, 7},
        {"restart", {}, 8},
        {"expect text", {"DoorLabel", "Back to the hall"}, 9},
        {"expect text", {"Title", "  spaced # kept  "}, 10},
        {"expect bag", {"1001", "1003#4"}, 11},
        {"expect bag", {}, 12},
        {"expect save", {"answerData.cur", "{\"a\": [1, 2]}"}, 13},
    };
    // Stops the test here on a mismatch, since the loop indexes the steps by the expected count.
    ASSERT_EQ(parsed.script.steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& step = parsed.script.steps[i];
        EXPECT_EQ(step.verb->name, expected[i].verb) << i;
        EXPECT_EQ(step.args, expected[i].args) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
    }
}

TEST(WalkScriptTest, EachBadLineIsAnErrorNamingTheFileTheLineAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each line is wrong in one way and must give one error. The bare include also shows that the
    // argument count is checked before the callback runs, as the callback reads args[0] without
    // looking.
    for (const Case& c : {
             Case{"tapp Lamp",
                  "room.walk:1: unknown verb 'tapp'; the verbs are: language, start scene, start data, include, tap, drag, hold, wait scene, wait, close ad, next video, answer dialog, "
                  "restart kill, restart back, restart, screenshot, expect scene, expect state, expect active, expect inactive, expect hidden, "
                  "expect text, expect dialog, expect bag, expect save"},
             Case{"expect colour Lamp red",
                  "room.walk:1: unknown verb 'expect colour'; after expect comes one of: scene, state, active, inactive, hidden, text, dialog, bag, save"},
             Case{"expect", "room.walk:1: expect needs what: scene, state, active, inactive, hidden, text, dialog, bag, save"},
             Case{"tap", "room.walk:1: tap needs a target (tap TARGET)"},
             Case{"drag Spindle", "room.walk:1: drag needs a target (drag FROM TO)"},
             Case{"expect state Door", "room.walk:1: expect state needs a state (expect state TARGET STATE)"},
             Case{"expect text Label", "room.walk:1: expect text needs a text (expect text TARGET TEXT)"},
             Case{"screenshot", "room.walk:1: screenshot needs a file (screenshot FILE)"},
             Case{"wait soon", "room.walk:1: wait wants a number of seconds such as 1.5, found 'soon' (wait SECONDS)"},
             Case{"wait -1", "room.walk:1: wait wants a number of seconds such as 1.5, found '-1' (wait SECONDS)"},
             Case{"hold Brake 3s", "room.walk:1: hold wants a number of seconds such as 1.5, found '3s' (hold TARGET SECONDS)"},
             Case{"wait scene Hall inf",
                  "room.walk:1: wait scene wants a number of seconds such as 1.5, found 'inf' (wait scene NAME [SECONDS])"},
             Case{"language klingon", "room.walk:1: language wants a locale such as en or zh_CN, found 'klingon'"},
             Case{"tap Lamp twice", "room.walk:1: too many words for tap: 'twice' is left over (tap TARGET)"},
             Case{"restart now", "room.walk:1: too many words for restart: 'now' is left over (restart)"},
             Case{"start", "room.walk:1: start needs what: scene, data"},
             Case{"start scene", "room.walk:1: start scene needs a name (start scene NAME)"},
             Case{"start scene Hall now", "room.walk:1: too many words for start scene: 'now' is left over (start scene NAME)"},
             Case{"start data", "room.walk:1: start data needs a dir (start data DIR)"},
             Case{"include", "room.walk:1: include needs a file (include FILE)"},
         }) {
        const Parsed parsed = Parse(c.line);
        ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
        EXPECT_EQ(parsed.errors[0], c.error);
        // A refused line leaves nothing behind, not even a step with part of its arguments.
        EXPECT_TRUE(parsed.script.steps.empty()) << c.line;
    }
}

TEST(WalkScriptTest, EveryBadLineIsReportedNotOnlyTheFirst) {
    const Parsed parsed = Parse("tap Lamp\nwait x\ntap Door\njump\n");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_TRUE(parsed.errors[0].starts_with("room.walk:2: wait wants")) << parsed.errors[0];
    EXPECT_TRUE(parsed.errors[1].starts_with("room.walk:4: unknown verb 'jump'")) << parsed.errors[1];
    EXPECT_EQ(parsed.script.steps.size(), 2u);
}

TEST(WalkScriptTest, AnIncludedFilesStepsTakeTheIncludeLinesPlaceAndNameTheirOwnFileAndLine) {
    const Parsed parsed = Parse("start scene Hall\ninclude Hall/door.steps\n\nexpect scene Hall\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    // The callback receives the name as written in the script; turning it into a path is left to
    // whoever supplies the callback.
    EXPECT_EQ(parsed.included, std::vector<std::string>{"Hall/door.steps"});
    ASSERT_EQ(parsed.script.steps.size(), 3u);
    EXPECT_EQ(parsed.script.Where(parsed.script.steps[0]), "room.walk:1");
    EXPECT_EQ(parsed.script.steps[1].verb->name, "tap");
    EXPECT_EQ(parsed.script.Where(parsed.script.steps[1]), "Hall/door.steps:1");
    EXPECT_EQ(parsed.script.Where(parsed.script.steps[2]), "room.walk:4");
}

TEST(WalkScriptTest, StartLinesComeBeforeEveryStepThatPlaysAndEachOnce) {
    struct Case {
        const char* script;
        std::vector<std::string> errors;
    };
    for (const Case& c : {
             Case{"# set up\nlanguage ko\nstart data Prepared\nstart scene Hall\ntap Door\n", {}},
             Case{"tap Door\nstart scene Hall\n",
                  {"room.walk:2: start scene sets up the first run, so it comes before every step that plays (room.walk:1 plays)"}},
             Case{"include x.steps\nstart data Prepared\n",
                  {"room.walk:2: start data sets up the first run, so it comes before every step that plays (x.steps:1 plays)"}},
             Case{"start scene Hall\nstart scene Shop\n", {"room.walk:2: start scene is given twice (first at room.walk:1)"}},
         }) {
        // An empty expected list means the script must be accepted, so the same comparison covers
        // the valid case.
        EXPECT_EQ(Parse(c.script).errors, c.errors) << c.script;
    }
}

}  // namespace
