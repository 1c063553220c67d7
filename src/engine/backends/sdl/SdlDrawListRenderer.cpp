#include "engine/backends/sdl/SdlDrawListRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlGrey.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Decodes one UTF-8 character at text[i], advancing i; bad bytes read as U+FFFD.
std::uint32_t NextCodepoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    std::uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(length);
    return c;
}

std::uint64_t Hash(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Vignette(renderer) {}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    for (auto* textures : {&m_Textures, &m_GreyTextures}) {
        for (auto& [id, texture] : *textures) {
            if (texture) SDL_DestroyTexture(texture);
        }
    }
    for (auto& [key, text] : m_Text) {
        if (text.texture) SDL_DestroyTexture(text.texture);
    }
}

SDL_Texture* SdlDrawListRenderer::TextureFor(const Texture& texture, bool grey) {
    auto& cache = grey ? m_GreyTextures : m_Textures;
    if (auto it = cache.find(texture.GetInstanceID()); it != cache.end()) return it->second;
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
    cache.emplace(texture.GetInstanceID(), made);
    return made;
}

void SdlDrawListRenderer::Draw(const DrawList& list) {
    ++m_Frame;
    const Color clear = list.GetClearColor();
    SDL_SetRenderDrawColor(m_Renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(m_Renderer);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    const int height = list.GetScreenHeight();
    bool clipping = false;
    // A camera's effects run once its items are drawn, before the next camera's.
    const std::vector<DrawEffect>& effects = list.GetEffects();
    std::size_t nextEffect = 0;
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
        if (item.kind == DrawKind::Text) DrawText(item, height, grey);
        else DrawQuad(item, height, grey);
    }
    if (clipping) SDL_RenderSetClipRect(m_Renderer, nullptr);
    clipping = false;
    applyEffectsBefore(DrawList::kOverlayRank);
    EvictUnusedText();
}

void SdlDrawListRenderer::ApplyEffect(const DrawEffect& effect, int width, int height) {
    if (effect.material && SdlVignettePass::Handles(*effect.material)) m_Vignette.Apply(*effect.material, width, height);
}

void SdlDrawListRenderer::DrawQuad(const DrawItem& item, int screenHeight, bool grey) {
    SDL_Texture* texture = item.texture ? TextureFor(*item.texture, grey) : nullptr;
    if (item.texture && !texture) return;
    const float texWidth = item.texture ? static_cast<float>(item.texture->GetWidth()) : 1;
    const float texHeight = item.texture ? static_cast<float>(item.texture->GetHeight()) : 1;
    const Color tint = grey ? GreyColor(item.color) : item.color;
    const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    // UV corners in the item's corner order; textures have their origin at the top left.
    const float u0 = item.uv.xMin() / texWidth, u1 = item.uv.xMax() / texWidth;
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

void SdlDrawListRenderer::BuildPieces(const DrawItem& item, bool grey) {
    m_Pieces.clear();
    int remaining = item.visibleCharacters < 0 ? INT32_MAX : item.visibleCharacters;
    for (const TextRun& run : *item.runs) {
        const float points = run.size > 0 ? run.size * item.fontScale : item.fontSize;
        const int pixelSize = std::max(1, static_cast<int>(std::lround(points)));
        const Color runColor = run.hasColor ? run.color.WithAlpha(run.color.a * item.color.a) : item.color;
        const Color color = grey ? GreyColor(runColor) : runColor;
        std::size_t i = 0;
        while (i < run.text.size() && remaining > 0) {
            const std::size_t start = i;
            const std::uint32_t c = NextCodepoint(run.text, i);
            --remaining;
            Piece piece;
            piece.pixelSize = pixelSize;
            piece.bold = run.bold;
            piece.italic = run.italic;
            piece.color = color;
            if (c == '\n') {
                piece.newline = true;
                m_Pieces.push_back(piece);
                continue;
            }
            piece.face = m_Fonts.FaceFor(c, pixelSize);
            piece.space = c == ' ';
            piece.text.assign(run.text, start, i - start);
            // Latin words stay together; CJK characters may break anywhere.
            if (!m_Pieces.empty()) {
                Piece& last = m_Pieces.back();
                const bool joinable = !last.newline && !last.space && !piece.space && last.face == piece.face &&
                                      last.pixelSize == pixelSize && last.bold == piece.bold && last.italic == piece.italic &&
                                      last.color == piece.color && piece.face == SdlFonts::Face::Latin;
                if (joinable) {
                    last.text += piece.text;
                    continue;
                }
            }
            m_Pieces.push_back(std::move(piece));
        }
    }
    for (Piece& piece : m_Pieces) {
        if (piece.newline) continue;
        TTF_Font* font = m_Fonts.Get(piece.face, piece.pixelSize, piece.bold, piece.italic);
        if (!font || TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, &piece.height) != 0) piece.width = piece.height = 0;
        if (font) piece.height = TTF_FontLineSkip(font);
    }
}

SdlDrawListRenderer::CachedText* SdlDrawListRenderer::RenderPiece(const Piece& piece) {
    std::uint64_t key = 1469598103934665603ull;
    key = Hash(key, piece.text.data(), piece.text.size());
    const int style[4] = {static_cast<int>(piece.face), piece.pixelSize, piece.bold, piece.italic};
    key = Hash(key, style, sizeof(style));
    auto it = m_Text.find(key);
    if (it == m_Text.end()) {
        CachedText cached;
        TTF_Font* font = m_Fonts.Get(piece.face, piece.pixelSize, piece.bold, piece.italic);
        if (font) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                cached.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
                cached.width = surface->w;
                cached.height = surface->h;
                SDL_FreeSurface(surface);
                if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = m_Text.emplace(key, cached).first;
    }
    it->second.lastUsed = m_Frame;
    return &it->second;
}

void SdlDrawListRenderer::DrawText(const DrawItem& item, int screenHeight, bool grey) {
    if (!item.runs || item.runs->empty()) return;
    BuildPieces(item, grey);
    // The rect on the screen (SDL coordinates, y down).
    float minX = item.corners[0].x, maxX = minX, minY = item.corners[0].y, maxY = minY;
    for (const Vector2& c : item.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const float left = minX, top = static_cast<float>(screenHeight) - maxY;
    const float width = maxX - minX, height = maxY - minY;

    // Lines: [first piece, end piece) with their width and height.
    struct Line {
        std::size_t begin, end;
        int width, height;
    };
    std::vector<Line> lines;
    Line line{0, 0, 0, 0};
    const int defaultHeight = std::max(1, static_cast<int>(std::lround(item.fontSize * 1.2f)));
    for (std::size_t i = 0; i < m_Pieces.size(); ++i) {
        const Piece& piece = m_Pieces[i];
        if (piece.newline) {
            line.end = i;
            if (line.height == 0) line.height = defaultHeight;
            lines.push_back(line);
            line = {i + 1, i + 1, 0, 0};
            continue;
        }
        if (line.end > line.begin && width > 0 && static_cast<float>(line.width + piece.width) > width + 0.5f && !piece.space) {
            lines.push_back(line);
            line = {i, i, 0, 0};
        }
        if (line.end == line.begin && piece.space) {  // no space at the start of a wrapped line
            line.begin = line.end = i + 1;
            continue;
        }
        line.end = i + 1;
        line.width += piece.width;
        line.height = std::max(line.height, piece.height);
    }
    if (line.height == 0) line.height = defaultHeight;
    lines.push_back(line);

    int total = 0;
    for (const Line& l : lines) total += static_cast<int>(std::lround(static_cast<float>(l.height) * item.lineSpacing));
    const int anchor = static_cast<int>(item.alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
    float y = top + (row == 0 ? 0 : row == 1 ? (height - static_cast<float>(total)) * 0.5f : height - static_cast<float>(total));
    for (const Line& l : lines) {
        float x = left + (column == 0 ? 0 : column == 1 ? (width - static_cast<float>(l.width)) * 0.5f : width - static_cast<float>(l.width));
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const Piece& piece = m_Pieces[i];
            if (piece.newline || piece.text.empty()) continue;
            CachedText* cached = RenderPiece(piece);
            if (cached->texture) {
                SDL_SetTextureColorMod(cached->texture, Channel(piece.color.r), Channel(piece.color.g), Channel(piece.color.b));
                SDL_SetTextureAlphaMod(cached->texture, Channel(piece.color.a));
                const SDL_FRect target{x, y + static_cast<float>(l.height - cached->height), static_cast<float>(cached->width),
                                       static_cast<float>(cached->height)};
                SDL_RenderCopyF(m_Renderer, cached->texture, nullptr, &target);
            }
            x += static_cast<float>(piece.width);
        }
        y += static_cast<float>(l.height) * item.lineSpacing;
    }
}

void SdlDrawListRenderer::EvictUnusedText() {
    for (auto it = m_Text.begin(); it != m_Text.end();) {
        if (m_Frame - it->second.lastUsed > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_Text.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
