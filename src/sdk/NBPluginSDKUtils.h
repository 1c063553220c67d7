#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace NBPluginSDK {

class NBPluginSDKUtils {
public:
    // The screen point of a banner placed at `worldPos`, as ForceUpdatePosition takes it:
    // whole pixels with the origin at the top left (truncated toward zero). Without a
    // camera `worldPos` is taken as a screen point (origin at the bottom left).
    static glm::ivec2 GetCustomBannerPosition(engine::Vector2 worldPos, const engine::Camera* camera);
};

}  // namespace NBPluginSDK
