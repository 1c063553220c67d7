#pragma once
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"
#include "items/ItemClickListener.h"

namespace Lumo {

// Picks item ItemID up into the bag: at once when IsExecute (silently), otherwise on a
// click on the machine's own object while the state is active (with the pick-up sound).
// Then PickUpEvent goes to the own machine, and "PmData.Qiro" is written again, so that
// the bag and the room's record of the pick-up are stored together.
class LMAddItem final : public engine::FsmStateAction {
public:
    engine::FsmInt ItemID;
    engine::FsmBool IsExecute;
    engine::FsmEvent PickUpEvent;

    void OnEnter() override;
    void OnExit() override;

private:
    void PickUp(bool withSound);

    ItemClickListener m_Click;
};

}  // namespace Lumo
