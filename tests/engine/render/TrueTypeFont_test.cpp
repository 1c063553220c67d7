/*
 * Tests the reader of TrueType files on real fonts, on a tiny font built in memory and on damaged
 * files. The real fonts come from FontLibrary and are checked by relations between glyphs more
 * than by fixed numbers. SmallFont assembles a complete file around a given character map, which
 * lets a test check each lookup against known glyph numbers. Load returns null on failure and puts
 * the reason in its error argument.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/FontLibrary.h"
#include "engine/render/TrueTypeFont.h"
#include "support/TempFolder.h"

namespace {

using engine::FontLibrary;
using engine::TrueTypeFont;

std::filesystem::path FileOf(FontLibrary::Face face) { return FontLibrary::Get().GetFaceFile(face, false, false).file; }

// Big-endian words, as font tables hold them.
std::string Words16(std::initializer_list<int> words) {
    std::string out;
    for (int w : words) {
        // Masking the two bytes also writes negative numbers in two's complement: -200 becomes FF
        // 38.
        out += static_cast<char>((w >> 8) & 0xFF);
        out += static_cast<char>(w & 0xFF);
    }
    return out;
}
std::string Word32(std::uint32_t w) { return Words16({static_cast<int>(w >> 16), static_cast<int>(w & 0xFFFF)}); }

// A font of eight glyphs whose only character map is `subtable`, and whose first three
// glyphs have their own advances (100, 200, 300); the others take the last.
std::string SmallFont(const std::string& subtable) {
    // The 18 bytes in front put the units per em, 1000, at offset 18 of the table, where a font
    // reader looks for it. The other fields are left zero.
    const std::string head = std::string(18, '\0') + Words16({1000}) + std::string(34, '\0');
    // The last word says that hmtx holds three full pairs of advance and side bearing. Glyphs from
    // 3 on have no pair of their own.
    const std::string hhea = Word32(0x00010000) + Words16({800, -200, 90}) + std::string(24, '\0') + Words16({3});
    const std::string maxp = Word32(0x00005000) + Words16({8});
    const std::string hmtx = Words16({100, 0, 200, 0, 300, 0});
    // The map's header takes 4 bytes and its single record 8, so the subtable starts at offset 12.
    const std::string cmap = Words16({0, 1, 3, 1}) + Word32(12) + subtable;
    const std::pair<const char*, const std::string*> tables[] = {{"cmap", &cmap}, {"head", &head}, {"hhea", &hhea},
                                                                 {"hmtx", &hmtx}, {"maxp", &maxp}};
    std::string file = Word32(0x00010000) + Words16({5, 0, 0, 0});
    std::string data;
    // The data follows the 12-byte header and five directory entries of 16 bytes, so the first
    // table starts at 92. With a cmap of 66 bytes, head then starts at 92 + 66 = 158.
    std::uint32_t offset = 12 + 5 * 16;
    for (const auto& [tag, bytes] : tables) {
        // Checksums are written as zero and tables are not padded to four bytes, so the font loads
        // only with a reader that insists on neither. Names, offsets and data must be added in the
        // same order.
        file += std::string(tag, 4) + Word32(0) + Word32(offset) + Word32(static_cast<std::uint32_t>(bytes->size()));
        data += *bytes;
        offset += static_cast<std::uint32_t>(bytes->size());
    }
    return file + data;
}

TEST(TrueTypeFontTest, ReadsTheMetricsOfBothFaces) {
    std::string error;
    const auto latin = TrueTypeFont::Load(FileOf(FontLibrary::Face::Latin), 0, error);
    ASSERT_NE(latin, nullptr) << error;
    EXPECT_EQ(latin->GetUnitsPerEm(), 2048);
    EXPECT_GT(latin->GetAscender(), 0);
    EXPECT_LT(latin->GetDescender(), 0);
    EXPECT_TRUE(latin->HasGlyph('A'));
    EXPECT_TRUE(latin->HasGlyph(0x0416)) << "Cyrillic";
    EXPECT_FALSE(latin->HasGlyph(0x4E2D)) << "no CJK in DejaVu Sans";
    EXPECT_LT(latin->GetAdvance(latin->GetGlyphIndex('i')), latin->GetAdvance(latin->GetGlyphIndex('W')));

    const auto cjk = TrueTypeFont::Load(FileOf(FontLibrary::Face::Cjk), 0, error);
    ASSERT_NE(cjk, nullptr) << error;
    for (std::uint32_t c : {0x4E2Du, 0x9418u, 0x30C8u, 0xD55Cu}) {  // 中 鐘 ト 한
        ASSERT_TRUE(cjk->HasGlyph(c)) << std::hex << c;
        EXPECT_EQ(cjk->GetAdvance(cjk->GetGlyphIndex(c)), cjk->GetUnitsPerEm()) << "CJK characters are one em wide";
    }
    // The same file is opened again with face index 1. Equal advances for 'i' and 'W' show that
    // another, fixed-width face was read and not the first one again.
    const auto mono = TrueTypeFont::Load(FileOf(FontLibrary::Face::Cjk), 1, error);
    ASSERT_NE(mono, nullptr) << "the collection's second face: " << error;
    EXPECT_EQ(mono->GetAdvance(mono->GetGlyphIndex('i')), mono->GetAdvance(mono->GetGlyphIndex('W')));
}

TEST(TrueTypeFontTest, ABasicPlaneMapReadsItsDeltaAndGlyphArraySegments) {
    // Segments: 'A'..'C' by delta (glyphs 1..3), 'a'..'c' through the glyph array
    // ({5, 0, 12}: 'b' is unmapped, 'c' names a glyph the face does not have), '0' to a
    // glyph by a delta that wraps (0x30 + 0xFFD4 = 4), and the closing 0xFFFF.
    const int segments = 4;
    // After seven header words come the end codes, a padding word, the start codes, the deltas,
    // the range offsets and the glyph array. A range offset counts bytes from its own position: 4
    // in the third entry skips that word and the fourth, and lands on the 5. So 'a' gives 5, while
    // 'A' gives 0x41 - 0x40 = 1. The length word is zero, so the reader must manage without it.
    const std::string format4 = Words16({4, 0, 0, 2 * segments, 0, 0, 0}) + Words16({0x30, 0x43, 0x63, 0xFFFF}) + Words16({0}) +
                                Words16({0x30, 0x41, 0x61, 0xFFFF}) + Words16({0xFFD4, -0x40, 0, 1}) +
                                Words16({0, 0, 4, 0}) + Words16({5, 0, 12});
    testing_support::TempFolder folder;
    folder.Write("small.ttf", SmallFont(format4));
    std::string error;
    const auto font = TrueTypeFont::Load(folder.Path() / "small.ttf", 0, error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_EQ(font->GetUnitsPerEm(), 1000);
    EXPECT_EQ(font->GetAscender(), 800);
    EXPECT_EQ(font->GetDescender(), -200);
    EXPECT_EQ(font->GetLineGap(), 90);
    EXPECT_EQ(font->GetGlyphCount(), 8);
    // The characters just outside each segment are tried as well as those inside. 0x10041 would
    // become 'A' if it were cut to 16 bits, and must give 0.
    const std::pair<std::uint32_t, std::uint32_t> glyphs[] = {
        {0x2F, 0}, {0x30, 4}, {0x31, 0}, {0x40, 0}, {'A', 1}, {'B', 2}, {'C', 3}, {'D', 0},
        {'a', 5},  {'b', 0},  {'c', 0},  {'d', 0},  {0xFFFE, 0}, {0xFFFF, 0}, {0x10041, 0},
    };
    for (const auto& [character, glyph] : glyphs) EXPECT_EQ(font->GetGlyphIndex(character), glyph) << std::hex << character;
    // Glyph 40000 is far beyond the eight the font has, and still gets the last advance instead of
    // a read past the table.
    const std::pair<std::uint32_t, int> advances[] = {{0, 100}, {1, 200}, {2, 300}, {3, 300}, {7, 300}, {40000, 300}};
    for (const auto& [glyph, advance] : advances) EXPECT_EQ(font->GetAdvance(glyph), advance) << glyph;
}

TEST(TrueTypeFontTest, BrokenFilesAreRefusedWithAReason) {
    testing_support::TempFolder folder;
    std::ifstream in(FileOf(FontLibrary::Face::Latin), std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This also stops the test if the font could not be read; the edits below need at least 64
    // bytes.
    ASSERT_GT(real.size(), 100000u);
    std::string lyingDirectory = real.substr(0, 64);
    lyingDirectory[5] = '\x7f';  // 32 000 tables in a file of 64 bytes
    // The cut file keeps its start but loses the table data past 4096 bytes. The collection is
    // given its length, 16, because it contains NUL bytes; it announces one face and is asked for
    // face 3.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty.ttf", "", "too short"},
        {"text.ttf", "this is not a font, only some text", "is not a TrueType or OpenType font"},
        {"cut.ttf", real.substr(0, 4096), "lacks one of the tables"},
        {"directory.ttf", lyingDirectory, "no table directory"},
        {"collection.ttc", std::string("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16), "has no face 3"},
    };
    for (const auto& c : cases) {
        folder.Write(c.name, c.bytes);
        std::string error;
        const int face = std::string(c.name).ends_with(".ttc") ? 3 : 0;
        EXPECT_EQ(TrueTypeFont::Load(folder.Path() / c.name, face, error), nullptr) << c.name;
        // Only part of the message is compared, so the words around the reason may differ.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_EQ(TrueTypeFont::Load(folder.Path() / "missing.ttf", 0, error), nullptr);
    EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
