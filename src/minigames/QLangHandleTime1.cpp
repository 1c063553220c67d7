/*
 * Adds up frame time while the inherited IsLongHandle is set; the total survives release until the
 * next press.
 */
#include "minigames/QLangHandleTime1.h"

#include "engine/core/Time.h"

namespace Qiro {

void QLangHandleTime1::OnPointerDown(engine::PointerEventData& eventData) {
    QLangHandle::OnPointerDown(eventData);
    mLangHandleTime = 0;
}

void QLangHandleTime1::Update() {
    if (IsLongHandle) mLangHandleTime += engine::Time::GetDeltaTime();
}

}  // namespace Qiro
