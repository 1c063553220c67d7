/*
 * Links the panel's button and showings to a chain of display states. Each showing starts a typing
 * state from the manager's current line, and each tap goes to whichever state is current. States
 * replace one another through SetDialogState, which ends the old one before it starts the new one.
 */
#include "dialog/DialogPanelCtrl.h"

#include "dialog/DialogManager.h"
#include "dialog/DialogStateProcess.h"
#include "engine/core/Log.h"
#include "ui/NBButtonScale.h"

namespace Qiro {

void DialogPanelCtrl::created() {
    Nimbo::NBButtonScale* response = View()->response_img.Get();
    if (!response) {
        engine::Log::Warning(engine::Str("DialogPanel '", View()->GetGameObject().GetName(),
                                         "' has no response_img: its dialogs cannot be tapped through"));
        return;
    }
    // Connected with this as owner, so that destoryed can disconnect it: the handler calls into
    // the controller.
    response->onClick.Connect([this] { UpdateDialog(); }, this);
}

void DialogPanelCtrl::destoryed() {
    // Ending the state stops a typing still under way before the view goes.
    if (mDialogState) mDialogState->EndState();
    mDialogState.reset();
    if (Nimbo::NBButtonScale* response = View()->response_img.Get()) response->onClick.DisconnectOwner(this);
}

void DialogPanelCtrl::showed() {
    const QDialogItem* line = DialogManager::Instance().GetCurrentContent();
    if (!line) return;
    SetDialogState(std::make_shared<DialogStateProcess>(*line));
}

void DialogPanelCtrl::SetDialogState(std::shared_ptr<IDialogState> state) {
    // NOTE: a state may be replaced from inside its own StartState or UpdateState; the
    // local copies keep it alive until that call has returned.
    if (std::shared_ptr<IDialogState> ending = mDialogState) ending->EndState();
    // Stored before StartState, which may itself set another state; storing it afterwards would
    // overwrite that newer one. The controller is passed first because the states reach the view
    // through it.
    mDialogState = state;
    state->SetDialogPanelCtrl(this);
    state->StartState();
}

void DialogPanelCtrl::UpdateDialog() {
    if (std::shared_ptr<IDialogState> current = mDialogState) current->UpdateState();
}

}  // namespace Qiro
