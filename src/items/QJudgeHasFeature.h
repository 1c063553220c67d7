#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Sends Event when its state is entered and the bag holds item djID; finishes either way.
class QJudgeHasFeature final : public engine::FsmStateAction {
public:
    engine::FsmInt djID;
    engine::FsmEvent Event;

    void OnEnter() override;
};

}  // namespace Qiro
