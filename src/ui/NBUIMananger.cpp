/*
 * Connects six bus events to the controllers kept in a map by UI id. A handler for a single panel
 * gets its controller through Target, which reads the id from the arguments and gives nullptr when
 * the id is unreadable or unregistered, so such requests end there. The handlers capture this, and
 * the destructor takes them off the bus by that owner.
 */
#include "ui/NBUIMananger.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"

namespace Nimbo {

NBUIMananger::NBUIMananger() {
    NBEventManager& bus = NBEventManager::SP();
    // Captures the member pointer by value, because the returned lambda stays on the bus after
    // this constructor's locals are gone.
    const auto bind = [this](void (NBUIMananger::*handler)(const std::string&, const NBEventArgs&)) {
        return [this, handler](const std::string& tag, const NBEventArgs& args) { (this->*handler)(tag, args); };
    };
    bus.AddEvent(NBUIEvent::UICreate, bind(&NBUIMananger::_onCreateUI), this);
    bus.AddEvent(NBUIEvent::UIShow, bind(&NBUIMananger::_onShowUI), this);
    bus.AddEvent(NBUIEvent::UIHide, bind(&NBUIMananger::_onHideUI), this);
    bus.AddEvent(NBUIEvent::UIDestory, bind(&NBUIMananger::_onDestroyUI), this);
    bus.AddEvent(NBUIEvent::UIDestoryAll, bind(&NBUIMananger::_onDestroyUIAll), this);
    bus.AddEvent(NBUIEvent::UIUserData, bind(&NBUIMananger::_onUserData), this);
}

NBUIMananger::~NBUIMananger() {
    if (NBEventManager::HasInstance()) NBEventManager::SP().RemoveAllEvent(this);
}

bool NBUIMananger::RegisterUICtrl(int uiName, std::unique_ptr<NBUIBaseCtrl> ctrl) {
    if (!ctrl) {
        engine::Log::Error(engine::Str("NBUIMananger.RegisterUICtrl: no controller given for UI id ", uiName));
        return false;
    }
    if (m_UIDics.contains(uiName)) {
        engine::Log::Error(engine::Str("NBUIMananger.RegisterUICtrl: UI id ", uiName, " has a controller already"));
        return false;
    }
    m_UIDics.emplace(uiName, std::move(ctrl));
    return true;
}

void NBUIMananger::RemoveUICtrl(int uiName) {
    auto it = m_UIDics.find(uiName);
    if (it == m_UIDics.end()) return;
    // Taken out of the map before DestoryUI runs, so notifications it triggers no longer find the
    // id. The local pointer keeps the controller alive until the function returns.
    std::unique_ptr<NBUIBaseCtrl> ctrl = std::move(it->second);
    m_UIDics.erase(it);
    ctrl->DestoryUI();
}

NBUIBaseCtrl* NBUIMananger::GetUICtrl(int uiName) const {
    auto it = m_UIDics.find(uiName);
    return it == m_UIDics.end() ? nullptr : it->second.get();
}

NBUIBaseCtrl* NBUIMananger::Target(const std::string& tag, const NBEventArgs& args) const {
    int uiid = 0;
    if (!args.Read(tag, uiid)) return nullptr;
    return GetUICtrl(uiid);
}

void NBUIMananger::_onCreateUI(const std::string& tag, const NBEventArgs& args) {
    if (NBUIBaseCtrl* ctrl = Target(tag, args)) ctrl->CreateUI();
}

void NBUIMananger::_onShowUI(const std::string& tag, const NBEventArgs& args) {
    // With NBUICtrlTemplate, a Show that returns false has still recorded that the panel is
    // wanted, so CreateUI loads the view and then posts the show again. If a load is already
    // running, CreateUI does nothing.
    if (NBUIBaseCtrl* ctrl = Target(tag, args); ctrl && !ctrl->Show()) ctrl->CreateUI();
}

void NBUIMananger::_onHideUI(const std::string& tag, const NBEventArgs& args) {
    // IsShow also covers a panel that is wanted but has no view yet; hiding it clears that wish,
    // so a load that finishes later does not show it.
    if (NBUIBaseCtrl* ctrl = Target(tag, args); ctrl && ctrl->IsShow()) ctrl->Hide();
}

void NBUIMananger::_onDestroyUI(const std::string& tag, const NBEventArgs& args) {
    if (NBUIBaseCtrl* ctrl = Target(tag, args)) ctrl->DestoryUI();
}

void NBUIMananger::_onDestroyUIAll(const std::string&, const NBEventArgs&) {
    // By id, looked up again: a controller's notifications may change the registrations.
    std::vector<int> ids;
    ids.reserve(m_UIDics.size());
    for (const auto& [id, ctrl] : m_UIDics) ids.push_back(id);
    for (int id : ids) {
        // With ids 1, 2 and 3, if destroying 1 removes 2, the lookup for 2 gives nullptr and the
        // loop goes on to 3.
        if (NBUIBaseCtrl* ctrl = GetUICtrl(id)) ctrl->DestoryUI();
    }
}

void NBUIMananger::_onUserData(const std::string& tag, const NBEventArgs& args) {
    // The id comes first and the data second, so args[1] below needs at least two values.
    if (args.Count() < 2) {
        engine::Log::Debug(engine::Str(tag, ": a UI id and the data are expected, ", args.Count(), " value(s) given"));
        return;
    }
    if (NBUIBaseCtrl* ctrl = Target(tag, args)) ctrl->SetUserData(args[1]);
}

}  // namespace Nimbo
