#include "minigames/QLerpMove.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace Qiro {

// NOTE: the point followed starts where the follower is, so an axis it does not follow
// stays as placed instead of being drawn to the world origin.
void QLerpMove::Awake() { mTargetPos = GetTransform().GetPosition(); }

void QLerpMove::UpdatePosFunc(engine::Vector3 position) {
    mIsLerp = true;
    if (isX) mTargetPos.x = position.x;
    if (isY) mTargetPos.y = position.y;
    mTargetPos.z = position.z;
}

void QLerpMove::Update() {
    if (!mIsLerp) return;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 now = glm::mix(transform.GetPosition(), mTargetPos, engine::Time::GetDeltaTime() * speed);
    transform.SetPosition(now);
    if (isX && std::abs(now.x - mTargetPos.x) <= kNear) mIsLerp = false;
    if (isY && std::abs(now.y - mTargetPos.y) <= kNear) mIsLerp = false;
    const engine::Transform* goal = targetPos.Get();
    if (goal && glm::distance(now, goal->GetPosition()) < kNear) {
        mIsLerp = false;
        SendMessage("SetState", std::string(kEnterState), false);
    }
}

void QLerpMove::JudgeFunc() {
    mIsLerp = false;
    const engine::Transform* goal = targetPos.Get();
    if (goal && glm::distance(goal->GetLocalPosition(), GetTransform().GetLocalPosition()) < kNear) {
        SendMessage("SetState", std::string(kEnterState), false);
    }
}

}  // namespace Qiro
