/*
 * Shows the settings panel by one of two routes, depending on whether it already has a parent.
 */
#include "panels/SetUpPanel.h"

#include "engine/core/GameObject.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"

namespace Qiro {

void SetUpPanel::Show() {
    engine::GameObject& go = GetGameObject();
    // With a parent the panel is already placed, so reactivating it is enough.
    if (go.GetParentObject()) {
        go.SetActive(true);
        return;
    }
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::LMUI_GameUI_AddChild, {static_cast<Nimbo::NBUIBaseView*>(this)});
}

}  // namespace Qiro
