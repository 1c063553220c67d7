#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;

// The line a screen point stands for in world space, through a canvas's event camera
// (nullptr: screen overlays, where world units are screen pixels). Made once per pointer
// event and camera, so that testing many rects against one point converts it once.
struct ScreenRay {
    Vector2 screenPoint{0, 0};
    const Camera* camera = nullptr;
    Vector3 origin{0, 0, -1};
    Vector3 direction{0, 0, 1};

    static ScreenRay Through(Vector2 screenPoint, const Camera* camera);
};

}  // namespace engine
