/*
 * Reads the parts of a font file needed to map characters to glyphs and to measure them. Load maps
 * the file, finds the face and its tables, checks them and has ReadCharacterMap turn one cmap
 * subtable into sorted character ranges. GetGlyphIndex then searches those ranges, and GetAdvance
 * takes the glyph it gives to an advance in font units. Both work on views into the mapped bytes,
 * so the mapping must live as long as the font, and they rely on the checks made while loading.
 */
#include "engine/render/TrueTypeFont.h"

#include <algorithm>
#include <optional>

#include "engine/core/MappedFile.h"

namespace engine {
namespace {

// Big-endian reads that answer nothing past the end instead of reading beyond it.
class FontBytes {
public:
    explicit FontBytes(std::string_view data) : m_Data(data) {}

    // Subtracts rather than adding `at` and `count`, since a sum of large offsets from the file
    // could wrap around and pass.
    bool Has(std::size_t at, std::size_t count) const { return at <= m_Data.size() && count <= m_Data.size() - at; }
    std::optional<std::uint32_t> U16(std::size_t at) const {
        if (!Has(at, 2)) return std::nullopt;
        return Word16(at);
    }
    std::optional<std::int32_t> S16(std::size_t at) const {
        const auto value = U16(at);
        if (!value) return std::nullopt;
        // The narrowing to 16 bits brings the sign back: 0xFF38 becomes -200, as a descender
        // needs.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
    }
    std::optional<std::uint32_t> U32(std::size_t at) const {
        if (!Has(at, 4)) return std::nullopt;
        return Word32(at);
    }
    // Reads where Has was checked beforehand (the lookups, within bounds checked at load).
    std::uint32_t Word16(std::size_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    std::uint32_t Word32(std::size_t at) const { return Byte(at) << 24 | Byte(at + 1) << 16 | Byte(at + 2) << 8 | Byte(at + 3); }
    // The bytes from `at` on, `count` of them (all to the end by default); Has must hold.
    std::string_view From(std::size_t at, std::size_t count = std::string_view::npos) const { return m_Data.substr(at, count); }

private:
    // Without the cast a byte of 0x80 or more could be sign-extended and spoil the higher bits
    // when the bytes are joined.
    std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(m_Data[at]); }

    std::string_view m_Data;
};

// Packs a four-letter name the way U32 reads it from the file, so tags compare as numbers: "head"
// is 0x68656164.
constexpr std::uint32_t TableTag(const char (&name)[5]) {
    return (std::uint32_t(static_cast<unsigned char>(name[0])) << 24) | (std::uint32_t(static_cast<unsigned char>(name[1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(name[2])) << 8) | std::uint32_t(static_cast<unsigned char>(name[3]));
}

// Format 4: a header of 14 bytes, then four arrays of one 16-bit value per segment (end
// codes, a padding word, start codes, deltas, range offsets), then the glyph lists.
struct SegmentArrays {
    std::size_t ends, starts, deltas, rangeOffsets;
    // Offsets from the subtable's start; for 3 segments they are 14, 22, 28 and 34. Each is
    // computed from the one before, so the members must stay declared in this order.
    explicit SegmentArrays(std::size_t segments)
        : ends(14), starts(ends + 2 * segments + 2), deltas(starts + 2 * segments), rangeOffsets(deltas + 2 * segments) {}
};

}  // namespace

// Format 12: groups of (first, last, first glyph), 32 bits each, after a header of 16 bytes.
bool TrueTypeFont::ReadGroups(std::string_view cmap, std::size_t at) {
    const FontBytes map(cmap);
    const auto groups = map.U32(at + 12);
    // One check covers all the groups, so the loop can use the unchecked reads.
    if (!groups || !map.Has(at + 16, std::size_t{*groups} * 12)) return false;
    for (std::uint32_t i = 0; i < *groups; ++i) {
        const std::size_t g = at + 16 + std::size_t{i} * 12;
        const std::uint32_t first = map.Word32(g), last = map.Word32(g + 4);
        // A reversed group, or one that ends past the last Unicode code point, is left out without
        // failing the font.
        if (last < first || last > 0x10FFFF) continue;
        m_Ranges.push_back({first, last, map.Word32(g + 8), 0, 0});
    }
    m_GlyphMask = 0xFFFFFFFFu;
    return true;
}

// Fills the same ranges as ReadGroups, but a segment may take its glyphs from a list instead of
// counting up from a first glyph.
bool TrueTypeFont::ReadSegments(std::string_view cmap, std::size_t at) {
    const FontBytes map(cmap);
    const auto segCountX2 = map.U16(at + 6);
    if (!segCountX2 || *segCountX2 / 2 == 0) return false;
    const std::size_t segments = *segCountX2 / 2;
    const SegmentArrays arrays(segments);
    // The range offsets are the last of the four arrays, so this covers the other three too. The
    // glyph lists behind them are not covered; GetGlyphIndex checks each read from them.
    if (!map.Has(at + arrays.rangeOffsets, 2 * segments)) return false;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t first = map.Word16(at + arrays.starts + 2 * s), last = map.Word16(at + arrays.ends + 2 * s);
        const std::uint32_t delta = map.Word16(at + arrays.deltas + 2 * s);
        const std::uint32_t rangeOffset = map.Word16(at + arrays.rangeOffsets + 2 * s);
        if (last < first) continue;
        // A range offset counts from its own place in the range offset array.
        const std::uint32_t list = rangeOffset == 0 ? 0 : static_cast<std::uint32_t>(at + arrays.rangeOffsets + 2 * s + rangeOffset);
        // `first + delta` may exceed 16 bits and is cut by the mask at lookup: first 65 with delta
        // 65507 gives 65572, which becomes glyph 36. A list position of 0 marks a range without a
        // list.
        m_Ranges.push_back({first, last, first + delta, list, delta});
    }
    // Glyph arithmetic in this format is modulo 65536, while format 12 keeps all 32 bits.
    m_GlyphMask = 0xFFFFu;
    return true;
}

// The best Unicode subtable: full repertoire (format 12) before the basic plane (format 4).
bool TrueTypeFont::ReadCharacterMap(std::string_view cmap) {
    const FontBytes map(cmap);
    const auto count = map.U16(2);
    if (!count) return false;
    std::optional<std::size_t> full, basic;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t record = 4 + std::size_t{i} * 8;
        const auto platform = map.U16(record), encoding = map.U16(record + 2);
        const auto offset = map.U32(record + 4);
        if (!platform || !encoding || !offset) return false;
        const bool unicode = *platform == 0 || (*platform == 3 && (*encoding == 1 || *encoding == 10));
        const auto format = map.U16(*offset);
        if (!unicode || !format) continue;
        if (*format == 12 && !full) full = *offset;
        if (*format == 4 && !basic) basic = *offset;
    }
    // When a format 12 subtable exists it alone decides: if it cannot be read, format 4 is not
    // tried.
    if (full ? !ReadGroups(cmap, *full) : !basic || !ReadSegments(cmap, *basic)) return false;
    // GetGlyphIndex does a binary search on `first`, and subtables are not relied on to be in
    // order.
    std::sort(m_Ranges.begin(), m_Ranges.end(), [](const CharacterRange& a, const CharacterRange& b) { return a.first < b.first; });
    m_CharacterMap = cmap;
    return true;
}

TrueTypeFont::~TrueTypeFont() = default;

// On failure returns nullptr with the reason in `error`; on success `error` is left alone.
// `faceIndex` matters only for a collection ("ttcf") and is ignored for a single font.
std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const std::filesystem::path& file, int faceIndex, std::string& error) {
    auto mapped = MappedFile::Open(file);
    if (!mapped) {
        error = "cannot be opened";
        return nullptr;
    }
    const FontBytes bytes(mapped->Bytes());
    if (!bytes.Has(0, 12)) {
        error = "is not a font file (too short)";
        return nullptr;
    }
    std::size_t face = 0;
    if (bytes.From(0, 4) == "ttcf") {
        const auto faces = bytes.U32(8);
        // Face offsets are 4 bytes each from byte 12, so face 2 is read at byte 20.
        const auto offset = faces && faceIndex >= 0 && static_cast<std::uint32_t>(faceIndex) < *faces
                                ? bytes.U32(12 + 4 * static_cast<std::size_t>(faceIndex))
                                : std::nullopt;
        if (!offset) {
            error = "has no face " + std::to_string(faceIndex);
            return nullptr;
        }
        face = *offset;
        if (!bytes.Has(face, 12)) {
            error = "has a face outside the file";
            return nullptr;
        }
    }
    const auto version = bytes.U32(face);
    if (version != 0x00010000u && version != TableTag("true") && version != TableTag("OTTO")) {
        error = "is not a TrueType or OpenType font";
        return nullptr;
    }
    // Cannot be empty: 12 bytes from `face` were checked above for both a single font and a
    // collection.
    const std::uint32_t tableCount = *bytes.U16(face + 4);
    const std::size_t directory = face + 12;
    if (!bytes.Has(directory, std::size_t{tableCount} * 16)) {
        error = "has no table directory";
        return nullptr;
    }
    // A table counts only when it lies within the file.
    auto find = [&](std::uint32_t tag) -> std::optional<FontBytes> {
        for (std::uint32_t i = 0; i < tableCount; ++i) {
            const std::size_t record = directory + std::size_t{i} * 16;
            if (*bytes.U32(record) != tag) continue;
            // Table offsets count from the start of the file, not of the face, also within a
            // collection.
            const std::uint32_t offset = *bytes.U32(record + 8), length = *bytes.U32(record + 12);
            if (!bytes.Has(offset, length)) return std::nullopt;
            return FontBytes(bytes.From(offset, length));
        }
        return std::nullopt;
    };
    const auto head = find(TableTag("head")), hhea = find(TableTag("hhea")), maxp = find(TableTag("maxp")), hmtx = find(TableTag("hmtx")),
               cmap = find(TableTag("cmap"));
    if (!head || !hhea || !maxp || !hmtx || !cmap) {
        error = "lacks one of the tables head, hhea, maxp, hmtx and cmap";
        return nullptr;
    }
    const auto unitsPerEm = head->U16(18);
    const auto ascender = hhea->S16(4), descender = hhea->S16(6), lineGap = hhea->S16(8);
    const auto metricCount = hhea->U16(34);
    const auto glyphCount = maxp->U16(4);
    // GetAdvance depends on this: it subtracts 1 from the metric count and reads the 4-byte
    // records unchecked.
    if (!unitsPerEm || *unitsPerEm == 0 || !ascender || !descender || !lineGap || !metricCount || *metricCount == 0 ||
        !glyphCount || !hmtx->Has(0, std::size_t{*metricCount} * 4)) {
        error = "has broken head, hhea, maxp or hmtx tables";
        return nullptr;
    }
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont());
    if (!font->ReadCharacterMap(cmap->From(0))) {
        error = "has no usable Unicode character map";
        return nullptr;
    }
    font->m_UnitsPerEm = static_cast<int>(*unitsPerEm);
    font->m_Ascender = *ascender;
    font->m_Descender = *descender;
    font->m_LineGap = *lineGap;
    font->m_MetricCount = *metricCount;
    // GetGlyphIndex turns glyphs from this count on into 0; taking the larger number keeps those
    // that have a metric of their own.
    font->m_GlyphCount = std::max(*glyphCount, *metricCount);
    font->m_Metrics = hmtx->From(0, std::size_t{*metricCount} * 4);
    font->m_File = std::move(mapped);
    return font;
}

// Returns 0 for a character the font does not map. The search finds the first range starting after
// the codepoint, so the one before it is the only candidate, and its end still has to be checked.
std::uint32_t TrueTypeFont::GetGlyphIndex(std::uint32_t codepoint) const {
    auto it = std::upper_bound(m_Ranges.begin(), m_Ranges.end(), codepoint,
                               [](std::uint32_t c, const CharacterRange& range) { return c < range.first; });
    if (it == m_Ranges.begin()) return 0;
    --it;
    if (codepoint > it->last) return 0;
    const std::uint32_t step = codepoint - it->first;
    std::uint32_t glyph = 0;
    if (it->glyphList == 0) {
        glyph = (it->glyph + step) & m_GlyphMask;
    } else if (const auto listed = FontBytes(m_CharacterMap).U16(it->glyphList + 2 * std::size_t{step}); listed && *listed != 0) {
        glyph = (*listed + it->delta) & m_GlyphMask;
    }
    return glyph < m_GlyphCount ? glyph : 0;
}

// Glyphs beyond the last metric share its advance: with 3 metrics, glyph 10 reads record 2, at
// byte 8.
int TrueTypeFont::GetAdvance(std::uint32_t glyph) const {
    return static_cast<int>(FontBytes(m_Metrics).Word16(4 * std::size_t{std::min(glyph, m_MetricCount - 1)}));
}

}  // namespace engine
