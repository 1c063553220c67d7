#pragma once
#include "engine/core/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Grey drawing for materials whose shader draws grey (ShaderFeatures): a picture's grey
// copy and grey tints, by luminance (0.299 R + 0.587 G + 0.114 B), alpha kept.
Color GreyColor(Color color);
// A blended texture of the surface in grey; nullptr when SDL cannot make it. The surface
// is not changed.
SDL_Texture* MakeGreyTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
