#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Uses one of item ItemID up from the bag when its state is entered (a script's own use of
// an item), and, when IsUnSelectFeature, clears the bag's selection and the close-up.
class LMDropUseItem final : public engine::FsmStateAction {
public:
    engine::FsmInt ItemID;
    engine::FsmBool IsUnSelectFeature = true;

    void OnEnter() override;
};

}  // namespace Lumo
