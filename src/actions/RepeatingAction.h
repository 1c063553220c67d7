#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Base of the actions that do their work when their state is entered and, with
// everyFrame, again every frame while it is active; without everyFrame they finish at
// once. Work that switches the machine's state ends the action there.
class RepeatingAction : public engine::FsmStateAction {
public:
    bool everyFrame = false;

    void OnEnter() final {
        Run();
        if (!everyFrame && IsEntered()) Finish();
    }
    void OnUpdate() final { Run(); }

protected:
    virtual void Run() = 0;
};

}  // namespace Lumo
