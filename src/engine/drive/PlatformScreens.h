#pragma once
#include "engine/core/Math.h"
#include "engine/drive/Outcome.h"

namespace engine::drive {

// Where a finger closes the full-screen ad of the desktop SDK stand-in: the centre of its
// close control, in screen pixels (origin bottom left). Fails while no full-screen ad is
// open, or while it still plays (the control is offered only once it has ended).
Result<Vector2> AdCloseControl();

// Where a finger answers the platform's top dialog box: the centre of its confirming
// button (`confirm`) or of its other one. Fails while no box is open, or when the box has
// no such button.
Result<Vector2> DialogButton(bool confirm);

}  // namespace engine::drive
