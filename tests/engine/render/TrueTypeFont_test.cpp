#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TrueTypeFont.h"
#include "support/TempFolder.h"

namespace {

using engine::FontLibrary;
using engine::TrueTypeFont;

std::filesystem::path FileOf(FontLibrary::Face face) { return FontLibrary::Get().GetFaceFile(face, false, false).file; }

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
    const auto mono = TrueTypeFont::Load(FileOf(FontLibrary::Face::Cjk), 1, error);
    ASSERT_NE(mono, nullptr) << "the collection's second face: " << error;
    EXPECT_EQ(mono->GetAdvance(mono->GetGlyphIndex('i')), mono->GetAdvance(mono->GetGlyphIndex('W')));
}

TEST(TrueTypeFontTest, BrokenFilesAreRefusedWithAReason) {
    testing_support::TempFolder folder;
    std::ifstream in(FileOf(FontLibrary::Face::Latin), std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(real.size(), 100000u);
    std::string lyingDirectory = real.substr(0, 64);
    lyingDirectory[5] = '\x7f';  // 32 000 tables in a file of 64 bytes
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
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_EQ(TrueTypeFont::Load(folder.Path() / "missing.ttf", 0, error), nullptr);
    EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
