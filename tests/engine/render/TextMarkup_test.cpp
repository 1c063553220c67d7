/*
 * Tests that TextMarkup::Parse splits a marked-up string into runs of plain text with a style, and
 * that Utf8::Count counts characters. Joined together, the runs give the text without the tags
 * that were understood.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMarkup.h"
#include "engine/render/Utf8.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TextMarkupTest, MarkupBecomesStyledRuns) {
    struct Case {
        const char* markup;
        Lines texts;
        std::string plain;
    };
    // Nested tags with no text between them give one run, not an empty one. Unknown tags and a
    // closing tag that matches nothing open stay in the text, while an unclosed <b> still starts a
    // run.
    const Case cases[] = {
        {"plain", {"plain"}, "plain"},
        {"a<b>bold</b>c", {"a", "bold", "c"}, "aboldc"},
        {"<color=#FF0000>red</color> and <color=blue><i>blue</i></color>", {"red", " and ", "blue"}, "red and blue"},
        {"<size=30>big</size>", {"big"}, "big"},
        {"1 < 2 <unknown> <b>x</i>", {"1 < 2 <unknown> ", "x</i>"}, "1 < 2 <unknown> x</i>"},
    };
    for (const Case& c : cases) {
        std::vector<engine::TextRun> runs;
        engine::TextMarkup::Parse(c.markup, runs);
        Lines texts;
        std::string plain;
        for (const auto& run : runs) {
            texts.push_back(run.text);
            plain += run.text;
        }
        EXPECT_EQ(texts, c.texts) << c.markup;
        EXPECT_EQ(plain, c.plain) << c.markup;
    }
    std::vector<engine::TextRun> runs;
    engine::TextMarkup::Parse("<b>A</b><color=#00FF0080>G</color><size=30>S</size>", runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_NEAR(runs[1].color.g, 1, 1e-6f);
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(runs[2].size, 30);
    // Two Chinese characters and seven ASCII ones make 9, though the string takes 6 + 7 = 13
    // bytes.
    EXPECT_EQ(engine::Utf8::Count("你好, world"), 9);
}

}  // namespace
