#pragma once
#include <functional>
#include <memory>

#include "framework/NBUIVo.h"

namespace Nimbo {

class NBUIBaseCtrl;
class NBUIMananger;

// The panel controllers Launch registers at start-up (its _initUI step). Each panel's
// install function sets the factory of its UI id; the launch step makes the controllers
// of the seven launch panels, in the launch order (GameUI, BagPanel, SetUpPanel,
// AnswerPanel, DialogPanel, GuidePanel, TipADPanel), each from its UI table entry.
// The factories are kept for the run, like type registrations.
class NBUIPanels {
public:
    using Factory = std::function<std::unique_ptr<NBUIBaseCtrl>(const NBUIVo& entry)>;

    // An id that is not one of the seven launch panels is refused with a diagnostic.
    static bool SetFactory(int uiid, Factory factory);
    static bool HasFactory(int uiid);
    static void RemoveFactory(int uiid);
    // Registers a controller for every launch panel with a factory and a table entry.
    static void RegisterLaunchPanels(NBUIMananger& manager);
};

}  // namespace Nimbo
