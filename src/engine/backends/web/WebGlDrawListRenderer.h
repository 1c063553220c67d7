#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backends/web/WebGlPrograms.h"
#include "engine/backends/web/WebGlyphs.h"
#include "engine/render/DrawList.h"
#include "engine/render/PlacedText.h"

namespace engine {

// Draws a frame's draw list into the page's WebGL context, as SdlDrawListRenderer does
// with SDL: sprites and images as textured quads (any rotation, scale, tint and alpha),
// plain quads, clip rects, grey drawing for a shader declared to draw grey, the vignette
// after its camera's items, and text glyph by glyph where the item's TextLayout puts it.
// Pictures are decoded in the module (stb_image) once per texture, their texels sampled
// nearest, as the desktop's software renderer does. Quads that share a texture and a
// state go to the context in one call; glyph pictures are cached and dropped when unused
// for a while.
class WebGlDrawListRenderer {
public:
    WebGlDrawListRenderer() = default;
    ~WebGlDrawListRenderer();
    WebGlDrawListRenderer(const WebGlDrawListRenderer&) = delete;
    WebGlDrawListRenderer& operator=(const WebGlDrawListRenderer&) = delete;

    // In the current context; false with a diagnostic when its programs cannot be made.
    bool Init();
    void Draw(const DrawList& list);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct CachedGlyph {
        unsigned texture = 0;  // 0: nothing to draw
        int width = 0, height = 0, left = 0, top = 0;
        bool slanted = false;
        long long lastUsed = 0;
    };

    unsigned TextureFor(const Texture& texture);
    void DrawQuad(const DrawItem& item, bool grey);
    void DrawText(const DrawItem& item, int screenWidth, int screenHeight, bool grey);
    CachedGlyph& GlyphFor(const LaidOutGlyph& glyph, int pixelSize);
    void ApplyEffect(const DrawEffect& effect, int width, int height);
    // Quads go to the batch; it is sent when the texture or the grey flag changes.
    void Batch(unsigned texture, bool grey, const Vertex (&corners)[4]);
    void Flush();
    void SetClip(const DrawItem* item);
    void EvictUnusedGlyphs();

    WebGlPrograms m_Programs;
    WebGlyphs m_Glyphs;
    unsigned m_Buffer = 0;
    unsigned m_White = 0;  // a 1x1 white texture for plain quads
    std::vector<Vertex> m_Batch;
    unsigned m_BatchTexture = 0;
    bool m_BatchGrey = false;
    bool m_Clipping = false;
    Rect m_Clip;
    std::unordered_map<int, unsigned> m_Textures;  // by texture instance id; 0: failed
    std::unordered_map<std::uint64_t, CachedGlyph> m_GlyphCache;
    WebGlyphs::Bitmap m_GlyphBitmap;  // reused for each new glyph
    PlacedText m_Text;
    long long m_Frame = 0;
    bool m_Ready = false;
};

}  // namespace engine
