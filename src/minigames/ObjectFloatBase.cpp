/*
 * Runs a wait-then-drift cycle: enabling arms the countdown, Update runs it down and then calls
 * the derived Float once per frame until the object is disabled.
 */
#include "minigames/ObjectFloatBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qiro {

void ObjectFloatBase::Start() {
    const engine::Vector3 local = GetTransform().GetLocalPosition();
    mStartPos = {local.x, local.y};
}

void ObjectFloatBase::OnEnable() { StartFloat(); }

void ObjectFloatBase::OnDisable() { mIsRuning = false; }

void ObjectFloatBase::StartFloat() {
    m_DelayLeft = mDelayTime;
    mIsRuning = mDelayTime <= 0;
}

void ObjectFloatBase::Update() {
    if (!mIsRuning && m_DelayLeft > 0) {
        m_DelayLeft -= engine::Time::GetDeltaTime();
        if (m_DelayLeft > 0) return;
        // The frame that uses up the delay already drifts.
        mIsRuning = true;
    }
    if (mIsRuning) Float();
}

}  // namespace Qiro
