/*
 * Turns a screen point into a world-space line: along +z from z = -1 without a camera, else along
 * the camera's rotated z axis from that pixel's world point.
 */
#include "engine/widgets/ScreenRay.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

ScreenRay ScreenRay::Through(Vector2 screenPoint, const Camera* camera) {
    ScreenRay ray;
    ray.screenPoint = screenPoint;
    ray.camera = camera;
    ray.origin = {screenPoint.x, screenPoint.y, -1};
    if (camera) {
        ray.origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        ray.direction = camera->GetTransform().GetRotation() * Vector3(0, 0, 1);
    }
    return ray;
}

}  // namespace engine
