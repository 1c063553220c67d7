#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The metrics of one face of a TrueType (or OpenType) file, or of one face of a
// collection (.ttc): the em size, the line metrics, which glyph a character maps to and
// each glyph's advance, all in font units. Only the tables these need are read (head,
// hhea, maxp, hmtx and a Unicode cmap); outlines are left to whoever draws.
// It does no shaping and no kerning: text laid out with it advances glyph by glyph.
class TrueTypeFont {
public:
    // nullptr with `error` set when the file cannot be read or lacks a usable table.
    static std::unique_ptr<TrueTypeFont> Load(const std::filesystem::path& file, int faceIndex, std::string& error);

    int GetUnitsPerEm() const { return m_UnitsPerEm; }
    // Above the baseline (positive), below it (negative), and the extra gap between lines.
    int GetAscender() const { return m_Ascender; }
    int GetDescender() const { return m_Descender; }
    int GetLineGap() const { return m_LineGap; }
    int GetGlyphCount() const { return static_cast<int>(m_Advances.size()); }

    // 0 (the missing glyph) when the face has no glyph for the character.
    std::uint32_t GetGlyphIndex(std::uint32_t codepoint) const;
    bool HasGlyph(std::uint32_t codepoint) const { return GetGlyphIndex(codepoint) != 0; }
    // The advance width of a glyph; glyphs past the metrics table take the last advance.
    int GetAdvance(std::uint32_t glyph) const;

    // Characters first..last map to glyphs glyph, glyph + 1, ...
    struct CharacterRange {
        std::uint32_t first;
        std::uint32_t last;
        std::uint32_t glyph;
    };

private:
    TrueTypeFont() = default;

    std::vector<CharacterRange> m_Ranges;  // sorted, not overlapping
    std::vector<std::uint16_t> m_Advances;  // by glyph index
    int m_UnitsPerEm = 0;
    int m_Ascender = 0;
    int m_Descender = 0;
    int m_LineGap = 0;
};

}  // namespace engine
