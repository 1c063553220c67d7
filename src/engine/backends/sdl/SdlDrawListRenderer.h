#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlVignettePass.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a frame's draw list with an SDL renderer: sprites and images as textured quads
// (any rotation, scale, tint and alpha), plain quads, and text laid out in its rect with
// word wrap, alignment and the two type faces. Pictures are loaded once per texture;
// rendered text is cached by content and dropped when unused for a while.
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

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    struct Piece {
        std::string text;
        SdlFonts::Face face = SdlFonts::Face::Latin;
        int pixelSize = 0;
        bool bold = false;
        bool italic = false;
        Color color;
        int width = 0;
        int height = 0;
        bool space = false;
        bool newline = false;
    };

    SDL_Texture* TextureFor(const Texture& texture, bool grey);
    void DrawQuad(const DrawItem& item, int screenHeight, bool grey);
    void ApplyEffect(const DrawEffect& effect, int width, int height);
    void DrawText(const DrawItem& item, int screenHeight, bool grey);
    void BuildPieces(const DrawItem& item, bool grey);
    CachedText* RenderPiece(const Piece& piece);
    void EvictUnusedText();

    SDL_Renderer* m_Renderer;
    SdlFonts m_Fonts;
    SdlVignettePass m_Vignette;
    std::unordered_map<int, SDL_Texture*> m_Textures;  // by texture instance id; nullptr: failed
    std::unordered_map<int, SDL_Texture*> m_GreyTextures;  // their grey copies, made on first use
    std::unordered_map<std::uint64_t, CachedText> m_Text;
    std::vector<Piece> m_Pieces;
    long long m_Frame = 0;
};

}  // namespace engine
