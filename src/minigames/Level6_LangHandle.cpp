/*
 * Turns the hold tracked by QLangHandleTime1 into one SetState message per change, with
 * mIsPlayAnim remembering which was sent last, and passes on the time held at the release.
 */
#include "minigames/Level6_LangHandle.h"

#include <cmath>
#include <string>

namespace Qiro {

void Level6_LangHandle::Update() {
    QLangHandleTime1::Update();
    if (IsLongHandle && !mIsPlayAnim) {
        mIsPlayAnim = true;
        SendMessage("SetState", std::string(kPlayState), true);
    } else if (!IsLongHandle && mIsPlayAnim) {
        mIsPlayAnim = false;
        SendMessage("SetState", std::string(kStopState), true);
    }
}

void Level6_LangHandle::OnPointerUp(engine::PointerEventData& eventData) {
    // The base handles the release first, so the time sent is the one it leaves.
    QLangHandleTime1::OnPointerUp(eventData);
    SendMessage("UpdateItem", static_cast<int>(std::floor(mLangHandleTime)), false);
}

}  // namespace Qiro
