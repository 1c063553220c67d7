/*
 * Offers its object once, in Awake, so manager and controller must exist by then.
 */
#include "ui/NBUILink.h"

#include "ui/NBUIBaseCtrl.h"
#include "ui/NBUIMananger.h"

namespace Nimbo {

void NBUILink::Awake() {
    if (!NBUIMananger::HasInstance()) return;
    if (NBUIBaseCtrl* ctrl = NBUIMananger::SP().GetUICtrl(UIID)) ctrl->Link(GetGameObject());
}

}  // namespace Nimbo
