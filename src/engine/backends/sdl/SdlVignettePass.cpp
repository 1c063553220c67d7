/*
 * Computes a vignette on the CPU, pixel by pixel, into a texture that is then blended over the
 * frame. Apply gathers the material's values and the target size, compares them with those the
 * stored texture was built from, and runs FillLayer, which asks Coverage for each pixel, only when
 * they differ. Otherwise a frame costs one texture copy. A failure to create or lock the texture
 * turns the pass off for good.
 */
#include "engine/backends/sdl/SdlVignettePass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlChannel.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr const char* kColorProperty = "_Vignette_Color";
constexpr const char* kCenterProperty = "_Vignette_Center";
constexpr const char* kSettingsProperty = "_Vignette_Settings";
// The intensity that closes the clear area to its centre.
constexpr float kClosedIntensity = 1.5f;

}  // namespace

// SDL frees a renderer's textures with the renderer, so this must run while the renderer still
// exists.
SdlVignettePass::~SdlVignettePass() {
    if (m_Layer) SDL_DestroyTexture(m_Layer);
}

bool SdlVignettePass::Handles(const Material& material) { return material.GetShaderName() == kShaderName; }

float SdlVignettePass::Coverage(Vector2 uv, Vector2 center, float aspect, float intensity, float smoothness) {
    const float dx = (uv.x - center.x) * aspect;
    const float dy = uv.y - center.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float radius = kClosedIntensity - intensity;
    // The floor on smoothness avoids a division by zero and gives a hard edge instead. With
    // intensity 1 and smoothness 0.4 the radius is 0.5; a distance of 0.6 gives t = 0.25, which
    // the curve below turns into about 0.16.
    const float t = std::clamp((distance - radius) / std::max(smoothness, 1e-4f), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void SdlVignettePass::FillLayer(std::uint8_t* pixels, int pitch, int width, int height, Color color, Vector2 center,
                                float intensity, float smoothness) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Uint8 r = SdlChannel(color.r), g = SdlChannel(color.g), b = SdlChannel(color.b);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        // Samples are taken at pixel centres, and v is flipped because rows run downwards: of 4
        // rows, the first has v = 0.875 and the last 0.125.
        const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float coverage = Coverage({u, v}, center, aspect, intensity, smoothness);
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            p[0] = r, p[1] = g, p[2] = b, p[3] = SdlChannel(coverage * color.a);
        }
    }
}

void SdlVignettePass::Apply(const Material& material, int width, int height) {
    if (width <= 0 || height <= 0 || m_Failed) return;
    const Vector4 center = material.GetVector(kCenterProperty);
    const Vector4 settings = material.GetVector(kSettingsProperty);
    const Settings wanted{material.GetColor(kColorProperty), {center.x, center.y}, settings.x, settings.y, width, height};
    if (!m_HasLayer || !(wanted == m_Built)) {
        // A texture cannot be resized, so a new size needs a new one; a change of colour or shape
        // reuses it.
        if (m_Layer && (m_Built.width != width || m_Built.height != height)) {
            SDL_DestroyTexture(m_Layer);
            m_Layer = nullptr;
        }
        if (!m_Layer) {
            m_Layer = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
            if (!m_Layer) {
                Log::Error(Str("vignette: no layer of ", width, " x ", height, " pixels: ", SDL_GetError(),
                               "; frames are drawn without the vignette"));
                m_Failed = true;
                return;
            }
            SDL_SetTextureBlendMode(m_Layer, SDL_BLENDMODE_BLEND);
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_Layer, nullptr, &pixels, &pitch) != 0) {
            Log::Error(Str("vignette: the layer cannot be written: ", SDL_GetError(), "; frames are drawn without the vignette"));
            m_Failed = true;
            return;
        }
        // Locked pixels of a streaming texture are write-only and may not hold the old content, so
        // the whole layer is filled.
        FillLayer(static_cast<std::uint8_t*>(pixels), pitch, width, height, wanted.color, wanted.center, wanted.intensity,
                  wanted.smoothness);
        SDL_UnlockTexture(m_Layer);
        m_Built = wanted;
        m_HasLayer = true;
    }
    SDL_RenderCopy(m_Renderer, m_Layer, nullptr, nullptr);
}

}  // namespace engine
