#include "minigames/Level7_MoveByAngle.h"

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
    local.y += factor * value;
    transform.SetLocalPosition(local);
}

}  // namespace Qiro
