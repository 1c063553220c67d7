#pragma once
#include "engine/core/Math.h"
#include "engine/drive/Outcome.h"

namespace engine {
class GameObject;
}

namespace engine::drive {

// Where a finger aims at an object, in screen pixels (origin bottom left): the centre of
// a UI rect through its canvas's camera; else the centre of its 2D collider, else of its
// sprite, else its position, as the main camera sees them. It may lie off the screen;
// Aim says whether a tap there reaches the object. Fails only when there is no camera to
// see a scene object through.
Result<Vector2> ScreenPointOf(const GameObject& object);

}  // namespace engine::drive
