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

struct WebGlyphs::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool loaded = false;
    bool emboldened = false;
    bool slanted = false;
};

WebGlyphs::WebGlyphs() = default;
WebGlyphs::~WebGlyphs() = default;

WebGlyphs::Font* WebGlyphs::FontFor(FontLibrary::Face face, bool bold, bool italic, bool& emboldened, bool& slanted) {
    const auto key = std::make_tuple(static_cast<int>(face), bold, italic);
    auto [it, added] = m_Fonts.try_emplace(key);
    if (added) {
        it->second = std::make_unique<Font>();
        Font& font = *it->second;
        const FontLibrary::FaceFile file = FontLibrary::Get().GetFaceFile(face, bold, italic);
        font.emboldened = file.emboldened;
        font.slanted = file.slanted;
        // A missing file was reported by FontLibrary; its text draws nothing.
        if (!file.file.empty()) {
            std::ifstream in(file.file, std::ios::binary);
            font.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            const int offset = font.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(font.data.data(), 0);
            font.loaded = offset >= 0 && stbtt_InitFont(&font.info, font.data.data(), offset) != 0;
            if (!font.loaded) Log::Error(Str("page: cannot read the font ", file.file.string()));
        }
    }
    emboldened = it->second->emboldened;
    slanted = it->second->slanted;
    return it->second->loaded ? it->second.get() : nullptr;
}

bool WebGlyphs::Render(FontLibrary::Face face, bool bold, bool italic, std::uint32_t codepoint, int pixelSize, Bitmap& out) {
    out = {};
    bool emboldened = false, slanted = false;
    Font* font = FontFor(face, bold, italic, emboldened, slanted);
    if (!font) return false;
    const int glyph = stbtt_FindGlyphIndex(&font->info, static_cast<int>(codepoint));
    // An em of pixelSize pixels, as the desktop opens a font at that size.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font->info, static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    const int width = x1 - x0, height = y1 - y0;
    const int widen = emboldened ? std::max(1, static_cast<int>(std::lround(pixelSize / 24.0))) : 0;
    out.width = width + widen;
    out.height = height;
    out.left = x0;
    out.top = -y0;
    out.slanted = slanted;
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(height), 0);
    stbtt_MakeGlyphBitmap(&font->info, out.coverage.data(), width, height, out.width, scale, scale, glyph);
    if (widen > 0) {
        // Each pixel takes the strongest coverage of the `widen` pixels to its left.
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = out.coverage.data() + static_cast<std::ptrdiff_t>(y) * out.width;
            for (int x = out.width - 1; x > 0; --x) {
                for (int k = 1; k <= widen && x - k >= 0; ++k) row[x] = std::max(row[x], row[x - k]);
            }
        }
    }
    return true;
}

}  // namespace engine
