#pragma once
// Level7_MoveByMouse: a slider dragged along a rail (a ladder, a telescope).
//
// Content: a collider to take the drag, and
//   "isX", "isY"   the axes it follows the finger on (the others stay as placed)
//   "minX", "maxX" the world x it is kept between
//   "jLerpMove"    optionally a QLerpMove that follows it smoothly (a lens), told the
//                  slider's new position after every move
// It saves nothing; a room that must remember where it was keeps that in its machine.
#include "engine/core/Ref.h"
#include "minigames/MoveFixedDir.h"

namespace Qiro {

class QLerpMove;

class Level7_MoveByMouse : public MoveFixedDir {
public:
    float minX = 0;
    float maxX = 0;
    engine::Ref<QLerpMove> jLerpMove;

    void UpdatePos() override;
};

}  // namespace Qiro
