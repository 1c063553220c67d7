#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
struct ScreenRay;

// Clips the graphics below its object to its own rect: they are drawn only inside it and
// pointer raycasts outside it do not hit them. The rect is taken axis-aligned on the
// screen (rotated masks clip to their bounding box).
class RectMask2D : public Component {
public:
    // Whether a screen point lies inside the mask's rect.
    bool Contains(Vector2 screenPoint, const Camera* eventCamera) const;
    bool Contains(const ScreenRay& ray) const;
};

}  // namespace engine
