/*
 * Moves the object by a fresh random offset each frame while a shake runs, then puts it back.
 * Start records the rest position, and each offset is added to that, so offsets do not accumulate.
 */
#include "minigames/ShakeCom.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/NBUtility.h"

namespace Qiro {

void ShakeCom::Start() {
    m_Random.seed(static_cast<std::minstd_rand::result_type>(Nimbo::NBUtility::GetRandomSeed()));
    mInitPos = GetTransform().GetLocalPosition();
    // With the defaults, 0.02 / 0.3 * 0.7 is about 0.047 a frame, which takes 0.7 down to zero in
    // 15 frames. The test keeps a shakeTime of zero out of the division.
    mOffsetAmountLess = shakeTime > 0 ? 0.02f / shakeTime * shakeAmount : shakeAmount;
    mShakeAmount = shakeAmount;
}

// Draws points in the cube from -1 to 1 until one falls inside the unit ball, as about half do.
engine::Vector3 ShakeCom::InsideUnitSphere() {
    std::uniform_real_distribution<float> axis(-1, 1);
    for (;;) {
        const engine::Vector3 point(axis(m_Random), axis(m_Random), axis(m_Random));
        if (glm::dot(point, point) <= 1) return point;
    }
}

void ShakeCom::Update() {
    if (!mIsRun) return;
    const engine::Vector3 shake = InsideUnitSphere() * mShakeAmount;
    mPos = mInitPos + engine::Vector3(isHorizontal ? shake.x : 0, isVertical ? shake.y : 0, 0);
    GetTransform().SetLocalPosition(mPos);
    mRunTime += engine::Time::GetDeltaTime();
    // Once a frame, whatever the frame's length: the fall-off is paced for 50 frames a second.
    if (isAmountLess) mShakeAmount -= mOffsetAmountLess;
    if (mRunTime >= shakeTime) InitFunc();
}

void ShakeCom::ReRunFunc() {
    mIsRun = true;
    mRunTime = 0;
    mShakeAmount = shakeAmount;
    GetTransform().SetLocalPosition(mInitPos);
}

void ShakeCom::InitFunc() {
    mIsRun = false;
    mRunTime = 0;
    mShakeAmount = shakeAmount;
    GetTransform().SetLocalPosition(mInitPos);
}

}  // namespace Qiro
