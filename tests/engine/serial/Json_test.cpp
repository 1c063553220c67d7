/*
 * Feeds broken, deeply nested, duplicate-keyed and commented texts to engine::ParseJson and checks
 * the optional document it returns together with what it reports. Reports go to the log, where a
 * LogCapture picks them up, unless the caller passes a JsonReport callback, which then receives
 * the lines itself. Expected messages are registered before the call that produces them. The last
 * test goes through content files in temporary folders, to show that scene loading and engine
 * start-up keep the same depth bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/serial/Json.h"
#include "support/Harness.h"
#include "support/LogCapture.h"

namespace {

// Repeats open, puts inner in the middle and repeats close as often: Nested(2, "[", "]") gives
// [[]]. Objects need a non-empty inner, because a key must have a value: two levels around 1 give
// {"a":{"a":1}}.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// The text is a std::string because one case holds a NUL byte, which would end a C string early.
// The diagnostic is a fragment looked for in the reported line, not the whole line.
struct BadJsonCase {
    const char* what;
    std::string text;
    const char* diagnostic;
};

// Every fault of the text, whatever the library makes of it, is one diagnostic naming the
// file; nothing is thrown and nothing is returned.
TEST(JsonReaderTest, EveryBadTextIsADiagnosticNamingTheFile) {
    // 1e999 is valid JSON grammar but lies above the largest double, about 1.8e308. The byte FF
    // never occurs in UTF-8, and C3 opens a two-byte sequence that 28 cannot finish. The NUL case
    // passes its length, 7, explicitly; without it the string would stop after the comma and test
    // a cut-short text instead.
    const BadJsonCase cases[] = {
        {"a number beyond a double", R"({"localPosition": [1e999, 0, 0]})", "number overflow"},
        {"a negative number beyond a double", "[-1e999]", "number overflow"},
        {"arrays 10,000 deep", Nested(10000, "[", "]"), "nest deeper than"},
        {"objects 20,000 deep", Nested(20000, R"({"a":)", "}", "1"), "nest deeper than"},
        {"a syntax error", R"({"objects": [ {"name": "Room" ]})", "not valid JSON"},
        {"cut short", R"({"objects": [1, 2)", "not valid JSON"},
        {"the empty text", "", "not valid JSON"},
        {"invalid UTF-8 in a string", "{\"name\": \"\xFF\xFE\"}", "not valid JSON"},
        {"invalid UTF-8 outside strings", "[1, \xC3\x28]", "not valid JSON"},
        {"a lone surrogate", R"(["\ud800"])", "not valid JSON"},
        {"a NUL byte", std::string("[1,\0 2]", 7), "not valid JSON"},
        {"text after the value", "[1] [2]", "not valid JSON"},
    };
    for (const BadJsonCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case keeps the count of one below from including lines of
        // earlier cases.
        testing_support::LogCapture logs;
        logs.Expect("Configs/Broken.json: ");
        EXPECT_FALSE(engine::ParseJson(c.text, "Configs/Broken.json").has_value());
        const std::vector<std::string> lines = logs.Diagnostics();
        // An ASSERT, since front() on an empty vector is undefined. It leaves the whole test, so
        // the cases after a failing one do not run.
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines.front();
        // Searching backwards from position 0 can match at the very start only, so this is a
        // starts-with check.
        EXPECT_EQ(line.rfind("Configs/Broken.json: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.diagnostic), std::string::npos) << line;
        EXPECT_TRUE(engine::IsUtf8(line)) << "bytes of the file are never echoed raw: " << line;
        // The deepest object case is 120,001 bytes long (20,000 times 5 to open, 1 inside, 20,000
        // to close), so a message that quoted its input would break this limit.
        EXPECT_LT(line.size(), 400u) << "the diagnostic stays short";
    }
}

// Pins the bound from both sides through the constant itself: with the 256 levels that the last
// test expects in the message, 256 brackets are read and 257 are refused.
TEST(JsonReaderTest, NestingUpToTheBoundIsReadAndOneLevelMoreIsRefused) {
    testing_support::LogCapture logs;
    const auto deepest = engine::ParseJson(Nested(engine::kMaxJsonDepth, "[", "]"), "deep.json");
    ASSERT_TRUE(deepest.has_value());
    logs.Expect("deep.json: arrays and objects nest deeper than");
    EXPECT_FALSE(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1, "[", "]"), "deep.json").has_value());
}

TEST(JsonReaderTest, ADuplicateKeyIsAWarningNamingTheKeyAndWhereItIsAndTheLastValueCounts) {
    testing_support::LogCapture logs;
    logs.Expect("duplicate key");
    // The second object gives "name" twice with "tag" in between. Its size of 2 shows that the
    // repeated key replaces the value instead of adding an entry. Indexes in the reported path
    // count from zero, hence objects[1].
    const auto document = engine::ParseJson(R"({"objects": [{"name": "A"}, {"name": "B", "tag": "x", "name": "C"}]})",
                                            "Scenes/Hall.json");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ((*document)["objects"][1]["name"], "C");
    EXPECT_EQ((*document)["objects"][1].size(), 2u);
    ASSERT_EQ(logs.Diagnostics().size(), 1u);
    EXPECT_EQ(logs.Diagnostics().front(), "Scenes/Hall.json: objects[1]: duplicate key \"name\"; the last value is used");
    EXPECT_EQ(logs.Records().front().level, engine::LogLevel::Warning);
}

// The place a duplicate names runs through every object and array around it, and through
// an object whose own key was given twice.
TEST(JsonReaderTest, ADuplicateKeyDeepInsideIsPlacedByThePathToIt) {
    struct Case {
        const char* text;
        const char* warning;
        const char* document;
    };
    // In the second text "a" is repeated as well as the "q" inside it. The later "a" replaces the
    // earlier one whole, without merging, so "x" is gone from the result while the path a.z still
    // leads to the inner duplicate.
    const Case cases[] = {
        {R"({"a": {"b": [{"x": 1}, {"c": {"k": 1, "k": 2}}]}})", "t.json: a.b[1].c: duplicate key \"k\"; the last value is used",
         R"({"a":{"b":[{"x":1},{"c":{"k":2}}]}})"},
        {R"({"a": {"x": 1}, "a": {"y": [1], "z": {"q": 1, "q": 3}}})", "t.json: a.z: duplicate key \"q\"; the last value is used",
         R"({"a":{"y":[1],"z":{"q":3}}})"},
    };
    for (const Case& testCase : cases) {
        std::vector<std::string> lines;
        // The line arrives as a string_view, so it is copied into a std::string to stay valid
        // after the callback returns.
        const engine::JsonReport report = [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); };
        const auto document = engine::ParseJson(testCase.text, "t.json", report);
        ASSERT_TRUE(document.has_value()) << testCase.text;
        EXPECT_EQ(document->dump(), testCase.document) << testCase.text;
        ASSERT_FALSE(lines.empty()) << testCase.text;
        // Compares the last line alone, because a text with two duplicates may report more than
        // one.
        EXPECT_EQ(lines.back(), testCase.warning) << testCase.text;
    }
}

TEST(JsonReaderTest, CommentsAreAllowedAndKeyOrderIsKept) {
    testing_support::LogCapture logs;
    // The newline ends the first comment; without it the whole document would be commented out.
    // "b" stands before "a" so that a parser that sorts its keys would fail the comparison.
    const auto document = engine::ParseJson("// settings\n{\"b\": 1, /* between */ \"a\": [true, null, 2.5, -3, \"x\"]}", "s.json");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->dump(), R"({"b":1,"a":[true,null,2.5,-3,"x"]})");
}

TEST(JsonReaderTest, AReportOtherThanTheLogGetsTheSameMessages) {
    std::vector<std::string> lines;
    const engine::JsonReport report = [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); };
    EXPECT_FALSE(engine::ParseJson("[1e999]", "save.json", report).has_value());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("save.json: not valid JSON: "), std::string::npos) << lines[0];
}

}  // namespace

// The readers of content all go through the one parser: a scene 5,000 objects deep and
// project settings with arrays 10,000 deep are refused with a diagnostic, not a crash.
TEST(JsonReaderTest, ContentNestedBeyondTheBoundIsRefusedByEveryReader) {
    testing_support::TempFolder content{"escape-content"};
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.deep", "scenes": ["Deep", "Hall"]})");
    // Every repetition opens an object and an array, so 5,000 nested game objects make about
    // 10,000 JSON levels.
    content.Write("Scenes/Deep.json", R"({"objects": [)" + Nested(5000, R"({"name": "Room", "children": [)", "]}") + "]}");
    content.Write("Scenes/Hall.json", R"({"objects": [{"name": "Survivor"}]})");
    {
        // Booting is put off so that the expected messages are registered before a scene is read.
        // The block ends the harness before the settings file is rewritten and a separate
        // LogCapture takes over.
        testing_support::Harness harness({.content = content.Path(), .boot = false});
        harness.Logs().Expect("Deep.json: arrays and objects nest deeper than 256 levels");
        harness.Logs().Expect("could not be read");
        EXPECT_FALSE(harness.Boot("Deep"));
        EXPECT_TRUE(harness.Boot("Hall")) << "the game goes on with the scenes that can be read";
        EXPECT_NE(harness.Find("Survivor"), nullptr);
    }
    // Identifier and scene list are good here, which leaves the nesting under "sortingLayers" as
    // the reason for the refusal.
    content.Write("ProjectSettings.json", R"({"identifier": "com.test.deep", "scenes": ["Hall"], "sortingLayers": )" +
                                              Nested(10000, "[", "]") + "}");
    testing_support::LogCapture logs;
    logs.Expect("ProjectSettings.json: arrays and objects nest deeper than");
    testing_support::TempFolder data{"escape-data"};
    engine::HeadlessBackend backend(540, 960);
    EXPECT_EQ(engine::Engine::Create({.contentRoot = content.Path(), .persistentDataPath = data.Path()}, backend), nullptr);
}
