/*
 * Turns styled runs into positioned glyphs and lines inside a box, with y growing downward from
 * the box's top. Build decodes the characters, AddGlyph puts each at the pen and wraps when the
 * line gets too wide, and EndLine measures the finished line. Place runs last, since alignment
 * needs the size of the whole text. The pen, the start of the line and the last break position are
 * members these steps share, and a glyph's x counts from its line's start until Place shifts it.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Lets a line that fits up to float rounding count as fitting.
constexpr float kFitSlack = 1e-3f;

// Tabs count too, because Build turns them into spaces first. A no-break space does not.
bool IsSpace(std::uint32_t c) { return c == ' '; }

// Marks that close or end a phrase never start a line, and marks that open one never end
// a line, so a break beside them moves the word they belong to along with them.
bool NeverStartsALine(std::uint32_t c) {
    static constexpr std::u32string_view kClosers =
        U".,!?;:)]}%'\"\u2019\u201D\u2026\u2025\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017"
        U"\u3019\u301F\u30FC\u30FB\u309D\u309E\u30FD\u30FE\u3041\u3043\u3045\u3047\u3049\u3063\u3083"
        U"\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
        U"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E";
    return kClosers.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool NeverEndsALine(std::uint32_t c) {
    static constexpr std::u32string_view kOpeners =
        U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B";
    return kOpeners.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// A line may break after a space and on either side of a CJK character, unless the marks forbid
// it: never before a full stop or after an opening bracket, even next to a space.
bool MayBreakBetween(std::uint32_t previous, std::uint32_t next) {
    if (NeverStartsALine(next) || NeverEndsALine(previous)) return false;
    return IsSpace(previous) || FontLibrary::IsCjk(previous) || FontLibrary::IsCjk(next);
}

}  // namespace

TextLayoutSettings TextLayout::SettingsFor(const DrawItem& item) {
    float minX = item.corners[0].x, maxX = minX, minY = item.corners[0].y, maxY = minY;
    for (const Vector2& corner : item.corners) {
        minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
    }
    // Divides the scale out of all lengths: corners 400 apart with font size 48 and scale 2 give a
    // wrap width of 200 and a size of 24. The line spacing is a factor and stays as it is.
    const float scale = item.fontScale > 0 ? item.fontScale : 1;
    TextLayoutSettings settings;
    settings.fontSize = item.fontSize / scale;
    settings.wrapWidth = (maxX - minX) / scale;
    settings.box = {(maxX - minX) / scale, (maxY - minY) / scale};
    settings.alignment = item.alignment;
    settings.lineSpacing = item.lineSpacing;
    return settings;
}

void TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    m_Glyphs.clear();
    m_Lines.clear();
    m_Truncated = false;
    m_WrapWidth = settings.wrapWidth;
    m_LineBegin = 0;
    m_BreakAt = -1;
    m_Character = 0;
    m_Pen = 0;
    m_EmptyLineSize = settings.fontSize;
    for (std::size_t r = 0; r < runs.size() && !m_Truncated; ++r) {
        const TextRun& run = runs[r];
        const float size = run.size > 0 ? run.size : settings.fontSize;
        for (std::size_t i = 0; i < run.text.size();) {
            // Tested before decoding, so a text of exactly kMaxCharacters is not marked as
            // truncated. Line breaks and carriage returns count as characters, though they make no
            // glyph.
            if (m_Character >= kMaxCharacters) {
                m_Truncated = true;
                break;
            }
            std::uint32_t c = Utf8::Next(run.text, i);
            if (c == '\n') {
                // If the line being ended or the one after it has no glyphs, it takes its height
                // from this size.
                m_EmptyLineSize = size;
                EndLine(static_cast<int>(m_Glyphs.size()));
                m_Pen = 0;
            } else if (c != '\r') {
                if (c == '\t') c = ' ';
                AddGlyph(c, size, static_cast<int>(r), run.bold, run.italic);
            }
            ++m_Character;
        }
    }
    // Closes the last line even when it is empty, so an empty text still has one line with a
    // height.
    EndLine(static_cast<int>(m_Glyphs.size()));
    m_CharacterCount = m_Character;
    Place(settings);
}

void TextLayout::AddGlyph(std::uint32_t codepoint, float size, int run, bool bold, bool italic) {
    FontLibrary& fonts = FontLibrary::Get();
    LaidOutGlyph glyph;
    glyph.codepoint = codepoint;
    glyph.face = fonts.FaceFor(codepoint);
    glyph.advance = fonts.Advance(glyph.face, bold, italic, codepoint) * size;
    glyph.size = size;
    glyph.run = run;
    glyph.bold = bold;
    glyph.italic = italic;
    glyph.character = m_Character;
    glyph.x = m_Pen;
    const int index = static_cast<int>(m_Glyphs.size());
    const bool space = IsSpace(codepoint);
    // A space is never a break position, so spaces stay at the end of the upper line and the next
    // line starts with the word.
    if (index > m_LineBegin && !space) {
        if (MayBreakBetween(m_Glyphs.back().codepoint, codepoint)) m_BreakAt = index;
    }
    m_Glyphs.push_back(glyph);
    m_Pen += glyph.advance;
    // A space may run past the width without wrapping; only a visible glyph can push the line
    // over.
    if (m_WrapWidth <= 0 || space) return;
    // The index test leaves at least one glyph on each wrapped line, however narrow the width.
    const auto overflows = [&] { return m_Pen > m_WrapWidth + kFitSlack && index > m_LineBegin; };
    if (!overflows()) return;
    // With glyphs 1 wide and a width of 10, the last b of "aaaa bbbbbb" takes the pen to 11. The
    // line breaks at index 5, the six b's move down, and the pen becomes 6.
    BreakLine(m_BreakAt > m_LineBegin ? m_BreakAt : index);
    // What moved down is one unbreakable word; if it is still too wide, it breaks here.
    if (overflows()) BreakLine(index);
}

// Ends the line before glyph next and slides the glyphs from there on left, so that the new line
// starts at x 0.
void TextLayout::BreakLine(int next) {
    const float shift = m_Glyphs[static_cast<std::size_t>(next)].x;
    EndLine(next);
    for (std::size_t i = static_cast<std::size_t>(next); i < m_Glyphs.size(); ++i) m_Glyphs[i].x -= shift;
    m_Pen -= shift;
}

void TextLayout::EndLine(int end) {
    LaidOutLine line;
    line.firstGlyph = m_LineBegin;
    line.glyphCount = end - m_LineBegin;
    const int lineIndex = static_cast<int>(m_Lines.size());
    FontLibrary& fonts = FontLibrary::Get();
    float ascent = 0, below = 0;
    for (int i = m_LineBegin; i < end; ++i) {
        LaidOutGlyph& glyph = m_Glyphs[static_cast<std::size_t>(i)];
        glyph.line = lineIndex;
        // Trailing spaces are left out of the width, so they do not push centred or right-aligned
        // text aside.
        if (!IsSpace(glyph.codepoint)) line.width = glyph.x + glyph.advance;
        const FontLibrary::Metrics metrics = fonts.GetMetrics(glyph.face, glyph.bold, glyph.italic);
        ascent = std::max(ascent, metrics.ascent * glyph.size);
        below = std::max(below, (metrics.descent + metrics.lineGap) * glyph.size);
    }
    if (line.glyphCount == 0) {
        const FontLibrary::Metrics metrics = fonts.GetMetrics(FontLibrary::Face::Latin, false, false);
        ascent = metrics.ascent * m_EmptyLineSize;
        below = (metrics.descent + metrics.lineGap) * m_EmptyLineSize;
    }
    line.baseline = ascent;  // from the line's top until Place
    line.height = ascent + below;
    m_Lines.push_back(line);
    m_LineBegin = end;
    // The old position lies at or before the new line's start, so it must not be used again.
    m_BreakAt = -1;
}

void TextLayout::Place(const TextLayoutSettings& settings) {
    float width = 0, height = 0;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        width = std::max(width, m_Lines[i].width);
        // The spacing factor applies between lines and not below the last: three lines of height
        // 10 at 1.5 make 15 + 15 + 10 = 40.
        height += i + 1 < m_Lines.size() ? m_Lines[i].height * settings.lineSpacing : m_Lines[i].height;
    }
    m_Size = {width, height};
    // A box side of zero or less takes the text's own size, which leaves no spare room to align in
    // on that axis.
    m_Box = {settings.box.x > 0 ? settings.box.x : width, settings.box.y > 0 ? settings.box.y : height};
    const int anchor = static_cast<int>(settings.alignment);
    // The number is read as row * 3 + column: 5 gives column 2 and row 1, so factors 1 and 0.5,
    // which is right and middle. Reordering the enumerators would move text.
    const float column = static_cast<float>(anchor % 3) * 0.5f, row = static_cast<float>(anchor / 3) * 0.5f;
    // Text taller than its box gives a negative top: height 30 in a box of 20, centred, starts at
    // -5 and sticks out equally above and below.
    float top = (m_Box.y - height) * row;
    for (LaidOutLine& line : m_Lines) {
        line.top = top;
        line.baseline += top;
        top += line.height * settings.lineSpacing;
        const float offset = (m_Box.x - line.width) * column;
        for (int i = 0; i < line.glyphCount; ++i) m_Glyphs[static_cast<std::size_t>(line.firstGlyph + i)].x += offset;
    }
}

// The caller keeps the flag, so a long text warns once rather than at each layout. A text that
// fits clears it, and a later overflow warns again.
void TextLayout::ReportTruncation(std::string_view owner, bool& reported) const {
    if (!m_Truncated) reported = false;
    if (!m_Truncated || reported) return;
    reported = true;
    Log::Warning(Str(owner, ": the text is longer than ", kMaxCharacters, " characters; only those are laid out and shown"));
}

// Rebuilds each line from its glyphs, so tabs come back as spaces, trailing spaces remain, and
// line breaks are absent.
std::vector<std::string> TextLayout::GetLineTexts() const {
    std::vector<std::string> texts;
    for (const LaidOutLine& line : m_Lines) {
        std::string& text = texts.emplace_back();
        for (int i = 0; i < line.glyphCount; ++i) Utf8::Append(m_Glyphs[static_cast<std::size_t>(line.firstGlyph + i)].codepoint, text);
    }
    return texts;
}

}  // namespace engine
