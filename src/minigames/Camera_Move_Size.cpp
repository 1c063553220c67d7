/*
 * Blends a camera's orthographic size and local position between their values at Awake and a
 * configured close view. AnimFunc and ReAnimFunc only set a flag and restart the shared timer;
 * Update does the moving. While both flags are set, the way back runs first and the zoom in waits.
 */
#include "minigames/Camera_Move_Size.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Qiro {

void Camera_Move_Size::Awake() {
    engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
    mCamera = engine::Ref<engine::Camera>(camera);
    if (camera) mOriginSize = camera->GetOrthographicSize();
    mOriginPos = GetTransform().GetLocalPosition();
}

void Camera_Move_Size::AnimFunc() {
    mIsRun = true;
    mTimer = 0;
}

void Camera_Move_Size::ReAnimFunc() {
    if (const engine::Camera* camera = mCamera.Get()) mReSize = camera->GetOrthographicSize();
    mRePos = GetTransform().GetLocalPosition();
    isRun2 = true;
    mTimer = 0;
}

void Camera_Move_Size::Update() {
    engine::Camera* camera = mCamera.Get();
    if (!camera) return;
    if (isRun2) {
        mTimer += engine::Time::GetDeltaTime();
        // The clamp makes the last frame land exactly on the origin: with time 0.5 and a timer of
        // 0.52 the rate would be 1.04 and overshoot.
        mRate = std::min(Rate(), 1.0f);
        camera->SetOrthographicSize(glm::mix(mReSize, mOriginSize, mRate));
        GetTransform().SetLocalPosition(glm::mix(mRePos, mOriginPos, mRate));
        if (mTimer >= time) isRun2 = false;
        return;
    }
    // A zoom in interrupted by a zoom back still has its flag set here. The timer has then already
    // reached time, so the flag is cleared below without moving the camera.
    if (!mIsRun) return;
    mTimer += engine::Time::GetDeltaTime();
    // NOTE: the last frame sets nothing; the zoom rests where the frame before left it.
    if (mTimer >= time) {
        mIsRun = false;
        return;
    }
    mRate = Rate();
    camera->SetOrthographicSize(glm::mix(mOriginSize, cameraSize, mRate));
    GetTransform().SetLocalPosition(glm::mix(mOriginPos, pos, mRate));
}

}  // namespace Qiro
