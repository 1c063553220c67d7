#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/drive/Outcome.h"

namespace engine {
class GameObject;
}

namespace engine::drive {

// The screen point at which a finger reaches `target` now, as a player's would: the
// object is active, its point (ScreenPointOf) is on the screen, and the topmost raycast
// hit there is the object or one of its descendants. Otherwise a failure that says
// which: hidden (and by which inactive object), off the screen, covered (naming the
// object on top), or nothing there takes a tap.
Result<Vector2> Aim(const GameObject& target);

// "(420, 780)".
std::string FormatPoint(Vector2 point);

}  // namespace engine::drive
