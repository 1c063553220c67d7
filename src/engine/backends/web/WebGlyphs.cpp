/*
 * Renders single glyphs from font files into 8-bit coverage bitmaps with stb_truetype. Render asks
 * StyleFor for the font of a face, bold and italic combination, which is looked up and read on
 * first use and then kept. Emboldening is done here on the pixels, while a slant is only passed on
 * as a flag for whoever draws the bitmap.
 */
#include "engine/backends/web/WebGlyphs.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine {

// info points into data, so the bytes must stay in place and unchanged for as long as the font is
// used.
struct WebGlyphs::File {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Defined here, where File is complete, because destroying the owned files needs its full
// definition.
WebGlyphs::WebGlyphs() = default;
WebGlyphs::~WebGlyphs() = default;

const WebGlyphs::Style& WebGlyphs::StyleFor(FontLibrary::Face face, bool bold, bool italic) {
    auto [it, added] = m_Styles.try_emplace(std::make_tuple(static_cast<int>(face), bold, italic));
    if (!added) return it->second;
    const FontLibrary::FaceFile faceFile = FontLibrary::Get().GetFaceFile(face, bold, italic);
    it->second.emboldened = faceFile.emboldened;
    it->second.slanted = faceFile.slanted;
    // A missing file was reported by FontLibrary; its text draws nothing.
    if (faceFile.file.empty()) return it->second;
    // Styles that resolve to the same file share one copy. A file that cannot be read keeps a null
    // entry, so the error is logged once and its text draws nothing.
    auto [file, read] = m_Files.try_emplace(faceFile.file);
    if (read) {
        auto loaded = std::make_unique<File>();
        std::ifstream in(faceFile.file, std::ios::binary);
        loaded->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const int offset = loaded->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(loaded->data.data(), 0);
        if (offset >= 0 && stbtt_InitFont(&loaded->info, loaded->data.data(), offset) != 0) file->second = std::move(loaded);
        else Log::Error(Str("page: cannot read the font ", faceFile.file.string()));
    }
    it->second.file = file->second.get();
    return it->second;
}

// False means there is nothing to draw: no font, or a glyph without ink such as a space. A
// codepoint the font lacks maps to glyph 0, the font's own missing-character shape.
bool WebGlyphs::Render(FontLibrary::Face face, bool bold, bool italic, std::uint32_t codepoint, int pixelSize, Bitmap& out) {
    out = {};
    const Style& style = StyleFor(face, bold, italic);
    if (!style.file) return false;
    File* font = style.file;
    const bool emboldened = style.emboldened, slanted = style.slanted;
    const int glyph = stbtt_FindGlyphIndex(&font->info, static_cast<int>(codepoint));
    // An em of pixelSize pixels, as the desktop opens a font at that size.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font->info, static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    const int width = x1 - x0, height = y1 - y0;
    // Grows with the size but is at least one pixel: 12 gives 1, 48 gives 2.
    const int widen = emboldened ? std::max(1, static_cast<int>(std::lround(pixelSize / 24.0))) : 0;
    out.width = width + widen;
    out.height = height;
    out.left = x0;
    // stb counts y downwards from the baseline, so a box from -12 to 3 has height 15 and top 12.
    out.top = -y0;
    out.slanted = slanted;
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(height), 0);
    // The row stride is out.width, which leaves `widen` empty columns on the right for the bold to
    // spread into.
    stbtt_MakeGlyphBitmap(&font->info, out.coverage.data(), width, height, out.width, scale, scale, glyph);
    if (widen > 0) {
        // Each pixel takes the strongest coverage of the `widen` pixels to its left.
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = out.coverage.data() + static_cast<std::ptrdiff_t>(y) * out.width;
            // Goes from right to left so that the pixels it reads are still unchanged. With widen
            // 1, the row 0 200 90 0 becomes 0 200 200 90; from left to right, the 200 would smear
            // to the end.
            for (int x = out.width - 1; x > 0; --x) {
                for (int k = 1; k <= widen && x - k >= 0; ++k) row[x] = std::max(row[x], row[x - k]);
            }
        }
    }
    return true;
}

}  // namespace engine
