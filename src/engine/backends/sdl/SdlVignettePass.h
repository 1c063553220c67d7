#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Material;

// Draws the game's vignette shader ("Hidden/NBVignetteShader") with an SDL renderer, which
// runs no shaders: a screen-sized layer of the vignette colour whose coverage grows with
// the distance from the centre is blended over what has been drawn so far.
//
// The shader's properties: "_Vignette_Color" (the colour; its alpha scales the coverage),
// "_Vignette_Center" (x, y: the centre in texture coordinates, origin bottom left) and
// "_Vignette_Settings" (x: intensity, y: smoothness). Distances are measured in screen
// heights, so the clear area is round. Within radius 1.5 - intensity of the centre the
// frame is untouched; the coverage rises smoothly to full over the next `smoothness`
// screen heights. An intensity of 1.5 leaves only the centre point clear; -0.01 clears
// more than a whole screen from any centre on it.
// The layer is rebuilt only when a property or the screen size changes.
class SdlVignettePass {
public:
    static constexpr const char* kShaderName = "Hidden/NBVignetteShader";

    explicit SdlVignettePass(SDL_Renderer* renderer) : m_Renderer(renderer) {}
    ~SdlVignettePass();
    SdlVignettePass(const SdlVignettePass&) = delete;
    SdlVignettePass& operator=(const SdlVignettePass&) = delete;

    static bool Handles(const Material& material);
    // Blends the vignette of the material over the whole render target.
    void Apply(const Material& material, int width, int height);

    // Coverage of the vignette colour, 0..1, at a point in texture coordinates of a
    // target `aspect` (width / height) wide.
    static float Coverage(Vector2 uv, Vector2 center, float aspect, float intensity, float smoothness);
    // Fills RGBA8 pixels (rows top first) of a width x height layer.
    static void FillLayer(std::uint8_t* pixels, int pitch, int width, int height, Color color, Vector2 center, float intensity,
                          float smoothness);

private:
    struct Settings {
        Color color;
        Vector2 center{0, 0};
        float intensity = 0;
        float smoothness = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Settings&) const = default;
    };

    SDL_Renderer* m_Renderer;
    SDL_Texture* m_Layer = nullptr;
    Settings m_Built;
    bool m_HasLayer = false;
    bool m_Failed = false;  // reported once; later frames skip the pass
};

}  // namespace engine
