#pragma once

namespace Qiro {

class DialogPanelCtrl;

// One display state of the dialog panel: typing a line, the line complete, or moving on.
// The controller makes a state current (StartState), passes it the player's taps
// (UpdateState) and ends it (EndState) when the next one takes over.
class IDialogState {
public:
    virtual ~IDialogState() = default;

    void SetDialogPanelCtrl(DialogPanelCtrl* ctrl) { dialogPanel = ctrl; }

    virtual void StartState() = 0;
    virtual void EndState() {}
    // A tap on the panel.
    virtual void UpdateState() {}

protected:
    DialogPanelCtrl* dialogPanel = nullptr;
};

}  // namespace Qiro
