/*
 * Turns a view's calls into bus requests and, when its object is destroyed, reports that to the
 * controller that still holds it.
 */
#include "ui/NBUIBaseView.h"

#include "engine/core/GameObject.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "ui/NBUIBaseCtrl.h"

namespace Nimbo {

void NBUIBaseView::Init(NBUIBaseCtrl* ctrl, const NBUIVo& entry) {
    m_uiID = entry.UIID;
    m_ctrl = ctrl;
    m_Oder = entry.Order;
}

void NBUIBaseView::Show() {
    engine::GameObject& go = GetGameObject();
    if (go.GetParentObject()) {
        go.SetActive(true);
        return;
    }
    NBEventManager::SP().ExecuteEvent(NBUIEvent::UIAddCanvas, {this});
}

void NBUIBaseView::Hide() { GetGameObject().SetActive(false); }

void NBUIBaseView::CloseView() { NBEventManager::SP().ExecuteEvent(NBUIEvent::UIHide, {m_uiID}); }

void NBUIBaseView::OnDestroy() {
    // CompareView leaves alone a controller that no longer holds this view, so a late destruction
    // cannot unload its replacement.
    if (m_ctrl && m_ctrl->CompareView(this)) m_ctrl->DestoryUI();
    m_ctrl = nullptr;
}

}  // namespace Nimbo
