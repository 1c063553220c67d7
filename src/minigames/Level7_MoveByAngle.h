#pragma once
// Level7_MoveByAngle: a screw or a hatch driven by a wheel (name it as the wheel's
// QSlideRotateAngle "rotateCom"): every degree turned moves it "factor" (default 0.2)
// local units up its y axis, between "minY" and "maxY" (a step stops at them). Turned
// clockwise at maxY it stays; turned anticlockwise at minY it stays and, while enabled,
// switches its own machine to "S_Judge" on every step (no receiver needed), where the room
// checks what it holds.
#include "minigames/QIRotateAngle.h"

namespace Qiro {

class Level7_MoveByAngle : public QIRotateAngle {
public:
    static constexpr const char* kJudgeState = "S_Judge";

    float minY = 0;
    float maxY = 0;
    float factor = 0.2f;

    void ResponseFunc(float value) override;
};

}  // namespace Qiro
