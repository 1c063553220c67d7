/*
 * Tests how styled runs of text become lines and positioned glyphs. Markup goes through
 * TextMarkup::Parse into runs, and TextLayout::Build turns the runs and the settings into lines,
 * glyphs and a character count. Expected widths and heights are worked out from FontLibrary with
 * the same fonts, so no pixel numbers are written down that would depend on a font file. The tests
 * cover line breaking, alignment in a box, the link from glyphs back to runs and characters, and
 * the bound on length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/Utf8.h"

namespace {

using engine::TextLayout;
using engine::TextLayoutSettings;
using Lines = std::vector<std::string>;

constexpr float kSize = 20;

// The width of a plain text at kSize, as the font files give it.
float Width(std::string_view text) {
    auto& fonts = engine::FontLibrary::Get();
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Next moves i past the character it returns, so the loop has no step of its own.
        const std::uint32_t c = engine::Utf8::Next(text, i);
        // The face is chosen for each character, so a mixed text such as 'Hello世界' adds up
        // advances from more than one face. Advances are per unit of font size, hence the factor.
        width += fonts.Advance(fonts.FaceFor(c), false, false, c) * kSize;
    }
    return width;
}

TextLayout LayOut(const std::string& markup, TextLayoutSettings settings) {
    std::vector<engine::TextRun> runs;
    engine::TextMarkup::Parse(markup, runs);
    TextLayout layout;
    layout.Build(runs, settings);
    return layout;
}

TEST(TextLayoutTest, LinesBreakAtSpacesAroundCjkAndInsideWordsTooLongForALine) {
    struct Case {
        const char* text;
        const char* fits;  // the widest text a line may hold
        Lines lines;
    };
    // Spaces at a break stay with the line they end and do not count against its width. Chinese,
    // Japanese and Korean text may break between characters, but some characters are held back.
    // With room for '钟表', the comma may not start a line, so 表 moves down with it and 钟 stands
    // alone. An opening 「 may not end a line and moves to the next. In 'とちょっと' neither っ nor ょ may
    // start a line, so the break falls back to before ち.
    const Case cases[] = {
        {"The quick brown fox", "The quick brown", {"The quick brown ", "fox"}},
        {"The quick brown fox", "The quick brow", {"The quick ", "brown fox"}},
        {"ab   cd", "ab", {"ab   ", "cd"}},
        {"abcdefgh", "abcde", {"abcde", "fgh"}},
        {"a abcdefgh", "abcde", {"a ", "abcde", "fgh"}},
        {"钟表匠之家", "钟表", {"钟表", "匠之", "家"}},
        {"Hello世界", "Hello", {"Hello", "世界"}},
        {"世界Hello", "世界Hel", {"世界", "Hello"}},
        {"시계공의 집", "시계공", {"시계공", "의 집"}},
        {"　　钟表匠", "　　钟表匠", {"　　钟表匠"}},
        {"  indented", "  indented", {"  indented"}},
        {"a\n\nb", "a", {"a", "", "b"}},
        {"においだよ。", "においだよ", {"においだ", "よ。"}},
        {"钟表，匠之家", "钟表", {"钟", "表，", "匠之", "家"}},
        {"匠「钟表」", "匠「", {"匠", "「钟", "表」"}},
        {"とちょっと", "とちょ", {"と", "ちょっ", "と"}},
        {"시계공의 집.", "시계공의 집", {"시계공의 ", "집."}},
        {"one two\nthree", "one two", {"one two", "three"}},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings;
        settings.fontSize = kSize;
        // The limit is exactly the width of the text that should fit, so a line that fills it to
        // the last unit must still be accepted.
        settings.wrapWidth = Width(c.fits);
        EXPECT_EQ(LayOut(c.text, settings).GetLineTexts(), c.lines) << c.text << " in " << c.fits;
    }
    // With wrapWidth left at its default, only line breaks in the text end a line.
    TextLayoutSettings unwrapped;
    unwrapped.fontSize = kSize;
    EXPECT_EQ(LayOut("The quick brown fox", unwrapped).GetLineTexts(), (Lines{"The quick brown fox"}));
}

TEST(TextLayoutTest, LinesAreAlignedInTheBoxAndSpaced) {
    TextLayoutSettings settings;
    settings.fontSize = kSize;
    settings.box = {200, 100};
    settings.alignment = engine::TextAnchor::MiddleCenter;
    const TextLayout centred = LayOut("ab \ncdef", settings);
    ASSERT_EQ(centred.GetLines().size(), 2u);
    const auto& first = centred.GetLines()[0];
    const auto& second = centred.GetLines()[1];
    EXPECT_FLOAT_EQ(first.width, Width("ab")) << "the trailing space is not part of the line";
    EXPECT_FLOAT_EQ(centred.GetGlyphs()[0].x, (200 - Width("ab")) / 2);
    EXPECT_FLOAT_EQ(centred.GetGlyphs()[static_cast<std::size_t>(second.firstGlyph)].x, (200 - Width("cdef")) / 2);
    // The block of lines is centred as a whole: at 46 high it would start at (100 - 46) / 2 = 27,
    // and the second line follows directly below the first.
    EXPECT_FLOAT_EQ(first.top, (100 - centred.GetSize().y) / 2);
    EXPECT_FLOAT_EQ(second.top, first.top + first.height);
    const auto metrics = engine::FontLibrary::Get().GetMetrics(engine::FontLibrary::Face::Latin, false, false);
    EXPECT_FLOAT_EQ(first.height, (metrics.ascent + metrics.descent + metrics.lineGap) * kSize);
    EXPECT_FLOAT_EQ(first.baseline, first.top + metrics.ascent * kSize);

    settings.alignment = engine::TextAnchor::LowerRight;
    settings.lineSpacing = 1.5f;
    const TextLayout lower = LayOut("ab\ncdef", settings);
    const auto& last = lower.GetLines()[1];
    EXPECT_FLOAT_EQ(last.top + last.height, 100);
    EXPECT_FLOAT_EQ(last.top - lower.GetLines()[0].top, 1.5f * last.height);
    EXPECT_FLOAT_EQ(lower.GetGlyphs().back().x + lower.GetGlyphs().back().advance, 200);
}

TEST(TextLayoutTest, GlyphsKeepTheirRunsSizesAndCharacterIndices) {
    TextLayoutSettings settings;
    settings.fontSize = kSize;
    const TextLayout layout = LayOut("a<size=40>B</size>\n<b>c</b>中", settings);
    const auto& glyphs = layout.GetGlyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].size, 40);
    // The characters are a 0, B 1, the line break 2, c 3 and 中 4. The break has no glyph, so there
    // are four glyphs but five characters, and a glyph's index in the list is not its character
    // index.
    EXPECT_EQ(glyphs[2].character, 3) << "the line break counts as a character";
    EXPECT_TRUE(glyphs[2].bold);
    EXPECT_EQ(glyphs[3].face, engine::FontLibrary::Face::Cjk);
    EXPECT_EQ(glyphs[0].face, engine::FontLibrary::Face::Latin);
    EXPECT_NE(glyphs[2].run, glyphs[0].run);
    const auto metrics = engine::FontLibrary::Get().GetMetrics(engine::FontLibrary::Face::Latin, false, false);
    EXPECT_FLOAT_EQ(layout.GetLines()[0].baseline, metrics.ascent * 40) << "the tallest glyph sets the line";
    EXPECT_EQ(layout.GetCharacterCount(), 5);
}

TEST(TextLayoutTest, AHugeTextIsCutAtTheBound) {
    std::vector<engine::TextRun> runs{{std::string(200000, 'x')}, {"中文"}};
    TextLayoutSettings settings;
    settings.fontSize = kSize;
    settings.wrapWidth = 500;
    TextLayout layout;
    layout.Build(runs, settings);
    EXPECT_TRUE(layout.IsTruncated());
    EXPECT_EQ(layout.GetCharacterCount(), TextLayout::kMaxCharacters);
    // Neither run holds a line break, so each character that is kept has a glyph and both counts
    // stop at the same bound.
    EXPECT_EQ(static_cast<int>(layout.GetGlyphs().size()), TextLayout::kMaxCharacters);
    // The same buffers take a short text afterwards.
    runs = {{"short"}};
    // Build must clear the glyphs, lines and truncated flag of the call before, or the short text
    // would still be reported as cut.
    layout.Build(runs, settings);
    EXPECT_FALSE(layout.IsTruncated());
    EXPECT_EQ(layout.GetLineTexts(), (Lines{"short"}));
}

}  // namespace
