#include "dialog/DialogStateHide.h"

#include "dialog/DialogManager.h"
#include "dialog/DialogPanelCtrl.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"

namespace Qiro {

void DialogStateHide::StartState() {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    if (DialogManager::Instance().PushNext().empty()) {
        // NOTE: hidden before the end is told, so that a dialog started by a listener of
        // "E_DialogOver" (a machine going on to its next dialog) stays shown.
        dialogPanel->Hide();
        bus.ExecuteEvent(QConst::E_DialogOver);
        return;
    }
    bus.ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::DialogPanel});
}

}  // namespace Qiro
