#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Room-script actions of the stages; each does its work when its state is entered and
// finishes.

// Goes to stage Stage ("ChangeStage" with 0 and the absolute stage).
class LMSetStage : public engine::FsmStateAction {
public:
    engine::FsmInt Stage;
    void OnEnter() override;
};

// Shows or hides the HUD's stage buttons for a camera close-up.
class LMCameraVisbleStageBox : public engine::FsmStateAction {
public:
    engine::FsmBool Visble;
    void OnEnter() override;
};

void RegisterStageActions();

}  // namespace Lumo
