#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Switches touching off (Ban) or on again when its state is entered, then finishes.
// Globally (IsGlobal) it bans every pointer input, the UI's too (the input module's ban);
// locally it stops only the scene's objects (the main camera's 2D raycaster) and tells
// the HUD ("GameTouchBan" with not-Ban), so the bag and the menu keep working while the
// stage buttons do not.
class LMTouchBan final : public engine::FsmStateAction {
public:
    engine::FsmBool IsGlobal;
    engine::FsmBool Ban;

    void OnEnter() override;
};

}  // namespace Lumo
