/*
 * Makes sure the view has a parent before activating it, asking for one by event and leaving a
 * still unparented view to the base class.
 */
#include "hints/AnswerPanel.h"

#include "engine/core/GameObject.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"

namespace Qiro {

void AnswerPanel::Show() {
    engine::GameObject& go = GetGameObject();
    if (!go.GetParentObject()) Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::LMUI_GameUI_AddChild, {this});
    if (!go.GetParentObject()) {
        NBUIBaseView::Show();
        return;
    }
    go.SetActive(true);
}

}  // namespace Qiro
