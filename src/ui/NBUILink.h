#pragma once
#include "engine/core/Component.h"

namespace Nimbo {

// Placed by scene content on a panel view that the scene provides: when created, it hands
// its object to the controller of its UI id (NBUIBaseCtrl::Link), which adopts the view
// and counts the panel as shown. Without a controller for the id it does nothing.
class NBUILink : public engine::Component {
public:
    int UIID = 0;

    void Awake() override;
};

}  // namespace Nimbo
