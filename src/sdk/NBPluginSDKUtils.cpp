/*
 * Converts a banner's position to top-left pixels, projecting it from the plane z = 0 when a
 * camera is given.
 */
#include "sdk/NBPluginSDKUtils.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace NBPluginSDK {

glm::ivec2 NBPluginSDKUtils::GetCustomBannerPosition(engine::Vector2 worldPos, const engine::Camera* camera) {
    engine::Vector2 screen = worldPos;
    if (camera) {
        const engine::Vector3 projected = camera->WorldToScreenPoint({worldPos, 0});
        screen = {projected.x, projected.y};
    }
    // Flips the y axis: on a screen 1920 high, y = 1820.5 is 99.5 from the top and is returned as
    // 99.
    const float fromTop = static_cast<float>(engine::Screen::GetHeight()) - screen.y;
    return {static_cast<int>(screen.x), static_cast<int>(fromTop)};
}

}  // namespace NBPluginSDK
