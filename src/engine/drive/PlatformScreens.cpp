/*
 * Locates the close control of a full-screen ad from the presenter's own layout for the current
 * screen size, so the point follows a resize.
 */
#include "engine/drive/PlatformScreens.h"

#include <cmath>

#include "engine/bridge/AdScreenPresenter.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine::drive {

Result<Vector2> AdCloseControl() {
    BridgeModule* platform = BridgeModule::Current();
    const DesktopSdkPlugin::FullScreen* ad = platform ? platform->GetSdkPlugin().GetFullScreen() : nullptr;
    if (!ad) return Outcome::Failure("no full-screen ad open");
    // Both failures are worded as fragments because StepUntil appends the time waited; 4.2 seconds
    // remaining shows as 5.
    if (!ad->ended) return Outcome::Failure(Str("the full-screen ad '", ad->id, "' playing (", std::ceil(ad->remaining), " s left)"));
    const Rect close = AdScreenPresenter::LayOut(Screen::GetWidth(), Screen::GetHeight()).close;
    return close.center();
}

}  // namespace engine::drive
