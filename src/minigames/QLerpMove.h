#pragma once
// QLerpMove: an object that follows another smoothly (a lens following its telescope).
//
// Content:
//   "isX", "isY" the axes it follows; on the others it stays where it is
//   "speed"      how fast: each frame it closes frame time x speed of what is left
//                (default 1)
//   "targetPos"  the transform of the place it must reach
// A mover (Level7_MoveByMouse "jLerpMove") gives it the point to follow. Once it is within
// 0.05 of targetPos it stops and switches its own machine to "S_Enter" (no receiver
// needed); the message "JudgeFunc" stops it and does the same when it is that close.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Qiro {

class QLerpMove : public engine::Component {
public:
    static constexpr const char* kEnterState = "S_Enter";
    static constexpr float kNear = 0.05f;

    bool isX = false;
    bool isY = false;
    float speed = 1;
    engine::Ref<engine::Transform> targetPos;

    bool mIsLerp = false;
    engine::Vector3 mTargetPos{0, 0, 0};

    void Awake() override;
    void Update() override;
    // A new point to follow (world).
    void UpdatePosFunc(engine::Vector3 position);
    void JudgeFunc();
};

}  // namespace Qiro
