#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// A room's short remark when its state is entered: text `textId` of the game's text table
// (Configs/Texts), in the device's language, on the item name's tip for its time. Nothing
// shows while a close-up is open.
class QShowNameTip final : public engine::FsmStateAction {
public:
    engine::FsmString textId;

    void OnEnter() override;
};

}  // namespace Qiro
