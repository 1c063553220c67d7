#include "engine/backends/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The first file of that name below the system's font folders.
fs::path FindFont(const char* name) {
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == name) return it->path();
        }
    }
    return {};
}

}  // namespace

SdlFonts::SdlFonts()
    : m_Latin(FindFont("DejaVuSans.ttf")),
      m_LatinBold(FindFont("DejaVuSans-Bold.ttf")),
      m_LatinItalic(FindFont("DejaVuSans-Oblique.ttf")),
      m_Cjk(FindFont("wqy-microhei.ttc")) {
    if (m_Latin.empty()) Log::Error("player: DejaVuSans.ttf not found under /usr/share/fonts (package fonts-dejavu-core)");
    if (m_Cjk.empty()) Log::Error("player: wqy-microhei.ttc not found under /usr/share/fonts (package fonts-wqy-microhei)");
}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : m_Open) {
        if (font) TTF_CloseFont(font);
    }
}

bool SdlFonts::IsCjk(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

SdlFonts::Face SdlFonts::FaceFor(std::uint32_t codepoint, int pixelSize) {
    if (IsCjk(codepoint)) return Face::Cjk;
    TTF_Font* latin = Get(Face::Latin, pixelSize, false, false);
    if (latin && TTF_GlyphIsProvided32(latin, codepoint)) return Face::Latin;
    return m_Cjk.empty() ? Face::Latin : Face::Cjk;
}

TTF_Font* SdlFonts::Get(Face face, int pixelSize, bool bold, bool italic) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold, italic);
    if (auto it = m_Open.find(key); it != m_Open.end()) return it->second;
    fs::path file = face == Face::Cjk ? m_Cjk : m_Latin;
    int style = TTF_STYLE_NORMAL;
    if (face == Face::Latin && bold && !m_LatinBold.empty()) file = m_LatinBold;
    else if (bold) style |= TTF_STYLE_BOLD;
    if (face == Face::Latin && italic && !bold && !m_LatinItalic.empty()) file = m_LatinItalic;
    else if (italic) style |= TTF_STYLE_ITALIC;
    TTF_Font* font = nullptr;
    if (!file.empty()) {
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!font) Log::Error(Str("player: cannot open the font ", file.string(), ": ", TTF_GetError()));
        else TTF_SetFontStyle(font, style);
    } else if (!m_Reported) {
        m_Reported = true;
        Log::Error("player: no font to draw text with");
    }
    m_Open.emplace(key, font);
    return font;
}

}  // namespace engine
