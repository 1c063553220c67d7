#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Shows the HUD and the bag together when its state is entered (the bag first), then
// finishes.
class QShowUI final : public engine::FsmStateAction {
public:
    void OnEnter() override;
};

// Hides the HUD and the bag together when its state is entered (the HUD first), then
// finishes; a cut-scene's script runs it before and QShowUI after.
class QHideUI final : public engine::FsmStateAction {
public:
    void OnEnter() override;
};

}  // namespace Qiro
