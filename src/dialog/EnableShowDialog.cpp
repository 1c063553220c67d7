/*
 * Posts dialogID as the event's single argument, which DialogManager reads as a dialog without
 * extra text.
 */
#include "dialog/EnableShowDialog.h"

#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {

void EnableShowDialog::OnEnable() {
    if (dialogID != 0) Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ShowDialog, {dialogID});
}

}  // namespace Qiro
