#pragma once
#include "engine/core/Math.h"
#include "engine/drive/Outcome.h"

namespace engine::drive {

// Where a finger closes the full-screen ad of the desktop SDK stand-in: the centre of its
// close control, in screen pixels (origin bottom left). Fails while no full-screen ad is
// open, or while it still plays (the control is offered only once it has ended).
Result<Vector2> AdCloseControl();

}  // namespace engine::drive
