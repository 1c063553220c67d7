#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Reports a walkthrough step of a room script: on entering its state it posts
// "E_PushAnswer" with nodeIndex (the step's NodeID in Configs/AnswerCfg) and finishes.
class QPushAnswer : public engine::FsmStateAction {
public:
    engine::FsmInt nodeIndex;
    void OnEnter() override;
};

}  // namespace Qiro
