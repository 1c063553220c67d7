#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace engine {

// Glyph pictures for the page, rasterised in the module (stb_truetype) from the files of
// FontLibrary, the same files layout measures with, at the pixel size of an em as the
// desktop opens them. A style a face's files lack is made here: bold by widening each
// coverage row by a pixel, italic by the drawer slanting the quad.
class WebGlyphs {
public:
    struct Bitmap {
        std::vector<std::uint8_t> coverage;  // width x height, rows top first
        int width = 0;
        int height = 0;
        int left = 0;  // from the pen position to the picture's left edge
        int top = 0;   // from the baseline up to the picture's top edge
        bool slanted = false;
    };

    WebGlyphs();
    ~WebGlyphs();
    WebGlyphs(const WebGlyphs&) = delete;
    WebGlyphs& operator=(const WebGlyphs&) = delete;

    // False (the bitmap empty) when the face's file is missing or the glyph draws nothing.
    bool Render(FontLibrary::Face face, bool bold, bool italic, std::uint32_t codepoint, int pixelSize, Bitmap& out);

private:
    struct File;
    struct Style {
        File* file = nullptr;  // nullptr: the face is missing or unreadable
        bool emboldened = false;
        bool slanted = false;
    };
    const Style& StyleFor(FontLibrary::Face face, bool bold, bool italic);

    // Each file is read once, however many styles are drawn from it.
    std::map<std::filesystem::path, std::unique_ptr<File>> m_Files;
    std::map<std::tuple<int, bool, bool>, Style> m_Styles;
};

}  // namespace engine
