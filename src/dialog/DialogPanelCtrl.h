#pragma once
#include <memory>

#include "dialog/DialogPanel.h"
#include "dialog/IDialogState.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

// The dialog panel's controller (UI id DialogPanel): every show types the dialog
// manager's current line afresh (DialogStateProcess), and each tap on the panel goes to
// the current display state. It lives for the run; its view comes and goes.
class DialogPanelCtrl final : public Nimbo::NBUICtrlTemplate<DialogPanel> {
public:
    using NBUICtrlTemplate::NBUICtrlTemplate;

    void created() override;
    void destoryed() override;
    void showed() override;

    // Ends the current state, then starts `state` with this controller.
    void SetDialogState(std::shared_ptr<IDialogState> state);
    // A tap: the current state's UpdateState.
    void UpdateDialog();

    DialogPanel* GetView() const { return View(); }
    // nullptr before the first showing.
    IDialogState* GetDialogState() const { return mDialogState.get(); }

private:
    std::shared_ptr<IDialogState> mDialogState;
};

}  // namespace Qiro
