#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// Starts dialog dialogID ("E_ShowDialog") each time its object becomes enabled; 0 = none.
class EnableShowDialog : public engine::Component {
public:
    int dialogID = 0;
    void OnEnable() override;
};

}  // namespace Qiro
