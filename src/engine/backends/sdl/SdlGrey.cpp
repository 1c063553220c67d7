/*
 * Turns colours and whole pictures grey by weighing their channels into one brightness value, with
 * alpha left alone.
 */
#include "engine/backends/sdl/SdlGrey.h"

#include <SDL.h>

#include <cmath>

namespace engine {

Color GreyColor(Color color) {
    const float y = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {y, y, y, color.a};
}

SDL_Texture* MakeGreyTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    // The conversion gives a copy whose bytes lie as R, G, B, A in memory on either byte order,
    // which the indexing below relies on.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    if (SDL_LockSurface(copy) == 0) {
        for (int y = 0; y < copy->h; ++y) {
            auto* row = static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch;
            for (int x = 0; x < copy->w; ++x) {
                Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
                // Pure red (255, 0, 0) gives 76.245, stored as 76 in all three channels.
                const long grey = std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
                p[0] = p[1] = p[2] = static_cast<Uint8>(grey > 255 ? 255 : grey);
            }
        }
        SDL_UnlockSurface(copy);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, copy);
    SDL_FreeSurface(copy);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
