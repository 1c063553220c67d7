#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MappedFile;

// The metrics of one face of a TrueType (or OpenType) file, or of one face of a
// collection (.ttc): the em size, the line metrics, which glyph a character maps to and
// each glyph's advance, all in font units. Only the tables these need are looked at
// (head, hhea, maxp, hmtx and a Unicode cmap); outlines are left to whoever draws.
// It does no shaping and no kerning: text laid out with it advances glyph by glyph.
//
// The file is mapped, not read: loading reads the character map's few hundred ranges and
// keeps where the advances are, and each advance is read when it is asked for. A face of
// tens of thousands of glyphs therefore costs only the pages of the glyphs a text uses.
class TrueTypeFont {
public:
    // nullptr with `error` set when the file cannot be read or lacks a usable table.
    static std::unique_ptr<TrueTypeFont> Load(const std::filesystem::path& file, int faceIndex, std::string& error);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    int GetUnitsPerEm() const { return m_UnitsPerEm; }
    // Above the baseline (positive), below it (negative), and the extra gap between lines.
    int GetAscender() const { return m_Ascender; }
    int GetDescender() const { return m_Descender; }
    int GetLineGap() const { return m_LineGap; }
    int GetGlyphCount() const { return static_cast<int>(m_GlyphCount); }

    // 0 (the missing glyph) when the face has no glyph for the character.
    std::uint32_t GetGlyphIndex(std::uint32_t codepoint) const;
    bool HasGlyph(std::uint32_t codepoint) const { return GetGlyphIndex(codepoint) != 0; }
    // The advance width of a glyph; glyphs past the metrics table take the last advance.
    int GetAdvance(std::uint32_t glyph) const;

private:
    // Characters first..last map to glyph, glyph + 1, ... (within 16 bits for a basic
    // plane map), or, for a basic plane segment that lists its glyphs, to the list's
    // entries plus `delta`. The list stays in the file.
    struct CharacterRange {
        std::uint32_t first;
        std::uint32_t last;
        std::uint32_t glyph;
        std::uint32_t glyphList;  // the entry of `first` in m_CharacterMap; 0 when not listed
        std::uint32_t delta;
    };

    TrueTypeFont() = default;
    // Fill m_Ranges from the cmap table; false when it has no usable Unicode subtable.
    bool ReadCharacterMap(std::string_view cmap);
    bool ReadGroups(std::string_view cmap, std::size_t at);    // format 12
    bool ReadSegments(std::string_view cmap, std::size_t at);  // format 4

    std::unique_ptr<MappedFile> m_File;
    std::vector<CharacterRange> m_Ranges;  // sorted by first
    std::string_view m_CharacterMap;       // the cmap table
    std::string_view m_Metrics;            // hmtx's (advance, side bearing) pairs
    std::uint32_t m_GlyphMask = 0;         // glyph numbers of the chosen map wrap at this
    std::uint32_t m_MetricCount = 0;       // pairs in m_Metrics
    std::uint32_t m_GlyphCount = 0;
    int m_UnitsPerEm = 0;
    int m_Ascender = 0;
    int m_Descender = 0;
    int m_LineGap = 0;
};

}  // namespace engine
