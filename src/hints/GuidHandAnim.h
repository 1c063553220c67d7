#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// A hand that shows a downward swipe: from the top of the screen (its local position
// (0, camera size x 100 - 100), the camera size being the director's) to the world
// origin in 1 s with in-out quintic easing, again and again from the top.
class GuidHandAnim : public engine::Component {
public:
    static constexpr float kSeconds = 1.0f;

    void Start() override;
};

}  // namespace Qiro
