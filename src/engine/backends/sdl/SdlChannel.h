#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A colour channel from 0..1 (clamped) to SDL's 0..255.
inline Uint8 SdlChannel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace engine
