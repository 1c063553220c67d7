#pragma once
#include "minigames/PuzzleVerdict.h"

namespace Qiro {

class Level7_MoveByMouse;
class QSlideRotateAngle;

// Whether the targets of the moving mechanisms can be reached inside their clamps.
// A slider's target is its follower's mark (QLerpMove targetPos, which switches the
// follower's machine to "S_Enter"): the slider held at the mark's x, clamped into
// minX … maxX, must bring the follower within its 0.05 of the mark on every axis. A crank's
// target is its screw's judge ("S_Judge", sent when it is turned anticlockwise at minY):
// the screw must be able to get down there, so its factor must not be 0 unless it starts
// there. The steps say where to drag the slider or how far to turn the crank. A slider
// without a mark or a wheel that drives no screw has no target to miss: it is solvable.
class MechanismSolver {
public:
    static PuzzleVerdict Slider(const Level7_MoveByMouse& slider);
    static PuzzleVerdict Crank(const QSlideRotateAngle& wheel);
};

}  // namespace Qiro
