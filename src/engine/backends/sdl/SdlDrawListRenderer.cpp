/*
 * Turns a draw list into SDL calls. Draw walks the items in list order, sets or lifts the clip for
 * each, hands it to the quad or the text path, and runs a camera's effects before the items of
 * later cameras. Pictures stay for the renderer's life, while glyph pictures carry the number of
 * the frame that last used them and are dropped by the sweep that ends Draw.
 */
#include "engine/backends/sdl/SdlDrawListRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlChannel.h"
#include "engine/backends/sdl/SdlGrey.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/render/Texture.h"

namespace engine {
SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Vignette(renderer) {}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    // Only the maps by file own picture textures. The maps by instance id hold the same pointers,
    // so destroying those as well would free a texture twice.
    for (auto* textures : {&m_Pictures, &m_GreyPictures}) {
        for (auto& [id, texture] : *textures) {
            if (texture) SDL_DestroyTexture(texture);
        }
    }
    for (auto& [key, glyph] : m_Glyphs) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
}

// Looks up by instance id first, then by file, so two textures of one file share one SDL texture.
// A failure is stored as nullptr in both maps, which makes later calls return at once without
// loading or logging again.
SDL_Texture* SdlDrawListRenderer::TextureFor(const Texture& texture, bool grey) {
    auto& cache = grey ? m_GreyTextures : m_Textures;
    if (auto it = cache.find(texture.GetInstanceID()); it != cache.end()) return it->second;
    auto [picture, added] = (grey ? m_GreyPictures : m_Pictures).try_emplace(texture.GetFile().string(), nullptr);
    if (!added) {
        cache.emplace(texture.GetInstanceID(), picture->second);
        return picture->second;
    }
    SDL_Texture* made = nullptr;
    if (SDL_Surface* surface = IMG_Load(texture.GetFile().c_str())) {
        made = grey ? MakeGreyTexture(m_Renderer, surface) : SDL_CreateTextureFromSurface(m_Renderer, surface);
        SDL_FreeSurface(surface);
        if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    }
    if (!made) {
        Log::Error(Str("picture '", texture.GetResourcePath(), "' (", texture.GetFile().string(), ") cannot be drawn",
                       grey ? " in grey: " : ": ", IMG_GetError()));
    }
    picture->second = made;
    cache.emplace(texture.GetInstanceID(), made);
    return made;
}

void SdlDrawListRenderer::Draw(const DrawList& list) {
    ++m_Frame;
    m_DrawnGlyphs.clear();
    const Color clear = list.GetClearColor();
    SDL_SetRenderDrawColor(m_Renderer, SdlChannel(clear.r), SdlChannel(clear.g), SdlChannel(clear.b), 255);
    SDL_RenderClear(m_Renderer);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    const int height = list.GetScreenHeight();
    bool clipping = false;
    // A camera's effects run once its items are drawn, before the next camera's.
    const std::vector<DrawEffect>& effects = list.GetEffects();
    std::size_t nextEffect = 0;
    // Relies on effects and items both coming in rising camera rank, as nextEffect only moves
    // forward. With effects of rank 0 and 1 and items of rank 0, 0 and 2, both effects run just
    // before the rank 2 item. The clip is lifted first because an effect covers the whole target.
    const auto applyEffectsBefore = [&](int cameraRank) {
        while (nextEffect < effects.size() && effects[nextEffect].cameraRank < cameraRank) {
            if (clipping) {
                SDL_RenderSetClipRect(m_Renderer, nullptr);
                clipping = false;
            }
            ApplyEffect(effects[nextEffect++], list.GetScreenWidth(), height);
        }
    };
    for (const DrawItem& item : list.GetItems()) {
        applyEffectsBefore(item.cameraRank);
        if (item.clipped) {
            // The clip's top edge becomes SDL's y: on a screen 960 high, a yMax of 900.5 rounds up
            // to 901 and gives row 59.
            const SDL_Rect clip{static_cast<int>(std::floor(item.clip.xMin())),
                                height - static_cast<int>(std::ceil(item.clip.yMax())),
                                static_cast<int>(std::ceil(item.clip.width)), static_cast<int>(std::ceil(item.clip.height))};
            SDL_RenderSetClipRect(m_Renderer, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            clipping = false;
        }
        const bool grey = item.material && ShaderFeatures::DrawsGrey(*item.material);
        if (item.kind == DrawKind::Text) DrawText(item, list.GetScreenWidth(), height, grey);
        else DrawQuad(item, height, grey);
    }
    if (clipping) SDL_RenderSetClipRect(m_Renderer, nullptr);
    clipping = false;
    // Effects still waiting after the last item run here if their rank is below the overlay's. An
    // item of overlay rank has already triggered them from the loop, so they stay beneath it.
    applyEffectsBefore(DrawList::kOverlayRank);
    EvictUnusedGlyphs();
}

void SdlDrawListRenderer::ApplyEffect(const DrawEffect& effect, int width, int height) {
    if (effect.material && SdlVignettePass::Handles(*effect.material)) m_Vignette.Apply(*effect.material, width, height);
}

void SdlDrawListRenderer::DrawQuad(const DrawItem& item, int screenHeight, bool grey) {
    SDL_Texture* texture = item.texture ? TextureFor(*item.texture, grey) : nullptr;
    // A picture that failed to load skips the item; going on with a null texture would draw a
    // solid shape in the tint instead.
    if (item.texture && !texture) return;
    const float texWidth = item.texture ? static_cast<float>(item.texture->GetWidth()) : 1;
    const float texHeight = item.texture ? static_cast<float>(item.texture->GetHeight()) : 1;
    const Color tint = grey ? GreyColor(item.color) : item.color;
    const SDL_Color color{SdlChannel(tint.r), SdlChannel(tint.g), SdlChannel(tint.b), SdlChannel(tint.a)};
    // UV corners in the item's corner order; textures have their origin at the top left.
    const float u0 = item.uv.xMin() / texWidth, u1 = item.uv.xMax() / texWidth;
    // The uv rectangle is in picture pixels counted from the bottom: y from 20 to 60 in a picture
    // 100 high gives v0 = 0.8 and v1 = 0.4.
    const float v0 = 1 - item.uv.yMin() / texHeight, v1 = 1 - item.uv.yMax() / texHeight;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = item.corners[static_cast<std::size_t>(i)];
        vertices[i].position = {p.x, static_cast<float>(screenHeight) - p.y};
        vertices[i].color = color;
        vertices[i].tex_coord = uv[i];
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_Renderer, texture, vertices, 4, kIndices, 6);
}

// The reference stays valid while other glyphs are added, since unordered_map does not move its
// elements, and ends when the sweep erases the entry. A glyph whose font or picture fails keeps a
// null texture and is not tried again while it stays cached.
SdlDrawListRenderer::CachedGlyph& SdlDrawListRenderer::GlyphFor(const LaidOutGlyph& glyph, int pixelSize) {
    auto [it, added] = m_Glyphs.try_emplace(PlacedText::GlyphKey(glyph, pixelSize));
    CachedGlyph& cached = it->second;
    cached.lastUsed = m_Frame;
    if (!added) return cached;
    TTF_Font* font = m_Fonts.Get(glyph.face, pixelSize, glyph.bold, glyph.italic);
    if (!font) return cached;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, glyph.codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // SDL_ttf's picture of a glyph starts at its left bearing when that is negative, else
    // at the pen, and its top is the font's ascent above the baseline.
    cached.left = std::min(0, minX);
    cached.ascent = TTF_FontAscent(font);
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, glyph.codepoint, SDL_Color{255, 255, 255, 255})) {
        cached.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
        cached.width = surface->w;
        cached.height = surface->h;
        SDL_FreeSurface(surface);
        if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    return cached;
}

void SdlDrawListRenderer::DrawText(const DrawItem& item, int screenWidth, int screenHeight, bool grey) {
    m_Text.ForEach(item, screenHeight, [&](const PlacedText::Glyph& placed) {
        // Fetched before the visibility test because the test needs the picture's size, so glyphs
        // off the screen are cached and kept in use too.
        const CachedGlyph& cached = GlyphFor(placed.glyph, placed.pixelSize);
        const SDL_FRect target{placed.penX + static_cast<float>(cached.left), placed.baseline - static_cast<float>(cached.ascent),
                               static_cast<float>(cached.width), static_cast<float>(cached.height)};
        const bool onScreen = target.x < static_cast<float>(screenWidth) && target.x + target.w > 0 &&
                              target.y < static_cast<float>(screenHeight) && target.y + target.h > 0;
        if (!cached.texture || !onScreen) return;
        const Color color = grey ? GreyColor(placed.color) : placed.color;
        // The glyph is cached in white and tinted here. Colour and alpha stay set on the shared
        // texture, so they must be given before each copy.
        SDL_SetTextureColorMod(cached.texture, SdlChannel(color.r), SdlChannel(color.g), SdlChannel(color.b));
        SDL_SetTextureAlphaMod(cached.texture, SdlChannel(color.a));
        SDL_RenderCopyF(m_Renderer, cached.texture, nullptr, &target);
        if (m_RecordGlyphs) {
            m_DrawnGlyphs.push_back({item.sourceId, placed.glyph.codepoint, placed.penX, placed.baseline, placed.pixelSize});
        }
    });
}

void SdlDrawListRenderer::EvictUnusedGlyphs() {
    for (auto it = m_Glyphs.begin(); it != m_Glyphs.end();) {
        // A glyph last used in frame 10 survives frame 130 and goes in frame 131, where the
        // difference is 121. Those used in the current frame have a difference of 0.
        if (m_Frame - it->second.lastUsed > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_Glyphs.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
