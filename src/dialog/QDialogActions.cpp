/*
 * Lets state machines start dialogs through events, without calling the dialog manager directly.
 * Both actions post the request and finish on entry; QDialog_Event can also leave a listener
 * behind that outlasts Finish. That listener goes when the dialog ends, the state is left or the
 * action is destroyed.
 */
#include "dialog/QDialogActions.h"

#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {
namespace {

void PostShowDialog(int dialogID) { Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ShowDialog, {dialogID}); }

}  // namespace

void QDialog::OnEnter() {
    PostShowDialog(DialogID.GetValue());
    Finish();
}

QDialog_Event::~QDialog_Event() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QDialog_Event::OnEnter() {
    PostShowDialog(DialogID.GetValue());
    // With no Event to send, no listener is added, and OnExit makes the same test before removing
    // one.
    if (!Event.IsNone()) {
        Nimbo::NBEventManager::SP().AddEvent(QConst::E_DialogOver, [this](const std::string&, const Nimbo::NBEventArgs&) { DialogOver(); },
                                             this);
    }
    Finish();
}

void QDialog_Event::DialogOver() {
    // Removed before the event is sent: the transition it starts leaves this state.
    Nimbo::NBEventManager::SP().RemoveAllEvent(this);
    SendEvent(Event);
}

void QDialog_Event::OnExit() {
    // Covers a state left before its dialog ended; without it a later dialog's end would still
    // send Event.
    if (!Event.IsNone()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void RegisterDialogActions() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Plain<QDialog>("QDialog").Field("DialogID", &QDialog::DialogID);
    registry.Plain<QDialog_Event>("QDialog_Event")
        .Field("DialogID", &QDialog_Event::DialogID)
        .Field("Event", &QDialog_Event::Event);
}

}  // namespace Qiro
