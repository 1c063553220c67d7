#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Room-script actions that start a dialog ("E_ShowDialog" [DialogID]) when their state is
// entered, and finish at once.

// Does not wait for the dialog.
class QDialog : public engine::FsmStateAction {
public:
    engine::FsmInt DialogID;
    void OnEnter() override;
};

// With Event set, sends Event to its machine when a dialog ends ("E_DialogOver") while the
// state is still active; a dialog that ends after the state was left sends nothing.
class QDialog_Event : public engine::FsmStateAction {
public:
    engine::FsmInt DialogID;
    engine::FsmEvent Event;

    ~QDialog_Event() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void DialogOver();
};

void RegisterDialogActions();

}  // namespace Qiro
