/*
 * Works out where to tap to close a full-screen ad or answer a dialog box. Both functions read the
 * plugin's present state through the current bridge module, then have the matching presenter lay
 * the screen out at its present size and return a control's centre. Nothing is kept between calls,
 * so ask again after a frame or a resize.
 */
#include "engine/drive/PlatformScreens.h"

#include <cmath>

#include "engine/bridge/AdScreenPresenter.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DialogBoxPresenter.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine::drive {

Result<Vector2> AdCloseControl() {
    BridgeModule* platform = BridgeModule::Current();
    const DesktopSdkPlugin::FullScreen* ad = platform ? platform->GetSdkPlugin().GetFullScreen() : nullptr;
    if (!ad) return Outcome::Failure("no full-screen ad open");
    // Rounded up, so 2.3 s left reads as 3.
    if (!ad->ended) return Outcome::Failure(Str("the full-screen ad '", ad->id, "' playing (", std::ceil(ad->remaining), " s left)"));
    const Rect close = AdScreenPresenter::LayOut(Screen::GetWidth(), Screen::GetHeight()).close;
    return close.center();
}

Result<Vector2> DialogButton(bool confirm) {
    BridgeModule* platform = BridgeModule::Current();
    const DesktopDialogPlugin::Box* box = platform ? platform->GetDialogPlugin().GetTop() : nullptr;
    if (!box) return Outcome::Failure("no dialog box open");
    const DialogBoxPresenter::Layout layout = DialogBoxPresenter::LayOut(*box, Screen::GetWidth(), Screen::GetHeight());
    for (int i = 0; i < layout.buttonCount; ++i) {
        // The first button whose role matches wins.
        if (box->buttons[static_cast<std::size_t>(i)].confirms == confirm) return layout.buttons[static_cast<std::size_t>(i)].center();
    }
    return Outcome::Failure(Str("the dialog box '", box->message, "' has no ", confirm ? "confirming" : "cancelling", " button"));
}

}  // namespace engine::drive
