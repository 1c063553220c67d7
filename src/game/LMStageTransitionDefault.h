#pragma once
#include "game/LMStageTransitionBase.h"

namespace Lumo {

// The stage transition that puts the camera on the stage at once.
class LMStageTransitionDefault : public LMStageTransitionBase {
protected:
    bool transformLogic() override {
        updateCamera();
        return true;
    }
};

}  // namespace Lumo
