#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Stores in `storeDistance` the distance between the x and y parts of two vectors (z is
// ignored; a none vector is the origin). Finishes at once unless `everyFrame`, which
// stores it again every frame.
class LMVector2Distance final : public engine::FsmStateAction {
public:
    engine::FsmVector3 oneVariable;
    engine::FsmVector3 towVariable;
    engine::FsmFloat storeDistance;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Store();
};

}  // namespace Lumo
