#include "engine/render/TrueTypeFont.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Big-endian reads that answer nothing past the end instead of reading beyond it.
class Bytes {
public:
    explicit Bytes(std::string data) : m_Data(std::move(data)) {}

    std::size_t Size() const { return m_Data.size(); }
    bool Has(std::size_t at, std::size_t count) const { return at <= m_Data.size() && count <= m_Data.size() - at; }
    std::optional<std::uint32_t> U16(std::size_t at) const { return Read(at, 2); }
    std::optional<std::int32_t> S16(std::size_t at) const {
        const auto value = Read(at, 2);
        if (!value) return std::nullopt;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
    }
    std::optional<std::uint32_t> U32(std::size_t at) const { return Read(at, 4); }

private:
    std::optional<std::uint32_t> Read(std::size_t at, std::size_t count) const {
        if (!Has(at, count)) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(m_Data[at + i]);
        return value;
    }

    std::string m_Data;
};

std::optional<std::string> ReadRange(std::ifstream& in, std::uint64_t offset, std::uint64_t length) {
    // No table of the few this reader needs comes near this; a larger one is a broken file.
    constexpr std::uint64_t kMaxTable = 64ull << 20;
    if (length > kMaxTable) return std::nullopt;
    std::string data(static_cast<std::size_t>(length), '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(data.data(), static_cast<std::streamsize>(length));
    if (in.gcount() != static_cast<std::streamsize>(length)) return std::nullopt;
    return data;
}

struct TableRecord {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// Adds characters first..last mapped to consecutive glyphs, merging with the last range.
void AddRange(std::vector<TrueTypeFont::CharacterRange>& ranges, std::uint32_t first, std::uint32_t last, std::uint32_t glyph) {
    if (!ranges.empty()) {
        auto& previous = ranges.back();
        if (previous.last + 1 == first && previous.glyph + (previous.last - previous.first) + 1 == glyph) {
            previous.last = last;
            return;
        }
    }
    ranges.push_back({first, last, glyph});
}

bool ReadFormat12(const Bytes& cmap, std::size_t at, std::vector<TrueTypeFont::CharacterRange>& ranges) {
    const auto groups = cmap.U32(at + 12);
    if (!groups || !cmap.Has(at + 16, std::size_t{*groups} * 12)) return false;
    for (std::uint32_t i = 0; i < *groups; ++i) {
        const std::size_t g = at + 16 + std::size_t{i} * 12;
        const std::uint32_t first = *cmap.U32(g), last = *cmap.U32(g + 4), glyph = *cmap.U32(g + 8);
        if (last < first || last > 0x10FFFF) continue;
        AddRange(ranges, first, last, glyph);
    }
    return true;
}

bool ReadFormat4(const Bytes& cmap, std::size_t at, std::vector<TrueTypeFont::CharacterRange>& ranges) {
    const auto segCountX2 = cmap.U16(at + 6);
    if (!segCountX2 || *segCountX2 == 0) return false;
    const std::size_t segments = *segCountX2 / 2;
    const std::size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    if (!cmap.Has(rangeOffsets, 2 * segments)) return false;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t first = *cmap.U16(starts + 2 * s), last = *cmap.U16(ends + 2 * s);
        const std::uint32_t delta = *cmap.U16(deltas + 2 * s);
        const std::uint32_t rangeOffset = *cmap.U16(rangeOffsets + 2 * s);
        if (last < first) continue;
        for (std::uint32_t c = first; c <= last; ++c) {
            std::uint32_t glyph = 0;
            if (rangeOffset == 0) {
                glyph = (c + delta) & 0xFFFF;
            } else {
                // The offset counts from its own place in the idRangeOffset array.
                const auto stored = cmap.U16(rangeOffsets + 2 * s + rangeOffset + 2 * (c - first));
                if (stored && *stored != 0) glyph = (*stored + delta) & 0xFFFF;
            }
            if (glyph != 0) AddRange(ranges, c, c, glyph);
        }
    }
    return true;
}

// The best Unicode subtable: full repertoire (format 12) before the basic plane (format 4).
bool ReadCmap(const Bytes& cmap, std::vector<TrueTypeFont::CharacterRange>& ranges) {
    const auto count = cmap.U16(2);
    if (!count) return false;
    std::optional<std::size_t> full, basic;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t record = 4 + std::size_t{i} * 8;
        const auto platform = cmap.U16(record), encoding = cmap.U16(record + 2);
        const auto offset = cmap.U32(record + 4);
        if (!platform || !encoding || !offset) return false;
        const bool unicode = *platform == 0 || (*platform == 3 && (*encoding == 1 || *encoding == 10));
        const auto format = cmap.U16(*offset);
        if (!unicode || !format) continue;
        if (*format == 12 && !full) full = *offset;
        if (*format == 4 && !basic) basic = *offset;
    }
    if (full) return ReadFormat12(cmap, *full, ranges);
    if (basic) return ReadFormat4(cmap, *basic, ranges);
    return false;
}

}  // namespace

std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const std::filesystem::path& file, int faceIndex, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return nullptr;
    }
    auto header = ReadRange(in, 0, 12);
    if (!header) {
        error = "is not a font file (too short)";
        return nullptr;
    }
    std::uint64_t faceOffset = 0;
    if (header->starts_with("ttcf")) {
        const auto faces = Bytes(*header).U32(8);
        auto offsets = faces && faceIndex >= 0 && static_cast<std::uint32_t>(faceIndex) < *faces
                           ? ReadRange(in, 12 + 4 * static_cast<std::uint64_t>(faceIndex), 4)
                           : std::nullopt;
        if (!offsets) {
            error = "has no face " + std::to_string(faceIndex);
            return nullptr;
        }
        faceOffset = *Bytes(*offsets).U32(0);
        header = ReadRange(in, faceOffset, 12);
        if (!header) {
            error = "has a face outside the file";
            return nullptr;
        }
    }
    const auto version = Bytes(*header).U32(0);
    if (version != 0x00010000u && version != 0x74727565u /* true */ && version != 0x4F54544Fu /* OTTO */) {
        error = "is not a TrueType or OpenType font";
        return nullptr;
    }
    const auto tableCount = Bytes(*header).U16(4);
    auto directory = tableCount ? ReadRange(in, faceOffset + 12, std::uint64_t{*tableCount} * 16) : std::nullopt;
    if (!directory) {
        error = "has no table directory";
        return nullptr;
    }
    const Bytes records(std::move(*directory));
    auto find = [&](std::string_view tag) -> std::optional<Bytes> {
        for (std::uint32_t i = 0; i < *tableCount; ++i) {
            const std::size_t at = std::size_t{i} * 16;
            const auto name = records.U32(at);
            const std::uint32_t wanted = (std::uint32_t(static_cast<unsigned char>(tag[0])) << 24) |
                                         (std::uint32_t(static_cast<unsigned char>(tag[1])) << 16) |
                                         (std::uint32_t(static_cast<unsigned char>(tag[2])) << 8) |
                                         std::uint32_t(static_cast<unsigned char>(tag[3]));
            if (name != wanted) continue;
            auto data = ReadRange(in, *records.U32(at + 8), *records.U32(at + 12));
            if (!data) return std::nullopt;
            return Bytes(std::move(*data));
        }
        return std::nullopt;
    };
    const auto head = find("head"), hhea = find("hhea"), maxp = find("maxp"), hmtx = find("hmtx"), cmap = find("cmap");
    if (!head || !hhea || !maxp || !hmtx || !cmap) {
        error = "lacks one of the tables head, hhea, maxp, hmtx and cmap";
        return nullptr;
    }
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont());
    const auto unitsPerEm = head->U16(18);
    const auto ascender = hhea->S16(4), descender = hhea->S16(6), lineGap = hhea->S16(8);
    const auto metricCount = hhea->U16(34);
    const auto glyphCount = maxp->U16(4);
    if (!unitsPerEm || *unitsPerEm == 0 || !ascender || !descender || !lineGap || !metricCount || *metricCount == 0 ||
        !glyphCount || !hmtx->Has(0, std::size_t{*metricCount} * 4)) {
        error = "has broken head, hhea, maxp or hmtx tables";
        return nullptr;
    }
    font->m_UnitsPerEm = static_cast<int>(*unitsPerEm);
    font->m_Ascender = *ascender;
    font->m_Descender = *descender;
    font->m_LineGap = *lineGap;
    font->m_Advances.resize(std::max<std::size_t>(*glyphCount, *metricCount));
    for (std::size_t g = 0; g < font->m_Advances.size(); ++g) {
        const std::size_t metric = std::min<std::size_t>(g, *metricCount - 1);
        font->m_Advances[g] = static_cast<std::uint16_t>(*hmtx->U16(metric * 4));
    }
    if (!ReadCmap(*cmap, font->m_Ranges)) {
        error = "has no usable Unicode character map";
        return nullptr;
    }
    std::sort(font->m_Ranges.begin(), font->m_Ranges.end(), [](const CharacterRange& a, const CharacterRange& b) {
        return a.first < b.first;
    });
    return font;
}

std::uint32_t TrueTypeFont::GetGlyphIndex(std::uint32_t codepoint) const {
    auto it = std::upper_bound(m_Ranges.begin(), m_Ranges.end(), codepoint,
                               [](std::uint32_t c, const CharacterRange& range) { return c < range.first; });
    if (it == m_Ranges.begin()) return 0;
    --it;
    if (codepoint > it->last) return 0;
    const std::uint32_t glyph = it->glyph + (codepoint - it->first);
    return glyph < m_Advances.size() ? glyph : 0;
}

int TrueTypeFont::GetAdvance(std::uint32_t glyph) const {
    if (m_Advances.empty()) return 0;
    return m_Advances[std::min<std::size_t>(glyph, m_Advances.size() - 1)];
}

}  // namespace engine
