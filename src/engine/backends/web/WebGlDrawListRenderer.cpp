/*
 * Turns a draw list into WebGL calls. Draw walks the items in order; DrawQuad and DrawText turn
 * each into quads of four vertices, and Batch gathers these until a change of texture, grey flag,
 * clip or camera effect makes Flush send them. The quads therefore keep the list's order, which
 * blending depends on. Flush works on the sprite program and m_Buffer as bound by Draw, so
 * whatever binds something else must flush first and restore them afterwards. Textures and glyph
 * pictures are made on first use and kept between frames.
 */
#include "engine/backends/web/WebGlDrawListRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/render/Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {
namespace {

// The weights are those of the sprite shader and add up to 1, so white stays white, while pure red
// becomes 0.299 in all three channels.
Color Grey(Color color) {
    const float y = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {y, y, y, color.a};
}

// The shear SDL_ttf gives a face it slants.
constexpr float kSlant = 0.207f;

// Leaves the new texture bound, which does no harm to a waiting batch because Flush binds its own.
// WebGL samples a picture whose sides are not powers of two only with clamped edges and no
// mipmaps, so both settings are needed for pictures of any size.
unsigned MakeTexture(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

}  // namespace

// Needs the context to be current still. Entries of 0, left by failed pictures and empty glyphs,
// may be passed along because GL ignores the name 0.
WebGlDrawListRenderer::~WebGlDrawListRenderer() {
    if (!m_Ready) return;
    for (auto& [id, texture] : m_Textures) glDeleteTextures(1, &texture);
    for (auto& [key, glyph] : m_GlyphCache) glDeleteTextures(1, &glyph.texture);
    glDeleteTextures(1, &m_White);
    glDeleteBuffers(1, &m_Buffer);
}

// m_Ready is set last: until then Draw does nothing and the destructor has no GL objects to
// delete.
bool WebGlDrawListRenderer::Init() {
    if (!m_Programs.Build()) return false;
    glGenBuffers(1, &m_Buffer);
    const unsigned char white[4] = {255, 255, 255, 255};
    m_White = MakeTexture(1, 1, white);
    m_Ready = true;
    return true;
}

unsigned WebGlDrawListRenderer::TextureFor(const Texture& texture) {
    if (auto it = m_Textures.find(texture.GetInstanceID()); it != m_Textures.end()) return it->second;
    std::ifstream in(texture.GetFile(), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = bytes.empty() ? nullptr
                                          : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                                                  &channels, 4);
    unsigned made = 0;
    if (pixels) {
        made = MakeTexture(width, height, pixels);
        stbi_image_free(pixels);
    } else {
        Log::Error(Str("picture '", texture.GetResourcePath(), "' (", texture.GetFile().string(), ") cannot be drawn: ",
                       bytes.empty() ? "it cannot be read" : stbi_failure_reason()));
    }
    // A failure is stored too, as 0, so a broken picture is read and logged once and not again in
    // every frame; DrawQuad skips it.
    m_Textures.emplace(texture.GetInstanceID(), made);
    return made;
}

void WebGlDrawListRenderer::Draw(const DrawList& list) {
    if (!m_Ready) return;
    ++m_Frame;
    const int width = list.GetScreenWidth(), height = list.GetScreenHeight();
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box, so clipping must be off for the whole canvas to be cleared,
    // and m_Clipping has to agree with the context.
    glDisable(GL_SCISSOR_TEST);
    m_Clipping = false;
    const Color clear = list.GetClearColor();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Colour blended by alpha, alpha accumulated: SDL's blend mode, so frames match the desktop's.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const WebGlPrograms::Sprite& sprite = m_Programs.GetSprite();
    // Binds all that Flush relies on. It runs again after the effects, since ApplyEffect switches
    // the program, the attributes and the contents of the buffer.
    const auto useSprites = [&] {
        glUseProgram(sprite.program);
        glUniform2f(sprite.screen, static_cast<float>(width), static_cast<float>(height));
        glUniform1i(sprite.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        const auto attribute = [](int location, int size, std::size_t offset) {
            glEnableVertexAttribArray(static_cast<GLuint>(location));
            glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(sprite.position, 2, offsetof(Vertex, x));
        attribute(sprite.uv, 2, offsetof(Vertex, u));
        attribute(sprite.color, 4, offsetof(Vertex, r));
    };
    useSprites();

    // A camera's effects run once its items are drawn, before the next camera's.
    const std::vector<DrawEffect>& effects = list.GetEffects();
    std::size_t nextEffect = 0;
    // Runs the waiting effects of cameras ranked below cameraRank. With effects of ranks 0 and 1,
    // the first item of rank 1 sets off the first effect, and the second waits for a higher rank.
    // nextEffect only moves forward, so the effects have to come in ascending rank. The flush puts
    // the earlier items under the effect, and the clip is lifted because an effect covers the
    // whole screen.
    const auto applyEffectsBefore = [&](int cameraRank) {
        if (nextEffect >= effects.size() || effects[nextEffect].cameraRank >= cameraRank) return;
        Flush();
        SetClip(nullptr);
        while (nextEffect < effects.size() && effects[nextEffect].cameraRank < cameraRank) {
            ApplyEffect(effects[nextEffect++], width, height);
        }
        useSprites();
    };
    for (const DrawItem& item : list.GetItems()) {
        applyEffectsBefore(item.cameraRank);
        SetClip(item.clipped ? &item : nullptr);
        const bool grey = item.material && ShaderFeatures::DrawsGrey(*item.material);
        if (item.kind == DrawKind::Text) DrawText(item, width, height, grey);
        else DrawQuad(item, grey);
    }
    Flush();
    SetClip(nullptr);
    // No later item sets off the effects of the last camera, so they run here.
    applyEffectsBefore(DrawList::kOverlayRank);
    EvictUnusedGlyphs();
}

// The scissor box applies when quads are sent, not when they are batched, so the batch is flushed
// before each change. An unchanged clip returns early, which lets neighbouring items share one
// call.
void WebGlDrawListRenderer::SetClip(const DrawItem* item) {
    if (!item) {
        if (!m_Clipping) return;
        Flush();
        glDisable(GL_SCISSOR_TEST);
        m_Clipping = false;
        return;
    }
    if (m_Clipping && m_Clip.xMin() == item->clip.xMin() && m_Clip.yMin() == item->clip.yMin() &&
        m_Clip.width == item->clip.width && m_Clip.height == item->clip.height) {
        return;
    }
    Flush();
    // The same whole pixels as the desktop's clip: the left and top edges rounded outwards.
    const int left = static_cast<int>(std::floor(item->clip.xMin()));
    const int top = static_cast<int>(std::ceil(item->clip.yMax()));
    const int w = static_cast<int>(std::ceil(item->clip.width)), h = static_cast<int>(std::ceil(item->clip.height));
    glEnable(GL_SCISSOR_TEST);
    // glScissor takes the lower left corner, hence top - h. A clip with yMax 100.2 and height 50.5
    // gives top 101 and h 51, so the box starts at 50. Negative sizes would be a GL error and
    // become 0, which hides everything.
    glScissor(left, top - h, std::max(0, w), std::max(0, h));
    m_Clipping = true;
    m_Clip = item->clip;
}

// Corners run round the quad, so 0, 1, 2 and 0, 2, 3 are its two triangles.
void WebGlDrawListRenderer::Batch(unsigned texture, bool grey, const Vertex (&corners)[4]) {
    if (!m_Batch.empty() && (texture != m_BatchTexture || grey != m_BatchGrey)) Flush();
    m_BatchTexture = texture;
    m_BatchGrey = grey;
    for (int i : {0, 1, 2, 0, 2, 3}) m_Batch.push_back(corners[i]);
}

void WebGlDrawListRenderer::Flush() {
    if (m_Batch.empty()) return;
    const WebGlPrograms::Sprite& sprite = m_Programs.GetSprite();
    glBindTexture(GL_TEXTURE_2D, m_BatchTexture);
    glUniform1i(sprite.grey, m_BatchGrey ? 1 : 0);
    // The white texture marks a plain quad, for which the shader uses the vertex colour alone.
    glUniform1i(sprite.textured, m_BatchTexture != m_White ? 1 : 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Batch.size() * sizeof(Vertex)), m_Batch.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Batch.size()));
    m_Batch.clear();
}

void WebGlDrawListRenderer::DrawQuad(const DrawItem& item, bool grey) {
    const unsigned texture = item.texture ? TextureFor(*item.texture) : m_White;
    if (!texture) return;
    const float texWidth = item.texture ? static_cast<float>(item.texture->GetWidth()) : 1;
    const float texHeight = item.texture ? static_cast<float>(item.texture->GetHeight()) : 1;
    // The shader greys only the texel, so the tint is greyed here; the product of two greys is
    // grey.
    const Color tint = grey ? Grey(item.color) : item.color;
    // UV corners in the item's corner order; textures have their origin at the top left.
    const float u0 = item.uv.xMin() / texWidth, u1 = item.uv.xMax() / texWidth;
    // The item's uv rect is in texels counted from the bottom, while the picture's first row is
    // its top. In a texture 64 high, yMin 16 gives v0 = 0.75 and yMax 48 gives v1 = 0.25.
    const float v0 = 1 - item.uv.yMin() / texHeight, v1 = 1 - item.uv.yMax() / texHeight;
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Vertex corners[4];
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = {item.corners[i].x, item.corners[i].y, uv[i][0], uv[i][1], tint.r, tint.g, tint.b, tint.a};
    }
    Batch(texture, grey, corners);
}

// The entry is made before rendering, so a glyph with no picture, such as a space, stays cached
// with texture 0 and is not rendered again while in use. The reference holds because entries are
// erased only at the end of Draw.
WebGlDrawListRenderer::CachedGlyph& WebGlDrawListRenderer::GlyphFor(const LaidOutGlyph& glyph, int pixelSize) {
    auto [it, added] = m_GlyphCache.try_emplace(PlacedText::GlyphKey(glyph, pixelSize));
    CachedGlyph& cached = it->second;
    cached.lastUsed = m_Frame;
    if (!added || !m_Glyphs.Render(glyph.face, glyph.bold, glyph.italic, glyph.codepoint, pixelSize, m_GlyphBitmap)) return cached;
    const WebGlyphs::Bitmap& bitmap = m_GlyphBitmap;
    std::vector<unsigned char> rgba(bitmap.coverage.size() * 4, 255);
    // White texels with the coverage as alpha let the vertex colour tint the glyph.
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) rgba[i * 4 + 3] = bitmap.coverage[i];
    cached = {MakeTexture(bitmap.width, bitmap.height, rgba.data()), bitmap.width, bitmap.height, bitmap.left, bitmap.top,
              bitmap.slanted, m_Frame};
    return cached;
}

void WebGlDrawListRenderer::DrawText(const DrawItem& item, int screenWidth, int screenHeight, bool grey) {
    const auto height = static_cast<float>(screenHeight);
    m_Text.ForEach(item, screenHeight, [&](const PlacedText::Glyph& placed) {
        const CachedGlyph& cached = GlyphFor(placed.glyph, placed.pixelSize);
        if (!cached.texture) return;
        // The context counts up from the bottom.
        const float baseline = height - placed.baseline;
        // With a baseline at 500, top 12 and height 15, the quad spans y 497 to 512. If slanted,
        // its top edge moves right by 12 * 0.207 = 2.48 and its bottom edge left by 0.62, so the
        // baseline itself stays put.
        const float x0 = placed.penX + static_cast<float>(cached.left), x1 = x0 + static_cast<float>(cached.width);
        const float y1 = baseline + static_cast<float>(cached.top), y0 = y1 - static_cast<float>(cached.height);
        if (x0 >= static_cast<float>(screenWidth) || x1 <= 0 || y0 >= height || y1 <= 0) return;
        const Color c = grey ? Grey(placed.color) : placed.color;
        // A slanted glyph leans right by its height above the baseline.
        const float lean = cached.slanted ? kSlant : 0;
        const float bottomShift = (y0 - baseline) * lean, topShift = (y1 - baseline) * lean;
        const Vertex corners[4] = {{x0 + bottomShift, y0, 0, 1, c.r, c.g, c.b, c.a},
                                   {x1 + bottomShift, y0, 1, 1, c.r, c.g, c.b, c.a},
                                   {x1 + topShift, y1, 1, 0, c.r, c.g, c.b, c.a},
                                   {x0 + topShift, y1, 0, 0, c.r, c.g, c.b, c.a}};
        // The grey flag stays false, as the texels are white and the colour is already grey; grey
        // and coloured glyphs can then share a batch.
        Batch(cached.texture, false, corners);
    });
}

void WebGlDrawListRenderer::ApplyEffect(const DrawEffect& effect, int width, int height) {
    constexpr const char* kVignetteShader = "Hidden/NBVignetteShader";
    if (!effect.material || effect.material->GetShaderName() != kVignetteShader) return;
    const Material& material = *effect.material;
    const Color color = material.GetColor("_Vignette_Color");
    const Vector4 center = material.GetVector("_Vignette_Center");
    const Vector4 settings = material.GetVector("_Vignette_Settings");
    const WebGlPrograms::Sprite& sprite = m_Programs.GetSprite();
    // The buffer is about to hold bare positions, so the sprite attributes that read whole
    // vertices from it are switched off.
    for (int location : {sprite.position, sprite.uv, sprite.color}) glDisableVertexAttribArray(static_cast<GLuint>(location));
    const WebGlPrograms::Vignette& vignette = m_Programs.GetVignette();
    glUseProgram(vignette.program);
    glUniform4f(vignette.color, color.r, color.g, color.b, color.a);
    glUniform2f(vignette.center, center.x, center.y);
    // x sets the clear radius and y the width of the rise. With 0.5 for both, a pixel 1.25 screen
    // heights from the centre gives t = (1.25 - 1) / 0.5 = 0.5, which is half coverage.
    glUniform2f(vignette.settings, settings.x, settings.y);
    glUniform1f(vignette.aspect, static_cast<float>(width) / static_cast<float>(height));
    static const float kScreen[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kScreen, kScreen, GL_STREAM_DRAW);
    glEnableVertexAttribArray(static_cast<GLuint>(vignette.position));
    glVertexAttribPointer(static_cast<GLuint>(vignette.position), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableVertexAttribArray(static_cast<GLuint>(vignette.position));
}

// A glyph last used in frame 10 is kept through frame 130 and dropped in frame 131. Glyphs drawn
// in the current frame have an age of 0 and stay.
void WebGlDrawListRenderer::EvictUnusedGlyphs() {
    for (auto it = m_GlyphCache.begin(); it != m_GlyphCache.end();) {
        if (m_Frame - it->second.lastUsed > 120) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = m_GlyphCache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
