/*
 * Fills the panel for one line and lets a tween uncover the text. StartState sets name, portrait
 * and text in turn, then starts the reveal. Its completion and a tap lead to the same next state,
 * and EndState stops the reveal whichever came first.
 */
#include "dialog/DialogStateProcess.h"

#include <memory>

#include "dialog/DialogPanel.h"
#include "dialog/DialogPanelCtrl.h"
#include "dialog/DialogStateOver.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/Utils.h"

namespace Qiro {

void DialogStateProcess::StartState() {
    DialogPanel* view = dialogPanel->GetView();
    if (!view) return;
    engine::Text* content = view->content_txt.Get();
    if (content) content->SetText({});
    if (engine::Text* name = view->name_txt.Get()) {
        name->GetGameObject().SetActive(!mQDialogItem.name.empty());
        name->SetText(mQDialogItem.name);
    }
    UpdateHead(*view);
    // Without a text there is no reveal to complete the line, so only a tap moves on.
    if (!content) return;
    // The whole text is set at once and only the count of visible characters starts at 0.
    content->SetText(mQDialogItem.content);
    content->SetVisibleCharacters(0);
    DialogPanelCtrl* ctrl = dialogPanel;
    mTyperObj = &engine::Tweens::Reveal(*content, Utils::GetTimeByStr(mQDialogItem.content)).OnComplete([ctrl] {
        ctrl->SetDialogState(std::make_shared<DialogStateOver>());
    });
}

void DialogStateProcess::EndState() {
    // After a tap the typing would otherwise run on, and its completion would put a
    // DialogStateOver in place of whatever state was current by then.
    if (engine::Tween* typer = mTyperObj.Get()) typer->Kill();
    mTyperObj.Reset();
}

void DialogStateProcess::UpdateState() { dialogPanel->SetDialogState(std::make_shared<DialogStateOver>()); }

void DialogStateProcess::UpdateHead(DialogPanel& view) const {
    engine::Image* left = view.leftImg.Get();
    engine::Image* right = view.rightImg.Get();
    // Both sides are hidden first, so a line without a portrait does not keep the previous
    // speaker's.
    if (left) left->GetGameObject().SetActive(false);
    if (right) right->GetGameObject().SetActive(false);
    const int side = mQDialogItem.HeadIndexValue().value_or(0);
    if (side == 0) return;
    engine::Sprite* head = view.FindHead(mQDialogItem.headUrl);
    // Example: "1" picks the left image, while "2" and "-1" both pick the right one.
    engine::Image* image = side == 1 ? left : right;
    if (!head || !image) return;
    image->SetSprite(head);
    image->GetGameObject().SetActive(true);
}

}  // namespace Qiro
