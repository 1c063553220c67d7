#pragma once
#include <map>
#include <tuple>

#include "engine/render/FontLibrary.h"

struct _TTF_Font;

namespace engine {

// The fonts the player draws glyphs with: the files of FontLibrary (which layout
// measures with), opened per face, style and pixel size and kept for the run. A style
// the face's files lack is made by SDL_ttf (emboldened, slanted).
class SdlFonts {
public:
    SdlFonts() = default;
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // nullptr when the face's file is missing or cannot be opened (a diagnostic once).
    _TTF_Font* Get(FontLibrary::Face face, int pixelSize, bool bold, bool italic);

private:
    std::map<std::tuple<int, int, bool, bool>, _TTF_Font*> m_Open;
};

}  // namespace engine
