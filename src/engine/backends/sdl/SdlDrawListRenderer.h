#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlVignettePass.h"
#include "engine/render/DrawList.h"
#include "engine/render/PlacedText.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a frame's draw list with an SDL renderer: sprites and images as textured quads
// (any rotation, scale, tint and alpha), plain quads, and text: each glyph of the item's
// TextLayout (or of one made here with the same rules, for items that bring none) at the
// place the layout gives it, upright in the item's box. Pictures are loaded once per
// file for the renderer's life, so a picture a later scene loads again as a new texture
// is not decoded again; rendered glyphs are cached and dropped when unused for a while.
// It knows nothing about shaders: of materials it applies only grey drawing, for a shader
// declared to draw grey with one of its keywords (ShaderFeatures). Of the cameras' image
// effects it draws the vignette (SdlVignettePass) after that camera's items; others leave
// the frame as it is.
class SdlDrawListRenderer {
public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    void Draw(const DrawList& list);

    // A glyph as it was put on the screen: SDL pixel coordinates (y down) of its pen
    // position on the baseline.
    struct DrawnGlyph {
        int sourceId = 0;
        std::uint32_t codepoint = 0;
        float x = 0;
        float baseline = 0;
        int pixelSize = 0;
    };
    // Keeps the glyphs of each drawn frame (for tests that check what the window drew).
    void SetRecordGlyphs(bool record) { m_RecordGlyphs = record; }
    const std::vector<DrawnGlyph>& GetDrawnGlyphs() const { return m_DrawnGlyphs; }

private:
    struct CachedGlyph {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
        int left = 0;    // from the pen position to the picture's left edge
        int ascent = 0;  // from the picture's top to the baseline
        long long lastUsed = 0;
    };

    SDL_Texture* TextureFor(const Texture& texture, bool grey);
    void DrawQuad(const DrawItem& item, int screenHeight, bool grey);
    void ApplyEffect(const DrawEffect& effect, int width, int height);
    void DrawText(const DrawItem& item, int screenWidth, int screenHeight, bool grey);
    CachedGlyph& GlyphFor(const LaidOutGlyph& glyph, int pixelSize);
    void EvictUnusedGlyphs();

    SDL_Renderer* m_Renderer;
    SdlFonts m_Fonts;
    SdlVignettePass m_Vignette;
    // By texture instance id (nullptr: failed), pointing into the pictures by file below.
    std::unordered_map<int, SDL_Texture*> m_Textures;
    std::unordered_map<int, SDL_Texture*> m_GreyTextures;  // their grey copies, made on first use
    std::unordered_map<std::string, SDL_Texture*> m_Pictures;  // which own them
    std::unordered_map<std::string, SDL_Texture*> m_GreyPictures;
    std::unordered_map<std::uint64_t, CachedGlyph> m_Glyphs;
    PlacedText m_Text;
    std::vector<DrawnGlyph> m_DrawnGlyphs;
    long long m_Frame = 0;
    bool m_RecordGlyphs = false;
};

}  // namespace engine
