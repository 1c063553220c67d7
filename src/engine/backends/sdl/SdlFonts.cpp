/*
 * Opens font files through SDL_ttf on first request and returns the same handle for later requests
 * with an equal face, size and style. The handles belong to this object: its destructor closes
 * them, which has to happen before SDL_ttf is shut down.
 */
#include "engine/backends/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : m_Open) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* SdlFonts::Get(FontLibrary::Face face, int pixelSize, bool bold, bool italic) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold, italic);
    // A stored nullptr is a hit too, so a failed font is not opened or logged again.
    if (auto it = m_Open.find(key); it != m_Open.end()) return it->second;
    const FontLibrary::FaceFile file = FontLibrary::Get().GetFaceFile(face, bold, italic);
    TTF_Font* font = nullptr;
    if (!file.file.empty()) {
        font = TTF_OpenFont(file.file.c_str(), pixelSize);
        if (!font) {
            Log::Error(Str("player: cannot open the font ", file.file.string(), ": ", TTF_GetError()));
        } else {
            TTF_SetFontStyle(font, (file.emboldened ? TTF_STYLE_BOLD : 0) | (file.slanted ? TTF_STYLE_ITALIC : 0));
        }
    }
    // A missing file was reported by FontLibrary; its text draws nothing.
    m_Open.emplace(key, font);
    return font;
}

}  // namespace engine
