/*
 * Clamps the dragged x into minX to maxX before moving the slider and telling its follower the
 * result.
 */
#include "minigames/Level7_MoveByMouse.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "minigames/QLerpMove.h"

namespace Qiro {

void Level7_MoveByMouse::UpdatePos() {
    mPos.x = std::min(std::max(mPos.x, minX), maxX);
    GetTransform().SetPosition(mPos);
    if (QLerpMove* follower = jLerpMove.Get()) follower->UpdatePosFunc(mPos);
}

}  // namespace Qiro
