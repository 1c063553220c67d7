#include "minigames/Level7_MoveByAngle.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"

namespace Qiro {

void Level7_MoveByAngle::ResponseFunc(float value) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 local = transform.GetLocalPosition();
    if (value > 0 && local.y >= maxY) return;
    if (value < 0 && local.y <= minY) {
        if (IsEnabled()) SendMessage("SetState", std::string(kJudgeState), false);
        return;
    }
    // A step never carries it past a clamp it had not passed already.
    const float moved = local.y + factor * value;
    local.y = moved > local.y ? std::min(moved, std::max(local.y, maxY)) : std::max(moved, std::min(local.y, minY));
    transform.SetLocalPosition(local);
}

}  // namespace Qiro
