#pragma once
// SetShaderTime: gives its sprite's shader a clock (a flame's flicker, light through dust).
//
// Content: on an object with a SpriteRenderer; the message "RunFunc" (from the room's
// machine or an animation event) sets the material's float "_CustomTime" to the seconds
// since the scene loaded. The renderer gets its own copy of its material when the component
// is created, so the clock never reaches the other sprites that shared it.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace Qiro {

class SetShaderTime : public engine::Component {
public:
    static constexpr const char* kTimeProperty = "_CustomTime";

    std::shared_ptr<engine::Material> mMaterial;

    void Awake() override;
    void RunFunc();
};

}  // namespace Qiro
