#include "engine/drive/PlatformScreens.h"

#include <cmath>

#include "engine/bridge/AdScreenPresenter.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine::drive {
namespace {

const DesktopSdkPlugin::FullScreen* OpenAd() {
    BridgeModule* platform = BridgeModule::Current();
    return platform ? platform->GetSdkPlugin().GetFullScreen() : nullptr;
}

}  // namespace

bool FullScreenAdOpen() { return OpenAd() != nullptr; }

Result<Vector2> AdCloseControl() {
    const DesktopSdkPlugin::FullScreen* ad = OpenAd();
    if (!ad) return Outcome::Failure("no full-screen ad open");
    if (!ad->ended) return Outcome::Failure(Str("the full-screen ad '", ad->id, "' playing (", std::ceil(ad->remaining), " s left)"));
    const Rect close = AdScreenPresenter::LayOut(Screen::GetWidth(), Screen::GetHeight()).close;
    return close.center();
}

}  // namespace engine::drive
