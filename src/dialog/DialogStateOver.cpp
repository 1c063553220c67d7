/*
 * Completes a line by reading it again from the dialog manager, so it does not depend on how far
 * the typing had got, and leaves the next step to a tap.
 */
#include "dialog/DialogStateOver.h"

#include <memory>

#include "dialog/DialogManager.h"
#include "dialog/DialogPanel.h"
#include "dialog/DialogPanelCtrl.h"
#include "dialog/DialogStateHide.h"
#include "engine/widgets/Text.h"

namespace Qiro {

void DialogStateOver::StartState() {
    DialogPanel* view = dialogPanel->GetView();
    engine::Text* content = view ? view->content_txt.Get() : nullptr;
    if (!content) return;
    const QDialogItem* line = DialogManager::Instance().GetCurrentContent();
    content->SetText(line ? line->content : std::string());
    // Lifts the limit of 0 visible characters that the typing state began with.
    content->SetVisibleCharacters(-1);
}

void DialogStateOver::UpdateState() { dialogPanel->SetDialogState(std::make_shared<DialogStateHide>()); }

}  // namespace Qiro
