#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/NBEventArgs.h"
#include "framework/NBSingleton.h"
#include "ui/NBUIBaseCtrl.h"

namespace Nimbo {

// Routes the UI requests posted on the event bus to the controller registered for their
// UI id: "NBUICreate", "NBUIShow" (creating the view first when there is none),
// "NBUIHide" (only for a panel shown or wanted visible), "NBUIDestory", "UIDestoryAll"
// and "NBUIUserData". Requests for ids without a controller are ignored.
// It owns the controllers, which live for the whole run.
class NBUIMananger : public NBSingleton<NBUIMananger> {
public:
    // Registers its six request handlers on the bus, owned by itself.
    NBUIMananger();
    ~NBUIMananger();
    NBUIMananger(const NBUIMananger&) = delete;
    NBUIMananger& operator=(const NBUIMananger&) = delete;

    // Adds the controller under the id. A second controller for one id is refused with a
    // diagnostic (and freed); false then.
    bool RegisterUICtrl(int uiName, std::unique_ptr<NBUIBaseCtrl> ctrl);
    // Destroys the controller's view and removes (frees) the controller.
    void RemoveUICtrl(int uiName);
    NBUIBaseCtrl* GetUICtrl(int uiName) const;
    template <class T>
    T* GetUICtrl(int uiName) const {
        return dynamic_cast<T*>(GetUICtrl(uiName));
    }

private:
    void _onCreateUI(const std::string& tag, const NBEventArgs& args);
    void _onShowUI(const std::string& tag, const NBEventArgs& args);
    void _onHideUI(const std::string& tag, const NBEventArgs& args);
    void _onDestroyUI(const std::string& tag, const NBEventArgs& args);
    void _onDestroyUIAll(const std::string& tag, const NBEventArgs& args);
    void _onUserData(const std::string& tag, const NBEventArgs& args);
    // The controller of the request's id, or nullptr.
    NBUIBaseCtrl* Target(const std::string& tag, const NBEventArgs& args) const;

    std::map<int, std::unique_ptr<NBUIBaseCtrl>> m_UIDics;
};

}  // namespace Nimbo
