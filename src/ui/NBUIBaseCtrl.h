#pragma once
#include "framework/NBEventValue.h"

namespace engine {
class GameObject;
}

namespace Nimbo {

class NBUIBaseView;

// The controller of one panel, registered with NBUIMananger under the panel's UI id. It
// lives for the whole run and holds the panel's logic; its view exists only while the
// panel is loaded. Nobody calls a controller to show or hide its panel: requests come
// through the event bus and the manager (NBUIEvent).
// The base does nothing; NBUICtrlTemplate is the controller every panel uses.
class NBUIBaseCtrl {
public:
    NBUIBaseCtrl() = default;
    virtual ~NBUIBaseCtrl() = default;
    NBUIBaseCtrl(const NBUIBaseCtrl&) = delete;
    NBUIBaseCtrl& operator=(const NBUIBaseCtrl&) = delete;

    virtual void CreateUI() {}
    virtual void DestoryUI() {}
    // Shows the view; false when there is none yet.
    virtual bool Show() { return false; }
    virtual void Hide() {}
    // Adopts a view that the scene content provides.
    virtual void Link(engine::GameObject& /*viewObject*/) {}
    // Whether `view` is this controller's view.
    virtual bool CompareView(const NBUIBaseView* /*view*/) const { return false; }

    // Shown, or wanted visible (also while the view is still loading).
    bool IsShow() const { return m_isShow || m_isLogicShow; }
    bool IsLogicShow() const { return m_isLogicShow; }
    bool IsUIRelationShip() const { return m_isUIRelationShip; }
    // Data handed to the panel with "NBUIUserData"; none until then.
    const NBEventValue& UserData() const { return m_userData; }
    void SetUserData(NBEventValue data) { m_userData = std::move(data); }

protected:
    bool m_isShow = false;
    bool m_isLogicShow = false;
    bool m_isLoadingRes = false;
    bool m_isUIRelationShip = false;
    NBEventValue m_userData;
};

}  // namespace Nimbo
