#include "ui/NBNativeDialog.h"

#include "ui/NBDialogManager.h"

namespace Nimbo {

void NBNativeDialog::onClose(bool b) {
    if (!Handle) return;
    // Taken out first, so that a handle that closes the dialog again does not run twice.
    DialogHandle handle = std::move(Handle);
    Handle = nullptr;
    handle(b);
}

void NBNativeDialog::Destroy() {
    if (ID != -1) NBDialogManager::SP().DissmissDialog(ID);
}

}  // namespace Nimbo
