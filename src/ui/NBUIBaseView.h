#pragma once
#include "engine/core/Component.h"
#include "framework/NBUIVo.h"

namespace Nimbo {

class NBUIBaseCtrl;

// Base of the panel views: a component on a panel's root object that knows its UI id,
// its draw order and its controller. Showing a view the first time hands it to the UI
// canvas ("NBUIAddCanvas"), which parents and sorts it; later shows only activate it.
// When its object is destroyed by anyone but its controller (with its scene, say), the
// controller is told, so that it returns to the unloaded state.
// NOTE: derived views that override OnDestroy call NBUIBaseView::OnDestroy.
class NBUIBaseView : public engine::Component {
public:
    // Sets the UI id, the controller and the draw order from the table entry.
    void Init(NBUIBaseCtrl* ctrl, const NBUIVo& entry);

    virtual void Show();
    virtual void Hide();
    // Asks for the panel to be hidden ("NBUIHide" with its id); close buttons call it.
    virtual void CloseView();
    // Forgets the controller (it no longer owns this view).
    void CtrlDestroy() { m_ctrl = nullptr; }

    int UIID() const { return m_uiID; }
    NBUIBaseCtrl* Ctrl() const { return m_ctrl; }
    int Oder() const { return m_Oder; }

    void OnDestroy() override;

private:
    int m_uiID = 0;
    // NOTE: controllers outlive their views: a controller that lets go of its view (or is
    // removed) calls CtrlDestroy first.
    NBUIBaseCtrl* m_ctrl = nullptr;
    int m_Oder = 0;
};

}  // namespace Nimbo
