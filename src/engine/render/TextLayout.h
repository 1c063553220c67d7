#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"

namespace engine {

// What a text is laid out in. Sizes are in layout units (canvas units for UI text); a
// run's size from markup is in the same units.
struct TextLayoutSettings {
    float fontSize = 14;
    // Lines wrap to this width; 0 or less: lines end only at line breaks.
    float wrapWidth = 0;
    // The box the lines are aligned in (y down from its top); a zero width or height
    // takes the text's own.
    Vector2 box{0, 0};
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;

    friend bool operator==(const TextLayoutSettings&, const TextLayoutSettings&) = default;
};

// One placed character. Positions are layout units from the box's top left, y down.
struct LaidOutGlyph {
    std::uint32_t codepoint = 0;
    float x = 0;        // left of its advance
    float advance = 0;
    float size = 0;     // font size
    int line = 0;
    int character = 0;  // index among the text's characters (line breaks count), for reveals
    int run = 0;        // the run it came from (its colour)
    FontLibrary::Face face = FontLibrary::Face::Latin;
    bool bold = false;
    bool italic = false;
};

struct LaidOutLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;     // without the spaces it ends with
    float top = 0;       // from the box's top
    float baseline = 0;  // from the box's top
    float height = 0;    // before line spacing
};

// Text broken into lines and placed, computed the same way for every backend: a
// headless run and the window break a paragraph at the same characters, and the SDL
// backend draws each glyph where this layout put it. Advances come from the font files
// (FontLibrary), unhinted and unkerned, so a layout does not depend on the screen's
// resolution. Lines break at spaces between Latin words, on either side of any CJK
// character, and inside a word that alone is wider than the line; spaces at a break
// hang off the line's end, and a wrapped line does not start with one. Closing marks
// (full stops, commas, closing brackets and quotes, small kana, the long-vowel mark)
// never start a line and opening brackets and quotes never end one.
// NOTE: at most kMaxCharacters characters are laid out; the rest of a longer text is
// dropped (IsTruncated), so a huge text cannot take huge memory.
class TextLayout {
public:
    static constexpr int kMaxCharacters = 16384;

    // Lays the runs out; reuses its buffers, so a relayout of similar text allocates
    // nothing.
    void Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
    // What a text draw item without a layout is laid out with: its box and sizes taken
    // back from pixels to layout units by its font scale.
    static TextLayoutSettings SettingsFor(const DrawItem& item);

    const std::vector<LaidOutGlyph>& GetGlyphs() const { return m_Glyphs; }
    const std::vector<LaidOutLine>& GetLines() const { return m_Lines; }
    // Width of the widest line and height of all lines with their spacing.
    Vector2 GetSize() const { return m_Size; }
    const Vector2& GetBox() const { return m_Box; }
    bool IsTruncated() const { return m_Truncated; }
    // A warning naming `owner` when the layout is truncated; `reported`, kept by the text
    // that owns the layout, makes it once per long text rather than once per rebuild.
    void ReportTruncation(std::string_view owner, bool& reported) const;
    int GetCharacterCount() const { return m_CharacterCount; }

    // The characters of each line as UTF-8, for tests and diagnostics.
    std::vector<std::string> GetLineTexts() const;

private:
    void AddGlyph(std::uint32_t codepoint, float size, int run, bool bold, bool italic);
    void BreakLine(int next);
    void EndLine(int end);
    void Place(const TextLayoutSettings& settings);

    std::vector<LaidOutGlyph> m_Glyphs;
    std::vector<LaidOutLine> m_Lines;
    Vector2 m_Size{0, 0};
    Vector2 m_Box{0, 0};
    // Line state while building.
    float m_WrapWidth = 0;
    int m_LineBegin = 0;     // its first glyph
    int m_BreakAt = -1;      // first glyph after the last break opportunity in the line
    int m_Character = 0;
    int m_CharacterCount = 0;
    float m_Pen = 0;
    float m_EmptyLineSize = 0;
    bool m_Truncated = false;
};

}  // namespace engine
