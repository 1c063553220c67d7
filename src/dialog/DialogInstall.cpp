/*
 * Connects the dialog code to the type registry, the launch and the UI panels. Types are
 * registered first, then the launch hook and the panel's controller factory are set. DialogManager
 * begins to listen when the launch runs the hook, not when the hook is set here.
 */
#include "dialog/DialogInstall.h"

#include "dialog/DialogManager.h"
#include "dialog/DialogPanel.h"
#include "dialog/DialogPanelCtrl.h"
#include "dialog/EnableShowDialog.h"
#include "dialog/QAnimPause_Dialog.h"
#include "dialog/QDialogActions.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/LMUIConfig.h"
#include "framework/Launch.h"
#include "ui/NBButtonScale.h"
#include "ui/NBUIPanels.h"

namespace Qiro {

void RegisterDialogTypes() {
    // InstallDialog calls this too, so the flag lets a repeated call return before it registers
    // the same names again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // The registered names are separate strings: renaming a C++ member does not rename its field,
    // and changing a string changes the name content has to use.
    registry.Component<DialogPanel>("DialogPanel")
        .Field("name_txt", &DialogPanel::name_txt)
        .Field("content_txt", &DialogPanel::content_txt)
        .Field("response_img", &DialogPanel::response_img)
        .Field("leftImg", &DialogPanel::leftImg)
        .Field("rightImg", &DialogPanel::rightImg)
        .Field("headAtlas", &DialogPanel::headAtlas);
    registry.Component<EnableShowDialog>("EnableShowDialog").Field("dialogID", &EnableShowDialog::dialogID);
    registry.Component<QAnimPause_Dialog>("QAnimPause_Dialog").Message("ShowDialog", &QAnimPause_Dialog::ShowDialog);
    RegisterDialogActions();
}

void InstallDialog(engine::Engine&) {
    RegisterDialogTypes();
    Launch::Hooks().initDialogManager = [] { DialogManager::Instance().InitFunc(); };
    // Each call of the factory makes a new controller, owned by the caller.
    Nimbo::NBUIPanels::SetFactory(Lumo::LMUIConfig::DialogPanel,
                                  [](const Nimbo::NBUIVo& entry) { return std::make_unique<DialogPanelCtrl>(entry); });
}

}  // namespace Qiro
